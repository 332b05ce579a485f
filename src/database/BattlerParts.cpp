/*
 * Connects battler records to the controls that show and edit them. Rank lists and learning rows
 * write changes straight into the record's arrays or catalog, while the curve and experience
 * dialogs work on copies that are taken back only on OK. TBattlerPreview holds the loaded pose
 * strips and a tick; Advance moves the tick, and Paint derives pose and cell from it. TCurveThumbs
 * watches its boxes through an event filter and asks its callbacks for curves and text at each
 * paint, so a page calls Repaint after changing either.
 */
#include "database/BattlerParts.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation2.h"
#include "controls/BoardImage.h"
#include "controls/EntryRowList.h"
#include "controls/MarkListBox.h"
#include "controls/OpaquePaint.h"
#include "controls/Placement.h"
#include "database/DataBaseBase.h"
#include "database/actors/EDPlayer2.h"
#include "database/actors/EDPlayerExp.h"
#include "database/actors/EDPlayerLearning.h"
#include "database/core/ActorRules.h"
#include "database/core/BattlerPreviewRules.h"
#include "database/core/GrowthRules.h"
#include "platform/qt/QtText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace zev {

void ShowRankMarks(const TByteArray& ranks, TMarkListBox* list) {
    if (!list) return;
    for (int i = 0; i < list->count(); ++i) list->SetMark(i, ranks.Get(i + 1));
}

void StoreRankMarks(TByteArray& ranks, TMarkListBox* list) {
    if (!list) return;
    ranks.Resize(list->count(), ranks.Default());
    for (int i = 0; i < list->count(); ++i) ranks.Set(i + 1, static_cast<uint8_t>(list->GetMark(i)));
}

void SetUpRankLists(TFormDataBaseBase& page, TMarkListBox& states, TMarkListBox& attribs,
                    std::function<TByteArray*(TRankList)> ranks) {
    struct TList {
        TMarkListBox* List;
        const TCatalog* Names;
        TRankList Which;
    };
    for (const TList& one :
         {TList{&states, &DBStatus(), TRankList::States}, TList{&attribs, &DBAttrib(), TRankList::Attribs}}) {
        // The handler below outlives this loop, and one refers to a temporary element, so the list
        // pointer and the kind are copied into locals that the lambda can capture by value.
        TMarkListBox* list = one.List;
        const TRankList which = one.Which;
        list->SetMode(TMarkMode::mmRank);
        QStringList names;
        names.reserve(qsizetype(one.Names->Count()));
        for (long i = 0; i < one.Names->Count(); ++i) names << FromCp936(one.Names->Items(i)->Name);
        list->addItems(names);
        if (list->count() > 0) list->setCurrentRow(0);
        QObject::connect(list, &TMarkListBox::OnClickMark, &page, [&page, list, which, ranks] {
            page.Dispatch([&page, list, which, ranks] {
                // Marks that change while the page is filling its own controls must not be written
                // back as edits by the user.
                if (page.Updating) return;
                TByteArray* array = ranks(which);
                if (!array) return;
                StoreRankMarks(*array, list);
                page.DataChanged();
            });
        });
    }
}

bool RunCurveDialog(QWidget* window, TParamCurves& curves, int param) {
    TFormEDPlayerParameter dialog(window);
    CenterOnOwnerWindow(dialog, window);
    // The dialog edits its own copy, so leaving it without OK keeps the caller's curves as they
    // were.
    dialog.Values = curves;
    dialog.TabControl1->setCurrentIndex(param);
    if (dialog.ShowModal() != mrOk) return false;
    curves = dialog.Values;
    return true;
}

bool RunExpDialog(QWidget* window, int32_t& base, int32_t& increase, int32_t& correction) {
    TFormEDPlayerExp dialog(window);
    CenterOnOwnerWindow(dialog, window);
    dialog.ExpBase = base;
    dialog.ExpIncrease = increase;
    dialog.ExpCorrection = correction;
    if (dialog.ShowModal() != mrOk) return false;
    base = dialog.ExpBase;
    increase = dialog.ExpIncrease;
    correction = dialog.ExpCorrection;
    return true;
}

