/*
 * Builds the battle command palette on top of TFormEvCmdPalette, which handles clicks, focus and
 * dialogs. With a single page, the base class's ShownPage of 0 and empty ShowPage suffice, and a
 * button's position is its table index. The constructor must build the form before it passes on
 * the button list.
 */
#include "events/EvCmdList2.h"

#include "events/commands/LastUsed.h"

#include "controls/ButtonList.h"
#include "controls/FormBuilder.h"
#include "controls/TabControl.h"
#include "platform/qt/QtText.h"

#include <algorithm>

namespace zev {

namespace {

// Separate from the map palette's index, so each palette reopens on its own last button.
TLastUsedValue& BattlePaletteIndex() {
    static TLastUsedValue value(0);
    return value;
}

// Labels are used as they stand, without the blank that the map palette's caption function adds.
QByteArray Captions() {
    QStringList lines;
    for (const TEvCmdPaletteEntry& e : EvCmdBattlePaletteTable()) lines << Utf8(e.Label);
    return lines.join(u'\n').toUtf8();
}

} // namespace

int TFormEvCmdList2::RememberedIndex() { return BattlePaletteIndex().Value; }

// Out-of-range indexes are pulled to the nearest button: -1 becomes 0 and 50 becomes 36.
void TFormEvCmdList2::SetRememberedIndex(int index) {
    BattlePaletteIndex().Value = std::clamp(index, 0, kBattlePaletteButtons - 1);
}

TFormEvCmdList2::TFormEvCmdList2(QWidget* owner)
    : TFormEvCmdPalette(owner, EvCmdBattlePaletteTable(), kBattlePaletteButtons, BattlePaletteIndex()) {
    using F = TFormEvCmdList2;
    // Kept in a local because the button list row points into its bytes while the form is built.
    const QByteArray captions = Captions();
    // Two columns of nineteen 181 x 24 buttons, filled column by column, on one
    // untitled page.
    BuildForm<F>(*this, {"战斗事件指令", 388, 515},
                 {
                     // kind             name           caption            left top w    h    flags handler
                     {TKind::TabControl, Stored("TabSheet1", &F::TabSheet1), "", 8, 8, 372, 466},
                     {TKind::ButtonList, Stored("ButtonList1", &F::ButtonList1), captions.constData(), 3, 3, 366, 460,
                      0, &F::ButtonListButtonClick, "TabSheet1"},
                     {TKind::Button, "ButtonCancel", "取消", 305, 482, 75, 25, cfCancel | cfModalCancel},
                 });
    SetButtonLists({ButtonList1});
}

} // namespace zev
