#pragma once
// The battle test dialog "战斗测试": the test party of up to four actors with their
// levels and equipment, the position and the formation; its run button (and F9) tries
// the troop in the runtime on the unsaved database, OK stores the settings in the
// system record. The rules are database/core/BattleTestRules, the run database/BattleTest.
#include "database/core/BattleTestRules.h"
#include "database/enemies/BattleTest.h"

#include "controls/NoxBase.h"

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QRadioButton;
class QTabBar;

namespace zev {

class TDialEdit;
class TImageButton;
class TImageListEx;

class TFormEDMonGroupBattleTest : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDMonGroupBattleTest(QWidget* owner = nullptr);
    ~TFormEDMonGroupBattleTest() override;

    int Troop = 1;                           // the troop tried
    std::unique_ptr<IBattleTestSteps> Steps; // the run's steps; real by default

    // The working settings.
    TTestParty Party;
    int PartyCount = 0;
    int Formation = 0;
    int Position = 0;
    int Terrain = 1;

    std::array<QRadioButton*, 5> PartyButtons{};     // RadioButton1..5, counts 0..4
    std::array<QRadioButton*, 3> PositionButtons{};  // RadioButton13, 6, 7: positions 0..2
    std::array<QRadioButton*, 5> FormationButtons{}; // RadioButton8, 12, 9, 10, 11: formations 0..4
    std::array<QComboBox*, kTestEquipSlots> EquipBoxes{};
    std::array<QLabel*, 6> ValueLabels{};
    QTabBar* TabControl2 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    TDialEdit* DialEdit1 = nullptr;
    QLabel* LabelSlot2 = nullptr;
    QWidget* GroupBox7 = nullptr;
    QWidget* GroupBox4 = nullptr;
    QWidget* GroupBox8 = nullptr;
    TImageButton* ImageButton1 = nullptr;

    void FormShow();
    void PartyClick(int count);
    void TabControl2Change();
    void ComboBox6Change();
    void DialEdit1Change();
    void EquipChange(int slot);
    void Button1Click();
    void PositionClick(int position);
    void FormationClick(int formation);
    void ComboBox7Change();
    void ButtonOkClick();
    void ImageButton1Click();
    // Writes the settings into the system record: formation, position, terrain and
    // the first PartyCount working entries.
    void Store();
    // Ctrl+Tab and Shift+Ctrl+Tab: the next or previous member, wrapping.
    void StepTab(int delta);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TTestMember& Shown();
    void BuildTabs();
    void ShowMember();
    void Recompute();

    std::unique_ptr<TImageListEx> FGlyphs;                         // the run button's crossed swords
    std::vector<int32_t> FActors;                                  // ComboBox6's actor ids
    std::array<std::vector<int32_t>, kTestEquipSlots> FEquipLists; // each box's item ids
};

} // namespace zev
