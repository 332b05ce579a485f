#pragma once
// The item page: the items of all eleven kinds, each kind showing its own panels
// (declared by kind), the usability list by actor or by class, the condition list
// shown twice for the kinds that use it, the three skill combos on one member, and
// for a weapon two previews: its battle animation and the attack the chosen actor
// makes with it, whose settings the weapon dialog ("设定") edits.
#include "database/EntryListPage.h"

#include "events/core/AnimationPreview.h"

#include "controls/PaintGuard.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/GR_Animation.h"

#include <QTimer>

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace zev {

class TFakeGroupBox;
class TMarkListBox;
class TNoxItemItem;
class TOpaquePaintBox;

class TFormEDItem : public TEntryListPage {
    Q_OBJECT
public:
    static constexpr int kAttackSize = 64;

    explicit TFormEDItem(QWidget* owner = nullptr);
    ~TFormEDItem() override;

    QComboBox* ComboBox4 = nullptr; // the attached skill
    QCheckBox* CheckBox11 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr; // usability by actor
    QRadioButton* RadioButton6 = nullptr; // usability by class
    TMarkListBox* MarkListBox3 = nullptr; // usability
    // The panels of the kinds, in the order of ItemKindPanels; the attribute and
    // usability groups are among them.
    static constexpr int kPanels = 20;
    std::array<QWidget*, kPanels> Panels{};
    TFakeGroupBox* GroupUsability = nullptr;
    TFakeGroupBox* GroupAttributes = nullptr;
    TFakeGroupBox* GroupRate = nullptr;
    QPushButton* Button2 = nullptr;
    TOpaquePaintBox* AnimationArea = nullptr;
    TOpaquePaintBox* ScrollFrame1 = nullptr;
    QTimer AnimationTimer{this}; // 33 ms: both animation clocks
    QTimer Timer1{this};         // 200 ms: the attack preview's cells
    // The battle animation preview and the attack preview's animation (tests set
    // their clocks' Now; SetClock sets both).
    TBattleAnimationPreview Preview;
    TBattleAnimationPreview AttackPreview;
    // The guards of the two previews' drawings: the battle animation preview turns
    // itself off at a failure until the page is made again; the attack preview
    // swallows a failure and draws again at its next step.
    TPaintGuard AnimationGuard;
    TPaintGuard AttackGuard{TPaintGuard::TOnFailure::KeepOn};

    TNoxItemItem* Item() const;
    void SetClock(const TAnimationClock::TNow& now);
    int Counter() const { return FCounter; }
    bool DialogOpen() const { return FDialogOpen; }

    void UpdateView() override;
    void RadioButton5Click();
    void RadioButton6Click();
    void Button2Click();
    void LoadGraphics();
    void AnimationTimerTimer();
    void Timer1Timer();
    // The two previews on boards: the area's client size, and 64 x 64.
    void RenderAnimation(TCindralBoard& board);
    void RenderAttackPreview(TCindralBoard& board);

protected:
    void BeforeLoad() override;
    void AfterLoad() override;

private:
    void FillUsability();
    void SetUsabilityMode(bool byClass);
    void BindAttackGraphic();
    TNoxAnimationItem* AttackAnimation() const;

    bool FDialogOpen = false;
    bool FByClass = false;
    int FCounter = 0;
    TCindralSheet FBattler, FWeapon;
    TCindralBoard FAnimationBoard, FAttackBoard;
};

} // namespace zev
