#pragma once
// The move route editor "设定移动路径": the commands of one move route with its repeat
// and skip options, for a page's custom route (PageMode) or for the set-move-route
// command (11330) with its target and frequency. Callers copy the route into Route
// before the run and out of it after OK; DbChanged tells, whatever the result,
// that the switch picker changed the switch names or their number.
#include "controls/NoxBase.h"
#include "events/commands/LastUsed.h"
#include "events/core/EventContext.h"

#include "ZEV_RT/ND_MoveRoute.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zev {

class TButtonList;

// A command button: its label (UTF-8) and the code it inserts.
struct TMoveRouteButton {
    const char* Label;
    int32_t Code;
};
// The 42 command buttons in button order.
std::span<const TMoveRouteButton> MoveRouteButtons();

// Targets of a set-move-route command besides the map's events (1..5000).
enum : int32_t { kTargetHero = 10001, kTargetThisEvent = 10005 };
// Commands a route takes from the buttons.
inline constexpr int kMaxRouteCommands = 200;

// What the route editor remembers for the program's run.
struct TLastMoveRoute {
    TLastUsedValue SwitchId{1};
    TLastUsedValue Target{kTargetHero};
    TLastUsedValue Frequency{8};
    TLastUsedText SoundName{"(OFF)"};
    TLastUsedValue Volume{100};
    TLastUsedValue Tempo{100};
    TLastUsedValue Balance{50};
    TLastUsedText PictureName;
    TLastUsedValue PictureIndex{0};
};
TLastMoveRoute& LastMoveRoute();

class TFormEDMoveRoute : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDMoveRoute(QWidget* owner = nullptr);

    TNoxMoveRoute Route;
    bool PageMode = false;
    int32_t Target = 0; // 0: a new command, which starts from the remembered values
    int32_t Frequency = 0;
    std::string GraphicName; // code page 936
    int32_t GraphicIndex = 0;
    // The target combo names the events of Context.Map, the edited one by its
    // working copy's name.
    TEventContext Context;
    bool DbChanged = false;
    // The target of each entry of the target combo (command mode).
    std::vector<int32_t> Targets;

    void FormShow();
    void FillList();
    void UpdateControls();
    // The row of a command.
    static QString FormatCommand(const TNoxMoveRouteItem& command);
    // Inserts the command of button Index, asking for its operand first. A route of
    // 200 commands takes none: EAssertionFailed.
    void InsertByButton(int index);

    void ButtonList1ButtonClick();
    void ButtonList2ButtonClick();
    void ListBox1Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void ComboBox1Change();
    void RadioButtonClick();
    void ButtonOkClick();
    void ButtonHelpClick();
    void PopupMenu1Popup();
    void Menu_DataCutClick();
    void Menu_DataCopyClick();
    void Menu_DataPasteClick();
    void Menu_DataDeleteClick();

    QListWidget* ListBox1 = nullptr;
    TButtonList* ButtonList1 = nullptr;
    TButtonList* ButtonList2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    std::array<QRadioButton*, 8> RadioButtons{};
    QMenu* PopupMenu1 = nullptr;
    QAction* Menu_DataCut = nullptr;
    QAction* Menu_DataCopy = nullptr;
    QAction* Menu_DataPaste = nullptr;
    QAction* Menu_DataDelete = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The row of the cursor; Route.Count() on the final row.
    int CursorRow() const;
    // Inserts before the cursor row; the cursor stays on its row.
    void InsertCommand(std::unique_ptr<TNoxMoveRouteItem> command);
    void DeleteCursorCommand();
    // Asks for the operand of a command code; false when the picker was cancelled.
    bool AskOperand(TNoxMoveRouteItem& command);
    bool FShown = false;
};

} // namespace zev
