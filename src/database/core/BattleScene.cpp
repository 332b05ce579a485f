/*
 * Builds the battle scene the previews paint: it loads backdrop and enemy pictures from disk,
 * works out where each troop member stands, and draws the layers on a board. Loading comes first,
 * because the placement view takes its sizes from the enemy sheets and drawing reads the same
 * sheets again. A picture that can't be found or read leaves a blank sheet, and a battle window
 * that can't be made is simply not drawn, so one bad material doesn't stop the rest.
 */
#include "database/core/BattleScene.h"
#include "database/core/TroopLayout.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/RuntimeData.h"
#include "ZEV_RT/TinyGameWindows.h"

#include <algorithm>

namespace zev {

bool LoadMonsterSheet(TCindralSheet& sheet, int monsterId) {
    auto empty = [&sheet] {
        sheet.AutoSize = false;
        sheet.SetSize(kTroopPlaceholderSize, kTroopPlaceholderSize);
        sheet.Clear();
    };
    // Blanking first means both early returns below already leave the placeholder and no picture
    // from an earlier load.
    empty();
    const TNoxMonsterItem* enemy = monsterId > 0 ? DBMonster().Find(monsterId) : nullptr;
    if (!enemy) return false;
    // Only a material found on disk is opened, never a bare name from the file.
    const std::string file = LocateMaterialFile(enemy->PictureName, "Monster", kPictureExtensions);
    if (file.empty()) return false;
    try {
        TBitmap bitmap;
        LoadGraphicFile(bitmap, file);
        // AutoSize is on only while the bitmap loads, so the sheet takes the picture's size.
        sheet.AutoSize = true;
        sheet.LoadFromBitmap(bitmap);
        sheet.AutoSize = false;
        sheet.RotateHue(enemy->Hue);
    } catch (const std::exception&) {
        // The exception may come after the sheet was resized or filled, so the placeholder is set
        // up again.
        empty();
        return false;
    }
    return true;
}

// The limit applies after the step: 280 moved back gives 304, kept at 296, so moving forward again
// gives 272 and not 280.
int RowMove(int x, bool back) { return std::max(24, std::min(296, x + (back ? 24 : -24))); }

// X is the picture's middle and Bottom its lower edge. The rectangle keeps the full sheet height
// even when the span is shorter: height 65 with span 64 puts the lower edge one pixel below
// Bottom. With width 65 the left edge is X - 32 and the right edge X + 33.
TPlacedMember PlaceTroopMember(const TTroopScene& scene, int index, int64_t span) {
    const TMemberSize size = scene.SizeOf(index);
    TMemberPlace place = MemberPlace(scene, index);
    place.Bottom = ClampLoWins(place.Bottom, span, kTroopSceneFloor);
    const int64_t left = place.X - size.Width / 2;
    const int64_t top = place.Bottom - span;
    return {{left, top, left + size.Width, top + size.Height}, MemberOpacity(scene, index)};
}

// Height 65 gives 64 for EvenHalves and 65 for FullHeight; even heights give the same span for
// both.
int64_t MemberSpan(TMemberSpan kind, int32_t height) {
    return kind == TMemberSpan::EvenHalves ? 2 * int64_t{height / 2} : int64_t{height};
}

const TNoxMonGroupItem* TroopAt(const TNoxMonGroup& troops, int index) {
    return index >= 0 && index < troops.Count() ? troops.Items(index) : nullptr;
}

int TroopIndexOrFirst(int index, int troopCount) { return index >= 0 && index < troopCount ? index : 0; }

TBattleWindowLook BattleWindowLook(const TNoxBattle& battle) {
    return {battle.WindowLayout, battle.WindowSize != 0, battle.WindowLayout == 1 && battle.Translucent != 0};
}

TBattleWindowPreview::TBattleWindowPreview() = default;
TBattleWindowPreview::~TBattleWindowPreview() = default;

bool TBattleWindowPreview::Setup(int layout, bool smallWindow, bool translucent) {
    try {
        // The new window replaces the old one only after its setup succeeded. On failure the old
        // one is dropped too, so no window with an outdated layout stays on show.
        auto window = std::make_unique<TNoxTinyWindow>();
        window->Setup(layout, smallWindow, translucent);
        FWindow = std::move(window);
    } catch (const std::exception&) {
        FWindow.reset();
    }
    return Ready();
}

bool TBattleWindowPreview::Setup(const TNoxBattle& battle) {
    const TBattleWindowLook look = BattleWindowLook(battle);
    return Setup(look.Layout, look.Small, look.Translucent);
}

bool TBattleWindowPreview::Ready() const { return FWindow && FWindow->IsReady(); }

void TBattleWindowPreview::DrawTo(TCindralBoard& board) {
    if (Ready()) FWindow->DrawTo(board);
}

TBattleScene::TBattleScene() {
    Backdrop.AutoSize = true;
    for (auto& sheet : Enemies) sheet.Transparent = true;
}

void TBattleScene::LoadBackdrop(const std::string& name) {
    // Only a file found on disk is opened: a stored name never becomes a path unchecked.
    const std::string path = LocateMaterialFile(name, "Backdrop", kPictureExtensions);
    Backdrop.AutoSize = true;
    if (path.empty()) {
        Backdrop.Clear();
        return;
    }
    try {
        Backdrop.LoadFromFile(path, false);
    } catch (const std::exception&) {
        Backdrop.Clear();
    }
}

void TBattleScene::LoadTroop(const TNoxMonGroupItem* troop) {
    // A null troop gives count 0 and touches no sheet. Sheets past the count keep their earlier
    // contents.
    const int count = troop ? std::min(troop->Members.Count(), kMembers) : 0;
    for (int i = 0; i < count; ++i) LoadMonsterSheet(Enemies[size_t(i)], troop->Members.Items(i)->MonsterId);
}

TTroopScene TBattleScene::Scene(const TNoxMonGroupItem& troop) const {
    TTroopScene scene{troop, DBMonster(), DBGround(), DBSystem().TestBackdropTerrain, {}};
    for (int i = 0; i < scene.Count(); ++i) {
        // The sheet index stops at the last sheet, so Sizes still gets one entry for each scene
        // member, in member order, if there are more members than sheets.
        const TCindralSheet& sheet = Enemies[size_t(std::min(i, kMembers - 1))];
        scene.Sizes.push_back({sheet.Width(), sheet.Height()});
    }
    return scene;
}

void TBattleScene::DrawBackdrop(TCindralBoard& board) { board.DrawSheet(0, 0, Backdrop.GetBounds(), Backdrop); }

void TBattleScene::DrawMembers(TCindralBoard& board, const TNoxMonGroupItem* troop, TMemberSpan span) {
    if (!troop) return;
    const TTroopScene scene = Scene(*troop);
    for (int i : SortTroopMembers(scene)) {
        // The sorted order holds member indices, so this test skips a member without a sheet of
        // its own and goes on with the others.
        if (i >= kMembers) continue;
        TCindralSheet& sheet = Enemies[size_t(i)];
        const TPlacedMember placed = PlaceTroopMember(scene, i, MemberSpan(span, sheet.Height()));
        sheet.Opacity = placed.Opacity;
        // Positions are 64-bit and may come from extreme stored values; limiting them before the
        // cast keeps the conversion to int from changing them into unrelated coordinates.
        auto drawable = [](int64_t v) { return int(std::clamp<int64_t>(v, -100000, 100000)); };
        board.DrawSheet(drawable(placed.Rect.Left), drawable(placed.Rect.Top), sheet.GetBounds(), sheet);
    }
}

} // namespace zev
