#pragma once
// The battle previews' rules beside the troop scene's (TroopLayout) and the stepped
// drag (TerrainGrid): an enemy's picture (the troop and battle screen pages), an
// actor's row move, a troop member's painted place and the battle scene itself
// (backdrop, enemies, battle window) that the battle screen page, the troop page and
// the scene dialogs paint in layers.
#include "database/core/TroopLayout.h"

#include "ZEV_RT/CindralSheet.h"

#include <array>
#include <memory>
#include <string>

namespace zev {

class TNoxBattle;
class TNoxTinyWindow;

// Loads an enemy's picture ("Monster") with its hue turned; an empty sheet of
// kTroopPlaceholderSize (64 x 64) when the id names no enemy or its picture does not
// load. Nothing raises; true when the picture loaded.
bool LoadMonsterSheet(TCindralSheet& sheet, int monsterId);

// An actor's x after choosing the front (-24) or back (+24) row, kept in 24..296.
int RowMove(int x, bool back);

// A member's painted place: its rectangle and opacity. The span is the height the
// picture stands on: the bottom edge is kept in span..230 and the top is the bottom
// less the span. The battle screen page passes 2 * (h div 2), the troop page h; for
// an odd height they differ by one pixel.
struct TPlacedMember {
    TMemberRect Rect;
    int Opacity = 255;
};
TPlacedMember PlaceTroopMember(const TTroopScene& scene, int index, int64_t span);
// The two spans of PlaceTroopMember.
enum class TMemberSpan { EvenHalves, FullHeight };
int64_t MemberSpan(TMemberSpan kind, int32_t height);

// The troop at a 0-based position of the troop list; nullptr outside it.
const TNoxMonGroupItem* TroopAt(const TNoxMonGroup& troops, int index);
// A remembered troop position kept while it names a troop, else the first (0).
int TroopIndexOrFirst(int index, int troopCount);

// How the battle settings show the battle window: their layout, the small window
// for a window size other than 0, translucent only in layout 1.
struct TBattleWindowLook {
    int Layout = 0;
    bool Small = false;
    bool Translucent = false;
};
TBattleWindowLook BattleWindowLook(const TNoxBattle& battle);

// The battle window previewed over a scene. The window reads the system pictures and
// raises when one is missing; it is made inside a guard, so that a project without
// them shows no window and the page still opens.
class TBattleWindowPreview {
public:
    TBattleWindowPreview();
    ~TBattleWindowPreview();
    TBattleWindowPreview(const TBattleWindowPreview&) = delete;
    TBattleWindowPreview& operator=(const TBattleWindowPreview&) = delete;

    // Makes (or makes again) the window for a layout; answers whether there is one.
    bool Setup(int layout, bool smallWindow, bool translucent);
    // Makes the window the battle settings show (BattleWindowLook).
    bool Setup(const TNoxBattle& battle);
    bool Ready() const;
    void DrawTo(TCindralBoard& board);

private:
    std::unique_ptr<TNoxTinyWindow> FWindow;
};

// The battle scene of the previews: the editor backdrop (system field 84, "Backdrop"),
// the sheets of a troop's members and the battle window. The three layers are drawn
// separately, so that a page puts its own (an actor, a frame) between them.
class TBattleScene {
public:
    static constexpr int kMembers = 8; // the model refuses bigger troops on reading

    TBattleScene();

    TCindralSheet Backdrop;
    std::array<TCindralSheet, kMembers> Enemies;
    TBattleWindowPreview Window;

    // Loads a backdrop by its name; a missing one leaves the sheet empty.
    void LoadBackdrop(const std::string& name);
    // Loads every member's enemy picture (LoadMonsterSheet); nullptr for no troop.
    void LoadTroop(const TNoxMonGroupItem* troop);
    // The placement view of a troop with the loaded sheets' sizes and the preview
    // terrain of system field 98.
    TTroopScene Scene(const TNoxMonGroupItem& troop) const;

    void DrawBackdrop(TCindralBoard& board);
    // The members in SortTroopMembers' order, each at PlaceTroopMember's place.
    void DrawMembers(TCindralBoard& board, const TNoxMonGroupItem* troop, TMemberSpan span);
    void DrawWindow(TCindralBoard& board) { Window.DrawTo(board); }
};

} // namespace zev
