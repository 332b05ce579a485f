#pragma once
// The action pattern dialog "行动模式": what an enemy does (a basic action, a skill or a
// transformation), under which condition, with which rating, and the switches it sets
// afterwards. The dialog is one table of rows over the working action, its enable
// rules among them; the page assigns the action back on OK. The working action starts from, and is
// remembered into, the dialog's memory for the run, whatever the result.
#include "controls/NoxBase.h"
#include "controls/RowStore.h"

#include "ZEV_RT/ND_Monster.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zev {

class TDashBox;
class TDialEdit;
class TFakeGroupBox;

class TFormEDMonsterAct : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDMonsterAct(QWidget* owner = nullptr);
    ~TFormEDMonsterAct() override;

    TNoxMonsterActItem Action; // the working action
    bool DbChanged = false;    // a switch picker changed switch names or counts

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    TFakeGroupBox* GroupBox4 = nullptr;
    TDashBox* DashBox1 = nullptr;
    TDashBox* DashBox2 = nullptr;
    TDashBox* DashBox3 = nullptr;
    TDialEdit* DialEdit1 = nullptr;
    TDialEdit* DialEdit2 = nullptr;
    TDialEdit* DialEdit3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* ButtonOk = nullptr;

    void FormShow();
    // Repairs the content and shows every row by its rule.
    void ShowContent();
    // The value group laid out for a condition type (under Updating).
    void LayOut(int type);
    // A condition type chosen: the value group laid out for it, its bounds taken as
    // the values (the same type again changes nothing).
    void ComboBox4Change();
    void ButtonOkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A kind of none of the radios shows the first checked.
    void ShowKind();

    TRowStore FStore{*this, "TFormEDMonsterAct"};
};

} // namespace zev
