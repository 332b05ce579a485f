#pragma once
// Parts the actor, class and monster pages share: the two rank lists (conditions and
// attributes) over a ranked record, and the cycling battler preview.
#include "ZEV_RT/BattlerTraits.h"
#include "ZEV_RT/CindralSheet.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace zev {

class TFormDataBaseBase;
class TMarkListBox;
class TNoxAnimation2Item;
class TOpaquePaintBox;
class TEntryRowList;
struct TParamCurves;

// The six curve thumbnails of a page (boxes of 100 x 58, tags 0..5, one per parameter):
// the bars of a curve in its colour over black, a focus rectangle one pixel inside the
// edge, and the page's white text at (2, 2). A press focuses; a double click, Enter or
// Space opens the curve dialog on that parameter (OnOpen).
class TCurveThumbs : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidth = 100, kHeight = 58;

    TCurveThumbs(QObject* owner, const std::array<TOpaquePaintBox*, 6>& boxes);

    std::function<const TParamCurves*()> Curves; // null: the boxes show black
    std::function<QString(int param)> Text;
    std::function<void(int param)> OnOpen;

    TOpaquePaintBox* Box(int param) const { return FBoxes[static_cast<size_t>(param)]; }
    void Repaint();
    // The bars of one parameter on a 100 x 58 board: column L - 1 from CurveBarTop down
    // to row 54 in the parameter's colour, the rest black.
    static void DrawBars(TCindralBoard& board, const TParamCurves& curves, int param);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(int param);
    int ParamOf(QObject* watched) const;

    std::array<TOpaquePaintBox*, 6> FBoxes;
    TCindralBoard FBoard;
};

// The curve dialog over the six curves, centred on the window, opened on a parameter's
// tab; OK takes its curves. True on OK.
bool RunCurveDialog(QWidget* window, TParamCurves& curves, int param);
// The experience dialog over the three values of the experience curve, centred on the
// window; OK takes its values. True on OK.
bool RunExpDialog(QWidget* window, int32_t& base, int32_t& increase, int32_t& correction);

// Line i of the list shows the rank of id i + 1; an id beyond the array shows the
// array's default. A null list is skipped.
void ShowRankMarks(const TByteArray& ranks, TMarkListBox* list);
// The user's mark click: the array is resized to the list's lines (new entries the
// default), then every entry is set from its line's mark.
void StoreRankMarks(TByteArray& ranks, TMarkListBox* list);

template <uint8_t S, uint8_t A>
void ShowRanks(const TNoxRankedItem<S, A>& item, TMarkListBox* states, TMarkListBox* attribs) {
    ShowRankMarks(item.StateRanks, states);
    ShowRankMarks(item.AttribRanks, attribs);
}

// The two rank lists of the actor, class and enemy pages ("状态有效度" and "属性有效度")
// over the ranked record the page shows. Each list is put in rank mode and filled with
// the conditions' (states) or the attributes' (attribs) names, its first line selected.
// A mark click in one list, unless the page is updating, stores that list's array only
// (StoreRankMarks: resized to the list's lines, every entry from its line's mark; the
// other array is left as it is) in the record ranks answers, then the page's
// DataChanged; without a record nothing happens. The handler runs through the page's
// Dispatch.
enum class TRankList { States, Attribs };
void SetUpRankLists(TFormDataBaseBase& page, TMarkListBox& states, TMarkListBox& attribs,
                    std::function<TByteArray*(TRankList)> ranks);
// The same over the page's current record: record answers it (or null).
template <class F>
void SetUpRankLists(TFormDataBaseBase& page, TMarkListBox& states, TMarkListBox& attribs, F record) {
    const std::function<TByteArray*(TRankList)> ranks = [record](TRankList list) -> TByteArray* {
        auto* r = record();
        if (!r) return nullptr;
        return list == TRankList::States ? &r->StateRanks : &r->AttribRanks;
    };
    SetUpRankLists(page, states, attribs, ranks);
}

// Makes a TEntryRowList the page's learning list (ListView1) over a list of
// TNoxSkillLearningItem: columns "等级" and "习得特殊技能" (rows "L%2d" and the skill's
// name, "?" for a missing skill), at most 500 entries, PopupMenu1 with Menu_LearnEdit
// "编辑模式" (Enter, the default) and Menu_LearnDelete "删除" (Del). Edit runs the
// learning dialog at (540, 200) from the window's client origin, the other entries'
// skills excluded; on OK the entry (new for the empty row) takes its level and skill and
// the list is sorted by level, then skill. The page sets Entries and Changed.
void SetUpLearningList(TEntryRowList& list);
inline constexpr int kMaxLearnings = 500;

// The battler preview of the actor and class pages: the 32 pose strips of a battler
// set, its tick, and the 48 x 48 cell of the tick's pose drawn on a board.
class TBattlerPreview {
public:
    static constexpr int kCell = 48;

    TBattlerPreview();
    // Reloads the strips of the set (none: every strip empty) and restarts the tick.
    void Load(const TNoxAnimation2Item* set);
    void Restart() { FTick = 0; }
    // One timer step.
    void Advance() { ++FTick; }
    int Tick() const { return FTick; }
    // The pose the next Paint shows; a pose without a picture name restarts the cycle
    // at pose 0 (and the tick at 0).
    int CurrentPose();
    // Draws the cell on the board (48 x 48, filled with the first strip's colour 0).
    const TCindralBoard& Paint();
    TCindralBoard& Board() { return FBoard; }

private:
    std::array<TCindralSheet, 32> FStrips;
    std::array<bool, 32> FNamed{};
    TCindralBoard FBoard;
    int FTick = 0;
};

} // namespace zev
