#pragma once
// The command palettes: pages of button lists, one button per command. A button runs
// its command's dialog; when the dialog is confirmed the palette closes with OK and
// Script holds the command's lines. EditCommand re-edits the lines in Script through
// their dialog without showing the palette. The palettes differ only in their table
// of commands, their pages and the button they remember: TFormEvCmdPalette holds
// everything else, the context it hands to every dialog included.
#include "controls/NoxBase.h"
#include "events/EvCmdPaletteTable.h"
#include "events/core/EventContext.h"

#include "ZEV_RT/ND_Event.h"

#include <array>
#include <span>
#include <vector>

class QTabBar;

namespace zev {

class TButtonList;
class TLastUsedValue;
class TTabControl;

class TFormEvCmdPalette : public TFormNoxBase {
    Q_OBJECT
public:
    // Out after OK: the new command's lines, indents from 0. In for EditCommand: the
    // lines of the command to re-edit.
    TNoxEventScriptList Script;
    // Handed to every dialog the palette runs.
    TEventContext Context;
    // Set when a dialog that ran reported changed switch or variable names or counts,
    // confirmed or not.
    bool DbChanged = false;

    // Runs the dialog of Script's first line when its code is one of the palette's and
    // has a dialog; answers whether it was confirmed. Anything else answers false and
    // opens nothing.
    bool EditCommand();

    // The button under the focus of the shown page runs its dialog.
    void ButtonListButtonClick();
    // Shows the remembered button's page and focuses the button.
    void FormShow();

protected:
    // Table: the commands in button order (index = page x buttonsPerPage + button);
    // remembered: the index the next palette opens on.
    TFormEvCmdPalette(QWidget* owner, std::span<const TEvCmdPaletteEntry> table, int buttonsPerPage,
                      TLastUsedValue& remembered);

    // The button list of each page, once the form is built: 181 x 24 buttons, a command
    // without a dialog yet keeps its caption and opens nothing.
    void SetButtonLists(std::vector<TButtonList*> lists);
    virtual int ShownPage() const { return 0; }
    virtual void ShowPage(int) {}

    void showEvent(QShowEvent* event) override;

private:
    // Creates, places and runs the dialog of a code; false without a dialog.
    bool RunDialog(int32_t code);

    std::span<const TEvCmdPaletteEntry> FTable;
    int FButtonsPerPage;
    TLastUsedValue& FRemembered;
    std::vector<TButtonList*> FLists;
};

// The map event command palette "地图事件指令": 92 commands on four tabs.
class TFormEvCmdList : public TFormEvCmdPalette {
    Q_OBJECT
public:
    explicit TFormEvCmdList(QWidget* owner = nullptr);

    void PageControl1Change();

    // The button the next palette opens on (tab x 30 + button), one for the run.
    static int RememberedIndex();
    static void SetRememberedIndex(int index);

    QTabBar* PageControl1 = nullptr;
    std::array<TTabControl*, 4> TabSheets{};
    std::array<TButtonList*, 4> ButtonLists{};

protected:
    int ShownPage() const override;
    void ShowPage(int tab) override;
};

} // namespace zev
