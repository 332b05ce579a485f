#pragma once
// The weapon battle-animation dialog: for one weapon and each actor who may equip it,
// how the actor attacks with it (a weapon picture or a battle animation, the step
// forward, the hits, the afterimage, a thrown weapon's picture, path, targets and
// speed), previewed on the battle scene before a troop. The dialog is one table of rows
// over the actor's setting and the item's two thrown-weapon members; every control
// writes straight into them; OK and Cancel only close the dialog.
#include "database/DataBaseBase.h"
#include "database/core/BattleScene.h"
#include "database/core/SelCBAPlayer.h"
#include "database/core/WeaponPreview.h"

#include "controls/PaintGuard.h"
#include "controls/RowStore.h"
#include "events/core/AnimationPreview.h"

#include "ZEV_RT/CindralSheet.h"

#include <QTimer>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace zev {

class TNoxAnimation2Item;
class TNoxCBADataItem;
class TNoxItemItem;
class TOpaquePaintBox;
class TSmartListBox;

// Opens the backdrop picker at (212, 44) from the dialog, preset with the editor's test
// backdrop; OK stores the chosen name and reloads the scene's backdrop. Only the name is
// written: the preview terrain (system field 98), whose geometry the troop and battle
// previews use, stays; the battle screen page alone also drops it, in its own handler.
// Answers whether the backdrop changed. The weapon and pose dialogs share it.
bool ChangeTestBackdrop(QWidget& dialog, TBattleScene& scene);
// Fills the preview troop combo with the troops' names and selects the remembered
// one, or the first when it names none (nothing without troops). Answers the troop
// selected (0 without troops). The weapon and pose dialogs share it.
int FillTroopCombo(QComboBox& combo, int remembered);

class TFormSelCBA : public TFormDataBaseBase {
    Q_OBJECT
public:
    static constexpr int kSceneWidth = 320, kSceneHeight = 240, kPicture = 64;

    explicit TFormSelCBA(QWidget* owner = nullptr);
    ~TFormSelCBA() override;

    TSmartListBox* DataList = nullptr;
    QRadioButton* RadioButton1 = nullptr; // weapon picture
    QRadioButton* RadioButton2 = nullptr; // battle animation
    QRadioButton* RadioButton3 = nullptr; // afterimage shown
    QRadioButton* RadioButton4 = nullptr; // afterimage not shown
    QComboBox* ComboBox2 = nullptr;       // weapon picture, "(无)" first
    QComboBox* ComboBox3 = nullptr;       // movement
    QComboBox* ComboBox4 = nullptr;       // battle animation
    QComboBox* ComboBox5 = nullptr;       // the preview troop
    QComboBox* ComboBox6 = nullptr;       // hits
    QComboBox* ComboBox7 = nullptr;       // flying picture
    QComboBox* ComboBox8 = nullptr;       // path
    QComboBox* ComboBox9 = nullptr;       // targets
    QComboBox* ComboBox10 = nullptr;      // speed
    QCheckBox* CheckBox1 = nullptr;       // thrown
    QPushButton* ButtonChangeBackdrop = nullptr;
    TOpaquePaintBox* MainArea = nullptr;
    TOpaquePaintBox* ScrollFrame1 = nullptr; // the weapon picture
    TOpaquePaintBox* ScrollFrame2 = nullptr; // the flying picture
    TOpaquePaintBox* AnimationArea = nullptr;
    QTimer Timer1{this};         // 20 ms: the pictures' counter and the attack
    QTimer AnimationTimer{this}; // 33 ms, from the first selection
    // The animation's clock (tests set its Now) and renderer.
    TBattleAnimationPreview Preview;
    TBattleScene Scene;
    TWeaponPreviewState State;
    // The guards of the four areas' drawings: a failure turns that area off until the
    // dialog is opened again; the others go on.
    TPaintGuard SceneGuard, WeaponGuard, FlyingGuard, AnimationGuard;

    // Lists the actors who may equip the item and selects its preview actor's line.
    void Setup(TNoxItemItem& item);
    void DataListClick();
    void UpdateView() override;
    void Timer1Timer();
    void AnimationTimerTimer();
    void ComboBox5Change();
    void ButtonChangeBackdropClick();
    // After a control wrote the setting: standing still leaves no afterimage; the
    // change is reported.
    void SettingChanged();
    // After the kind, the weapon picture, the battle animation or the flying picture
    // was chosen: what each of them changes in the previews, beside SettingChanged
    // (the flying picture alone reports no change: the running attack goes on).
    void KindChanged();
    void WeaponChanged();
    void AnimationChanged();
    void FlyingChanged();

    // The actor's setting being edited (null before a selection).
    TNoxCBADataItem* Setting() const;
    int Counter() const { return FCounter; }
    int Duration() const { return FDuration; }
    int TroopIndex() const { return FTroop; }
    const TNoxSelCBAPlayer& Actors() const { return FActors; }

    // The four paints on boards of their areas' sizes.
    void RenderScene(TCindralBoard& board);
    void RenderWeaponPicture(TCindralBoard& board);
    void RenderFlyingPicture(TCindralBoard& board);
    void RenderAnimation(TCindralBoard& board);

private:
    void FillPictureCombos();
    void LoadPictures();
    void LoadWeaponPicture();
    void LoadFlyingPicture();
    void RepaintAll();
    const TNoxMonGroupItem* Troop() const;
    // The animation the actor plays: the setting's for kind 1, else its attack pose's
    // when that pose is a battle animation; null for none.
    TNoxAnimationItem* ActorAnimation() const;
    bool PoseIsAnimation() const;

    TNoxItemItem* FItem = nullptr;
    TNoxSelCBAPlayer FActors;
    int FActorIndex = -1;
    TNoxAnimation2Item* FSet = nullptr;
    TRowStore FStore{*this, "TFormSelCBA"};
    TCindralSheet FBattler, FWeapon, FFlying;
    int FCounter = 0;
    int FDuration = 40;
    int FTroop = 0;
    TCindralBoard FSceneBoard, FWeaponBoard, FFlyingBoard, FAnimationBoard;
};

} // namespace zev
