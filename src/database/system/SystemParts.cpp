/*
 * Carries a picture from its stored name to the screen and fills the combo boxes of a slot list.
 * For a preview the order is fixed: the form's rows create Frame, SetUp prepares it, Load fills
 * Sheet, the page draws Sheet onto Board, and Repaint makes the frame call Paint, which copies
 * Board.
 */
#include "database/system/SystemParts.h"

#include "controls/BoardImage.h"
#include "controls/NoxBase.h"
#include "controls/ScrollFrame.h"

#include "ZEV_RT/RuntimeData.h"

#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QPainter>
#include <QStringList>

namespace zev {

TSystemPreview::TSystemPreview(int sheetWidth, int sheetHeight, int boardWidth, int boardHeight) {
    Sheet.SetSize(sheetWidth, sheetHeight);
    Board.SetSize(boardWidth, boardHeight);
}

void TSystemPreview::SetUp(TFormNoxBase& form, std::function<void()> onDoubleClick) {
    Frame->HorzScrollBar().SetVisible(false);
    Frame->VertScrollBar().SetVisible(false);
    Frame->SetOpaque(true);
    // The form is the connection's context object, so the connection ends with the form and the
    // captured reference cannot outlive it.
    QObject::connect(Frame, &TScrollFrame::OnDblClick, &form,
                     [&form, run = std::move(onDoubleClick)] { form.Dispatch(run); });
}

void TSystemPreview::Load(const std::string& name, const char* folder, int x, int y) {
    const std::string file = name.empty() ? std::string() : LocateMaterialFile(name, folder, kPictureExtensions);
    // An empty name and one that cannot be located end the same way: the old picture is removed
    // instead of lingering.
    if (file.empty()) Sheet.Clear();
    else Sheet.LoadFromFileAt(file, {x, y}, false);
}

void TSystemPreview::Paint() {
    if (QPainter* canvas = Frame->Canvas()) canvas->drawImage(0, 0, BoardImage(Board));
}

void TSystemPreview::Repaint() {
    if (Frame) Frame->viewport()->update();
}

void ShowSlotCombos(TFormNoxBase& form, std::span<QComboBox* const> combos, const TSlotBuild& slots,
                    const std::function<QString(int32_t)>& name) {
    TUpdating updating(form);
    // Stops at the shorter of the two lists, so surplus boxes stay as they are.
    for (size_t s = 0; s < combos.size() && s < slots.Slots.size(); ++s) {
        QComboBox* combo = combos[s];
        const TSlotState& slot = slots.Slots[s];
        QStringList names;
        for (const int32_t id : slot.Candidates) names << (id == 0 ? QStringLiteral("(无)") : name(id));
        combo->setUpdatesEnabled(false);
        combo->clear();
        combo->addItems(names);
        combo->setCurrentIndex(slot.Selected);
        combo->setEnabled(slot.Enabled);
        combo->setUpdatesEnabled(true);
    }
}

QString SlotCaption(const QString& own, const char* slot) { return own + QStringLiteral(" - ") + Utf8(slot); }

} // namespace zev
