#pragma once
// "主角的条件": the actor condition of the map branch, a sub-dialog of its own (it
// writes no line). The caller sets Mode, Value and Text, shows it modally and on OK
// reads the three back. Each mode keeps its own value while the dialog is open and
// remembers it at OK for the next run (TLastIf2).
#include "controls/NoxBase.h"
#include "controls/RowStore.h"

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace zev {

class TDialEdit;
class TOverEdit;

class TFormEvCmdIf2 final : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEvCmdIf2(QWidget* owner);

    // In and out: the mode 0..6 (in the party, name, level, HP, skill, item,
    // condition), its value (level, HP or an id) and the name (code page 936).
    int32_t Mode = 0;
    int32_t Value = 0;
    std::string Text;

    // The per-mode values, shown by the mode's controls.
    std::string Name;
    int32_t Level = 1;
    int32_t Hp = 1;
    int32_t Skill = 1;
    int32_t Item = 1;
    int32_t Condition = 1;

    std::array<QRadioButton*, 7> RadioButtons{};
    TOverEdit* OverEdit1 = nullptr;
    TDialEdit* DialEdit1 = nullptr;
    TDialEdit* DialEdit2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QPushButton* ButtonOk = nullptr;

    // The show: the lists, the remembered per-mode values, the incoming value.
    void FormShow();
    // The per-mode values remembered; Text and Value from the mode's field.
    void ButtonOkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The rows over the mode and the per-mode values.
    TRowStore FStore{*this, "TFormEvCmdIf2"};
    bool FShown = false;
};

// Runs the dialog owned by and centred on owner with the three values; on OK they take
// the dialog's. Answers whether OK was pressed.
bool RunActorCondition(QWidget& owner, int32_t& mode, int32_t& value, std::string& name);

} // namespace zev
