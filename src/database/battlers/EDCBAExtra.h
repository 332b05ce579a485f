#pragma once
// "扩张图" of the battler animation page: one pose at a time, chosen in the list of the
// set's 32 poses, with its kind ("一般", the picture row; "战斗扩张", a battle animation)
// and its animation. The picture preview draws the pose's frames while the kind is the
// picture row; the animation preview plays the animation on its 33 ms clock from frame
// 0, with a pause of 5 to 20 frame times between runs. The kind and the animation are
// rows over the shown pose.
#include "database/battlers/EDCBA.h"

#include "controls/RowStore.h"
#include "events/core/AnimationPreview.h"

class QComboBox;
class QListWidget;
class QRadioButton;

namespace zev {

class TFormEDCBAExtra : public TFormEDCBASubPage {
    Q_OBJECT
public:
    static constexpr int kPreviewWidth = 320, kPreviewHeight = 240;

    explicit TFormEDCBAExtra(QWidget* owner = nullptr);

    QListWidget* ListBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    TOpaquePaintBox* PaintBox1 = nullptr;
    TOpaquePaintBox* PaintBox2 = nullptr;
    QTimer* AnimationTimer = nullptr; // 33 ms, running while the pose's animation exists

    TCindralSheet Strip;
    TBattleAnimationPreview Preview;
    // The two previews as drawn last, and whether each still draws.
    TCindralBoard PictureBoard, AnimationBoard;
    TPaintGuard PictureGuard, AnimationGuard;

    // The pose shown (0-based).
    int Pose() const;

    void PageShown() override;
    void Repaint() override;
    void ListBox1Click();
    // After the kind or the animation was chosen: the change is reported and the pose
    // shown again.
    void PoseEdited();
    void AnimationTimerTimer();

private:
    TNoxBattleMyCharacterItem* CurrentPose() const;
    void DrawPicture();
    void DrawAnimation();

    TRowStore FStore{*this, "TFormEDCBAExtra"};
};

} // namespace zev
