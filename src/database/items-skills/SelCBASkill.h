#pragma once
// The skill battle-pose dialog: for one skill and each actor, the pose of the actor's
// battler set taken when using the skill, the movement towards the enemy and the
// afterimage of a moving actor. A 320 x 240 battle scene shows the pose before the
// preview backdrop, a chosen troop and the battle window; a 48 x 48 area cycles the
// cells of the pose's row. The dialog is one table of rows over the shown actor's
// settings entry; edits go straight into the skill's per-actor settings (and its
// PreviewActor): OK and Cancel only close.
#include "database/DataBaseBase.h"
#include "database/core/BattleScene.h"

#include "controls/PaintGuard.h"
#include "controls/RowStore.h"
#include "events/core/AnimationPreview.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/GR_Animation.h"

class QComboBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace zev {

class TNoxAnimation2Item;
class TNoxBattleMyCharacterItem;
class TNoxCBADataItem;
class TNoxMonGroupItem;
class TNoxSkillItem;
class TOpaquePaintBox;
class TScrollFrame;
class TSmartListBox;

// The scene area and the pose picture of the battle-pose dialogs.
inline constexpr int kPoseSceneWidth = 320, kPoseSceneHeight = 240, kPoseCell = 48;

class TFormSelCBASkill : public TFormDataBaseBase {
    Q_OBJECT
public:
    // Now: the clock of the pose animation (empty: the steady clock); tests set their own.
    explicit TFormSelCBASkill(QWidget* owner = nullptr, TAnimationClock::TNow now = {});
    ~TFormSelCBASkill() override;

    TSmartListBox* DataList = nullptr;
    QComboBox* ComboBox2 = nullptr; // the pose
    QComboBox* ComboBox3 = nullptr; // the movement
    QWidget* GroupBox3 = nullptr;   // "残影"
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QComboBox* ComboBox5 = nullptr; // the preview troop
    QPushButton* ButtonChangeBackdrop = nullptr;
    TOpaquePaintBox* MainArea = nullptr;
    TScrollFrame* ScrollFrame1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QTimer* Timer1 = nullptr;         // 200 ms: the pose picture's cells
    QTimer* AnimationTimer = nullptr; // 33 ms: the pose animation

    TBattleScene Scene;
    TCindralSheet PoseStrip;         // the 144 x 48 row of the pose's picture, transparent
    TBattleAnimationPreview Preview; // the pose when it is a battle animation
    int Counter = 0;                 // the pose picture's cell counter
    TCindralBoard SceneBoard;        // the scene as drawn last
    TCindralBoard PoseBoard;         // the pose picture as drawn last
    bool SceneFailed() const { return !FSceneGuard.On(); }
    bool PictureFailed() const { return !FPictureGuard.On(); }

    // Hands the dialog the skill (before the modal run): the movements its scope
    // offers, the battle window, the troop and backdrop, the actor of PreviewActor.
    void Setup(TNoxSkillItem& skill);
    TNoxSkillItem* Skill() const { return FSkill; }
    // The shown actor's index and its settings entry (null without one).
    int ActorIndex() const { return FActor; }
    TNoxCBADataItem* Entry() const;
    // The preview troop, null for none.
    const TNoxMonGroupItem* Troop() const;

    void UpdateView() override;
    void DataListClick();
    void ComboBox5Change();
    void ButtonChangeBackdropClick();
    void Timer1Timer();
    void AnimationTimerTimer();
    void MainAreaPaint();
    void ScrollFrame1Paint();
    // Draw the scene (320 x 240) and the pose picture (48 x 48) into a board.
    void RenderScene(TCindralBoard& board);
    void RenderPosePicture(TCindralBoard& board);

private:
    const TNoxAnimation2Item* BattlerSet() const;
    const TNoxBattleMyCharacterItem* Pose() const;
    bool AnimationPose() const;
    void Redraw();
    void RedrawScene();
    void RedrawPicture();

    TRowStore FStore{*this, "TFormSelCBASkill"};
    TNoxSkillItem* FSkill = nullptr;
    int FActor = -1;
    int FTroop = 0;
    // A failed paint turns its area off until the dialog is opened again.
    TPaintGuard FSceneGuard, FPictureGuard;
};

} // namespace zev
