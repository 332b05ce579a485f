#pragma once
// The map event command palette "地图事件指令": 92 commands on four tabs of button
// lists. A button runs its command's dialog; when the dialog is confirmed the palette
// closes with OK and Script holds the command's lines. EditCommand re-edits the lines
// in Script through their dialog without showing the palette.
#include "controls/NoxBase.h"

#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"

#include <array>

class QTabBar;

namespace zev {

class TButtonList;
class TTabControl;

class TFormEvCmdList : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEvCmdList(QWidget* owner = nullptr);

    // Out after OK: the new command's lines, indents from 0. In for EditCommand: the
    // lines of the command to re-edit.
    TNoxEventScriptList Script;
    int32_t EventId = 0;
    TNoxEventItem* Event = nullptr;
    TNoxMapTree* MapTree = nullptr;
    TNoxMap* Map = nullptr;
    // Set when a dialog that ran reported changed switch or variable names or counts,
    // confirmed or not.
    bool DbChanged = false;

    // Runs the dialog of Script's first line when its code is one of the palette's and
    // has a dialog; answers whether it was confirmed. Anything else answers false and
    // opens nothing.
    bool EditCommand();

    // The button under the focus of the shown tab runs its dialog.
    void ButtonListButtonClick();
    void FormShow();
    void PageControl1Change();

    // The button the next palette opens on (tab x 30 + button), one for the run.
    static int RememberedIndex();
    static void SetRememberedIndex(int index);

    QTabBar* PageControl1;
    std::array<TTabControl*, 4> TabSheets{};
    std::array<TButtonList*, 4> ButtonLists{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Creates, places and runs the dialog of a code; false without a dialog.
    bool RunDialog(int32_t code);
    void ShowTab(int tab);
};

} // namespace zev
