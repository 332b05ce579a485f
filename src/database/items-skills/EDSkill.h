#pragma once
// The skill page: name, description, kind (the four fixed kinds and one per battle
// command of subdivided skills), MP cost, scope, effect, influences, parameters,
// conditions and attributes, sound, switch and places, with two previews: the skill's
// battle animation and the battle pose the chosen actor takes, whose dialog "设定"
// opens. The panels shown follow the kind, the captions the scope.
#include "database/EntryListPage.h"

#include "controls/PaintGuard.h"
#include "events/core/AnimationPreview.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/GR_Animation.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace zev {

class TNoxBattleMyCharacterItem;
class TFakeGroupBox;
class TDashBox;
class TMarkListBox;
class TNoxSkillItem;
class TScrollFrame;
class TSlider;

class TFormEDSkill : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDSkill(QWidget* owner = nullptr);
    ~TFormEDSkill() override;

    // The panels of the kinds, in the order of SkillKindPanels, and the empty frames
    // shown in their places while they are hidden.
    static constexpr int kPanels = 6;
    std::array<QWidget*, kPanels> Panels{};
    std::array<QWidget*, kPanels> Fillers{};
    QComboBox* ComboBox1 = nullptr;       // the kind
    TMarkListBox* MarkListBox1 = nullptr; // conditions
    TMarkListBox* MarkListBox2 = nullptr; // attributes
    std::array<TSlider*, 3> Sliders{};
    TFakeGroupBox* GroupParams = nullptr; // the parameter group, captioned by the scope
    TFakeGroupBox* GroupAttrib = nullptr; // the attribute group
    QCheckBox* CheckBox9 = nullptr;
    TDashBox* DashBox1 = nullptr; // the sound
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QWidget* DialEdit1 = nullptr;
    QWidget* DialEdit2 = nullptr;
    std::array<QLabel*, 3> SliderText{};
    TScrollFrame* AnimationArea = nullptr;
    TScrollFrame* ScrollFrame1 = nullptr;
    QPushButton* Button4 = nullptr;
    QTimer* AnimationTimer = nullptr; // 33 ms: both animations
    QTimer* Timer1 = nullptr;         // 200 ms: the pose picture's cells

    // The battle animation preview ("战斗动画").
    TBattleAnimationPreview Preview;
    TCindralBoard AnimationBoard;
    // The pose preview ("使用动画"): the pose's row, its animation and clock, the cell
    // counter and the board as drawn last (48 x 48).
    TCindralSheet PoseStrip;
    TBattleAnimationPreview PosePreview;
    int Counter = 0;
    TCindralBoard PoseBoard;
    bool PoseFailed() const { return !FPoseGuard.On(); }
    bool AnimationFailed() const { return !FAnimationGuard.On(); }
    bool DialogOpen() const { return FDialogOpen; }
    // Runs inside the pose dialog's modal run (tests look at the page meanwhile).
    std::function<void()> DialogProbe;

    TNoxSkillItem* Skill() const;
    void UpdateView() override;
    // Reads the pose of the preview actor again: its strip, its animation, the counter.
    void LoadPose();
    void AnimationChanged();
    void ShowSliderTexts();
    void DashBox1Click();
    void Button4Click();
    void AnimationTimerTimer();
    void Timer1Timer();
    void AnimationAreaPaint();
    void ScrollFrame1Paint();
    void RenderPosePreview(TCindralBoard& board);

protected:
    void BeforeLoad() override;
    void AfterLoad() override;

private:
    const TNoxBattleMyCharacterItem* PreviewPose() const;
    void RedrawPose();
    // A failed paint turns its preview off until the page is made again.
    TPaintGuard FPoseGuard, FAnimationGuard;
    bool FDialogOpen = false;
};

} // namespace zev
