/*
 * Lets the user pick an event command from pages of buttons and runs that command's dialog on the
 * palette's Script. A flat table index ties the parts together: it splits into page and button to
 * restore the focus, and is rebuilt from them on a click. Both a click and EditCommand end in
 * RunDialog, which lends Script and Context to the dialog and collects DbChanged. The map palette
 * adds four tabs, and must hand its button lists to the base class before the form is shown.
 */
#include "events/EvCmdList.h"

#include "events/commands/EvCmdRegistry.h"
#include "events/commands/LastUsed.h"

#include "controls/ButtonList.h"
#include "controls/FormBuilder.h"
#include "controls/Placement.h"
#include "controls/TabControl.h"
#include "platform/qt/QtText.h"

#include <QShowEvent>
#include <QTabBar>

#include <algorithm>

namespace zev {

namespace {

constexpr int kTabs = 4;
constexpr int kButtonWidth = 181;
constexpr int kButtonHeight = 24;

// A static inside the function, so the index outlives each palette and the reference the palette
// holds stays valid.
TLastUsedValue& MapPaletteIndex() {
    static TLastUsedValue value(0);
    return value;
}

// The captions of one tab's buttons, one per line.
QString TabCaptions(int tab) {
    // Captions follow table order, while SetButtonLists enables buttons by their Button number;
    // the two agree only if the entries of a tab are listed in button order.
    QStringList lines;
    for (const TEvCmdPaletteEntry& e : EvCmdPaletteTable())
        if (e.Tab == tab + 1) lines << Utf8(EvCmdPaletteCaption(e));
    return lines.join(u'\n');
}

} // namespace

// The remembered value is held by reference and must outlive the palette. FLists stays empty until
// the derived constructor calls SetButtonLists.
TFormEvCmdPalette::TFormEvCmdPalette(QWidget* owner, std::span<const TEvCmdPaletteEntry> table, int buttonsPerPage,
                                     TLastUsedValue& remembered)
    : TFormNoxBase(owner), FTable(table), FButtonsPerPage(buttonsPerPage), FRemembered(remembered) {}

void TFormEvCmdPalette::SetButtonLists(std::vector<TButtonList*> lists) {
    FLists = std::move(lists);
    for (TButtonList* list : FLists) {
        list->SetAutoSize(false);
        list->SetButtonWidth(kButtonWidth);
        list->SetButtonHeight(kButtonHeight);
    }
    // Tab and Button count from 1, the lists from 0. A Tab without a list throws from at().
    for (const TEvCmdPaletteEntry& e : FTable)
        FLists.at(size_t(e.Tab - 1))->SetButtonEnabled(e.Button - 1, HasEvCmdDialog(e.Code));
}

// A spontaneous show comes from the window system, for example on restoring a minimized window,
// and must not move the user back to the remembered button.
void TFormEvCmdPalette::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

// Index 65 with 30 buttons per page opens page 2 and focuses button 5, both from 0. The clamp
// needs a table with at least one entry.
void TFormEvCmdPalette::FormShow() {
    const int index = std::clamp(FRemembered.Value, 0, int(FTable.size()) - 1);
    const int page = index / FButtonsPerPage;
    ShowPage(page);
    TButtonList* list = FLists.at(size_t(page));
    list->SetFocusIndex(index % FButtonsPerPage);
    list->setFocus(Qt::OtherFocusReason);
}

// The reverse of FormShow: page 2 and button 5 give 65. An index outside the table, such as 92 in
// a table of 92, opens nothing.
void TFormEvCmdPalette::ButtonListButtonClick() {
    const int page = ShownPage();
    const int index = page * FButtonsPerPage + FLists.at(size_t(page))->FocusIndex();
    if (index < 0 || index >= int(FTable.size())) return;
    // Remembered before the dialog opens, whatever its result.
    FRemembered.Value = index;
    // A cancelled dialog leaves ModalResult alone, so the palette stays open for another choice.
    if (RunDialog(FTable[size_t(index)].Code)) ModalResult = mrOk;
}

bool TFormEvCmdPalette::EditCommand() {
    if (Script.Count() == 0) return false;
    const int32_t code = Script.Lines(0).Code;
    // The palette's own table decides, so a command that has a dialog but belongs to another
    // palette is refused.
    if (std::none_of(FTable.begin(), FTable.end(), [code](const TEvCmdPaletteEntry& e) { return e.Code == code; }))
        return false;
    return RunDialog(code);
}

bool TFormEvCmdPalette::RunDialog(int32_t code) {
    std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(code, this);
    if (!dialog) return false;
    CenterPickerOnOwner(*dialog, *this);
    // The dialog works directly on the palette's Script, so a confirmed result needs no copying
    // back. The pointer must be set before Execute, which throws without it.
    dialog->Script = &Script;
    dialog->Context = Context;
    bool ok = false;
    try {
        ok = dialog->Execute();
    } catch (...) {
        // Names changed in a picker stay changed even if the dialog then fails, so the flag is
        // passed on before rethrowing.
        DbChanged = DbChanged || dialog->DbChanged;
        throw; // the dialog goes with the unique_ptr
    }
    DbChanged = DbChanged || dialog->DbChanged;
    return ok;
}

int TFormEvCmdList::RememberedIndex() { return MapPaletteIndex().Value; }

void TFormEvCmdList::SetRememberedIndex(int index) {
    MapPaletteIndex().Value = std::clamp(index, 0, int(EvCmdPaletteTable().size()) - 1);
}

TFormEvCmdList::TFormEvCmdList(QWidget* owner)
    : TFormEvCmdPalette(owner, EvCmdPaletteTable(), kPaletteButtonsPerTab, MapPaletteIndex()) {
    using F = TFormEvCmdList;
    // The form rows below hold plain pointers into these arrays, which therefore have to live
    // until BuildForm returns.
    const QByteArray captions[kTabs] = {TabCaptions(0).toUtf8(), TabCaptions(1).toUtf8(), TabCaptions(2).toUtf8(),
                                        TabCaptions(3).toUtf8()};
    // Two columns of fifteen 181 x 24 buttons on each tab's sheet; one sheet shows.
    BuildForm<F>(*this, {"地图事件指令", 388, 441},
                 {
                     // kind             name            caption      left top  w    h  flags handler
                     {TKind::TabBar, Stored("PageControl1", &F::PageControl1), "1\n2\n3\n4", 8, 8, 372, 22, 0,
                      &F::PageControl1Change},
                     {TKind::TabControl, Stored("TabSheet1", &F::TabSheets, 0), "", 8, 30, 372, 370},
                     {TKind::TabControl, Stored("TabSheet2", &F::TabSheets, 1), "", 8, 30, 372, 370, cfHidden},
                     {TKind::TabControl, Stored("TabSheet3", &F::TabSheets, 2), "", 8, 30, 372, 370, cfHidden},
                     {TKind::TabControl, Stored("TabSheet4", &F::TabSheets, 3), "", 8, 30, 372, 370, cfHidden},
                     {TKind::ButtonList, Stored("ButtonList1", &F::ButtonLists, 0), captions[0].constData(), 3, 3, 366,
                      364, 0, &F::ButtonListButtonClick, "TabSheet1"},
                     {TKind::ButtonList, Stored("ButtonList2", &F::ButtonLists, 1), captions[1].constData(), 3, 3, 366,
                      364, 0, &F::ButtonListButtonClick, "TabSheet2"},
                     {TKind::ButtonList, Stored("ButtonList3", &F::ButtonLists, 2), captions[2].constData(), 3, 3, 366,
                      364, 0, &F::ButtonListButtonClick, "TabSheet3"},
                     {TKind::ButtonList, Stored("ButtonList4", &F::ButtonLists, 3), captions[3].constData(), 3, 3, 366,
                      364, 0, &F::ButtonListButtonClick, "TabSheet4"},
                     {TKind::Button, "ButtonCancel", "取消", 305, 408, 75, 25, cfCancel | cfModalCancel},
                 });
    PageControl1->setExpanding(false);
    // Comes after BuildForm, which fills the ButtonLists members.
    SetButtonLists({ButtonLists.begin(), ButtonLists.end()});
}

int TFormEvCmdList::ShownPage() const { return PageControl1->currentIndex(); }

void TFormEvCmdList::ShowPage(int tab) {
    {
        // Setting the tab may signal a change, and PageControl1Change would then call ShowPage
        // again and move the focus to the tab bar; the updating scope covers this call.
        TUpdating updating(*this);
        PageControl1->setCurrentIndex(tab);
    }
    // Runs even when the tab index did not change, leaving just the chosen sheet visible.
    for (int t = 0; t < kTabs; ++t) TabSheets[size_t(t)]->setVisible(t == tab);
}

void TFormEvCmdList::PageControl1Change() {
    ShowPage(PageControl1->currentIndex());
    PageControl1->setFocus(Qt::TabFocusReason);
}

} // namespace zev