namespace {

// Edits the entry at the row, or a new one when the row holds none, and answers the row where the
// entry stands after sorting. -1 means that nothing was changed.
int EditLearning(TEntryRowList& list, int row) {
    TCatalog* learnings = list.Entries;
    if (!learnings) return -1;
    const bool entry = list.HasEntry(row);
    TFormEDPlayerLearning dialog(list.window());
    for (int i = 0; i < learnings->Count(); ++i) {
        const auto* other = static_cast<const TNoxSkillLearningItem*>(learnings->Items(i));
        if (i == row) {
            dialog.Level = other->Level;
            dialog.SkillId = other->SkillId;
        } else {
            // For the empty row no index equals row, so the skills of all existing entries are
            // excluded; an existing entry keeps its own skill selectable.
            dialog.Excluded.push_back(other->SkillId);
        }
    }
    PlaceDialogNearOwner(dialog, *list.window(), 540, 200);
    if (dialog.ShowModal() != mrOk) return -1;
    // The new entry is appended only after OK, so a cancelled dialog leaves no blank entry in the
    // catalog.
    auto* item = static_cast<TNoxSkillLearningItem*>(entry ? learnings->Items(row) : &learnings->Append());
    item->Level = dialog.Level;
    item->SkillId = dialog.SkillId;
    SortLearnings(*learnings);
    // Sorting can move the entry, so its row is looked up again through the pointer. With levels
    // 3, 5 and 8, changing the first to 6 makes the answer 1 instead of 0.
    return static_cast<int>(learnings->IndexOf(item));
}

} // namespace

void SetUpLearningList(TEntryRowList& list) {
    list.setObjectName(QStringLiteral("ListView1"));
    list.SetColumns({{QStringLiteral("等级"), 40}, {QStringLiteral("习得特殊技能"), 120}});
    list.MaxEntries = kMaxLearnings;
    list.RowTexts = [](const TCatalogBaseItem& entry) {
        const auto& learning = static_cast<const TNoxSkillLearningItem&>(entry);
        // The names come from the global database; without one, or when the id is not found there,
        // the row shows "?".
        const TNoxSkillItem* skill = GlobalDataBase() ? DBSkill().Find(learning.SkillId) : nullptr;
        return QStringList{QString::asprintf("L%2d", int(learning.Level)),
                           skill ? FromCp936(skill->Name) : QStringLiteral("?")};
    };
    // The list is captured by reference in a callback it holds itself, so the list must stay at
    // the same address while the callback can run.
    list.EditRow = [&list](int row) { return EditLearning(list, row); };
    const TRowMenuItem items[] = {
        {"Menu_LearnEdit", "编辑模式", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, TRowCommand::Edit},
        {"Menu_LearnDelete", "删除", {QKeySequence(Qt::Key_Delete)}, TRowCommand::Delete},
    };
    list.SetMenu(items);
}

TBattlerPreview::TBattlerPreview() {
    FBoard.SetSize(kCell, kCell);
    // Loading no set puts every strip and name flag in its empty state, so Paint can run before a
    // page has chosen a battler.
    Load(nullptr);
}

void TBattlerPreview::Load(const TNoxAnimation2Item* set) {
    for (int pose = 0; pose < kBattlerPoses; ++pose) {
        const size_t at = static_cast<size_t>(pose);
        // FStrips and FNamed have 32 places each, so kBattlerPoses must not exceed 32.
        LoadPoseStrip(FStrips[at], set, pose);
        FStrips[at].Transparent = true;
        const TNoxBattleMyCharacterItem* item = set ? set->Poses.Items(pose) : nullptr;
        FNamed[at] = item && !item->PictureName.empty();
    }
    FTick = 0;
}

int TBattlerPreview::CurrentPose() {
    return CyclePose(FTick, [this](int pose) { return FNamed[static_cast<size_t>(pose)]; });
}

const TCindralBoard& TBattlerPreview::Paint() {
    // Asked before the cell is computed, because finding the pose can put FTick back to 0; CellX
    // must see the tick that belongs to this pose.
    const int pose = CurrentPose();
    // The background comes from strip 0 whatever the pose, so it does not change colour as the
    // poses cycle.
    FBoard.Fill(FStrips[0].ColorTable[0]);
    TCindralSheet& strip = FStrips[static_cast<size_t>(pose)];
    FBoard.DrawSheet(0, 0, Bounds(CellX(FTick, kCellsStep), 0, kCell, kCell), strip);
    return FBoard;
}

