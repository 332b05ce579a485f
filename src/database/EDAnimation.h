#pragma once
// The battle animation page: the animations' list, name, picture, scope, base line,
// the example target the cells are placed over and the grid option; the edit view of
// the current frame (cells placed, dragged, snapped, layered, copied and pasted), the
// strip of the picture's 25 patterns, the frame list, the timing rows and playback.
// Every edit ends in DataChanged, which marks the animation changed first, so that
// the next save writes it from its fields instead of its kept bytes.
#include "database/EntryListPage.h"
#include "database/core/AnimationEditRules.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/GR_Animation.h"

#include <QPoint>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace zev {

class TDashBox;
class TEntryRowList;
class TNoxAnimationItem;
class TOverEdit;
class TScrollFrame;

// The board the edit view's frame is composed on.
inline constexpr int kAnimBoardWidth = 320, kAnimBoardHeight = 240;
// A pattern's square in the strip.
inline constexpr int kAnimPatternSize = 96;

class TFormEDAnimation : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDAnimation(QWidget* owner = nullptr);
    ~TFormEDAnimation() override;

    TOverEdit* OverEdit1 = nullptr;
    TDashBox* DashBox1 = nullptr;  // the picture
    QComboBox* ComboBox1 = nullptr; // the example target
    QComboBox* ComboBox2 = nullptr; // the scope
    QComboBox* ComboBox3 = nullptr; // the base line
    QCheckBox* CheckBox1 = nullptr; // the grid
    TScrollFrame* AnimationArea = nullptr;
    TScrollFrame* PatternArea = nullptr;
    QListWidget* ListBox1 = nullptr; // the frames
    TDashBox* DashBox2 = nullptr;    // the frame count
    TEntryRowList* ListView1 = nullptr;
    QPushButton* Button1 = nullptr; // the frame tool
    QPushButton* Button2 = nullptr; // the tween
    QPushButton* Button3 = nullptr; // the bulk cell settings
    QPushButton* Button4 = nullptr; // copy the previous frame
    QPushButton* Button5 = nullptr; // playback
    QPushButton* Button6 = nullptr; // previous frame
    QPushButton* Button7 = nullptr; // next frame

    // The current animation, null when none.
    TNoxAnimationItem* Animation() const;
    // The current frame's index (the frame list's line), -1 for none.
    int FrameIndex() const { return FFrame; }

    // The edit view's origin (X0, Y0) and the animation's origin Oy, from the bars.
    int X0 = 0, Y0 = 0, OriginY = 0;
    // The example target's picture (the enemy of the system's AnimTarget).
    TCindralSheet Target;
    // The renderer, bound to the current animation.
    TNoxAnimationGraphic Graphic;

    // Marks the current animation changed, then the notification of the page protocol.
    void DataChanged() override;
    void UpdateView() override;
    // Sizes the view and the strip to their client areas, as the style draws them.
    void FormShow() override;
    // The origin of the view and of the animation from the bars and the target.
    void UpdateOrigin();
    // Binds the renderer, loads the target's picture and repaints.
    void LoadPictures();
    // Adds delta to Y of every cell of every frame of the current animation.
    void ShiftAllCellsY(int64_t delta);

    void DashBox1Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void CheckBox1Click();
    void ListBox1Click();
    void AnimationAreaPaint();
    void PatternAreaPaint();

protected:
    void AfterLoad() override;
    void PrepareCopy(TCatalogItem& record) override;

private:
    // The frame list: one line per frame, rebuilt only when the count differs.
    void FillFrameList();
    void ShowSettings();

    int FFrame = -1;
};

} // namespace zev