TCurveThumbs::TCurveThumbs(QObject* owner, const std::array<TOpaquePaintBox*, 6>& boxes)
    : QObject(owner), FBoxes(boxes) {
    FBoard.SetSize(kWidth, kHeight);
    for (int param = 0; param < TParamCurves::ParamCount; ++param) {
        TOpaquePaintBox* box = Box(param);
        if (!box) continue;
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
        // param is captured by value, which gives each box its own parameter after the loop has
        // ended.
        connect(box, &TOpaquePaintBox::OnPaint, this, [this, param] { Paint(param); });
    }
}

void TCurveThumbs::Repaint() {
    for (TOpaquePaintBox* box : FBoxes)
        if (box) box->update();
}

void TCurveThumbs::DrawBars(TCindralBoard& board, const TParamCurves& curves, int param) {
    constexpr int kBase = 54;
    board.SetSize(kWidth, kHeight);
    const TCurveColor color = CurveParam(param).Color;
    // The 8-bit channels are cut to the 5, 6 and 5 bits of the pixel format: 255 becomes 31, 63
    // and 31.
    const uint16_t fill = Rgb565(color.R >> 3, color.G >> 2, color.B >> 3);
    const int scale = CurveParam(param).ThumbnailScale;
    for (int level = 1; level <= TParamCurves::MaxLevel; ++level) {
        // The lower bound keeps a tall bar from writing above row 0. A top of 54 or more draws
        // nothing, since the loop below then has no rows. Level 1 goes to column 0, so MaxLevel
        // must not exceed the board's width of 100.
        const int top = std::max(0, CurveBarTop(curves.GetParam(param, level), scale));
        for (int y = top; y < kBase; ++y) board.ScanLine(y)[level - 1] = fill;
    }
}

int TCurveThumbs::ParamOf(QObject* watched) const {
    for (int param = 0; param < TParamCurves::ParamCount; ++param)
        if (watched == Box(param)) return param;
    return -1;
}

bool TCurveThumbs::eventFilter(QObject* watched, QEvent* event) {
    const int param = ParamOf(watched);
    if (param < 0) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    // The press only moves the focus and then goes on to the box as usual, unlike the opening
    // events below, which end here by returning true.
    case QEvent::MouseButtonPress: Box(param)->setFocus(Qt::MouseFocusReason); break;
    case QEvent::FocusIn:
    // Paint draws the dotted rectangle only while the box has the focus, so gaining or losing it
    // needs a new paint.
    case QEvent::FocusOut: Box(param)->update(); break;
    case QEvent::MouseButtonDblClick:
        if (OnOpen) OnOpen(param);
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (OnOpen) OnOpen(param);
            return true;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void TCurveThumbs::Paint(int param) {
    TOpaquePaintBox* box = Box(param);
    QPainter* canvas = box->Canvas();
    if (!canvas) return;
    // The curves are asked for anew at each paint, so the box follows the page's current record
    // without keeping a pointer to it.
    const TParamCurves* curves = Curves ? Curves() : nullptr;
    if (curves) DrawBars(FBoard, *curves, param);
    else FBoard.Clear();
    canvas->drawImage(0, 0, BoardImage(FBoard));
    if (box->hasFocus()) {
        QPen pen(Qt::white, 1, Qt::DotLine);
        canvas->setPen(pen);
        canvas->setBrush(Qt::NoBrush);
        // A one-pixel pen makes drawRect cover one pixel more than the rectangle's size: in a box
        // 100 wide the width is 97 and the line runs over columns 1 to 98.
        canvas->drawRect(QRect(1, 1, box->width() - 3, box->height() - 3));
    }
    if (curves && Text) {
        canvas->setPen(Qt::white);
        canvas->drawText(QRect(2, 2, box->width() - 2, box->height() - 2), Qt::AlignLeft | Qt::AlignTop, Text(param));
    }
}

} // namespace zev
