#pragma once
// The battle animation page: the animations' list, name, picture, scope, base line,
// the example target the cells are placed over and the grid option; the edit view of
// the current frame (cells placed, dragged, snapped, layered, copied and pasted), the
// strip of the picture's 25 patterns, the frame list, the timing rows and playback.
// Every edit ends in DataChanged, which marks the animation changed first, so that
// the next save writes it from its fields instead of its kept bytes.
// The class is defined in four files: EDAnimation.cpp (construction, loading, the
// settings, the whole-animation dialogs and the timing rows), EDAnimationEditView.cpp,
// EDAnimationMenus.cpp and EDAnimationPlayback.cpp.
#include "database/EntryListPage.h"
#include "database/core/AnimationEditRules.h"

#include "events/core/AnimationPreview.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/GR_Animation.h"

#include <QPoint>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QListWidget;
class QPushButton;

namespace zev {

class TDashBox;
class TEntryRowList;
class TFormEDAnimationCell;
class TFormEDAnimationFrameMax;
class TFormEDAnimationTiming;
class TMobileHint;
class TWheelMaster;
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
    TDashBox* DashBox1 = nullptr;   // the picture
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

    QMenu* CellPopupMenu = nullptr;
    QAction* Menu_CellSetting = nullptr;
    QAction* Menu_CellCut = nullptr;
    QAction* Menu_CellCopy = nullptr;
    QAction* Menu_CellPaste = nullptr;
    QAction* Menu_CellDelete = nullptr;
    QAction* Menu_CellRaise = nullptr;
    QAction* Menu_CellLower = nullptr;
    TMobileHint* MobileHint1 = nullptr;
    TWheelMaster* WheelMaster1 = nullptr;

    // The selected cell's slot (-1 for none), the selected pattern and the paste point
    // (relative to the origin).
    int SelectedCell = -1;
    int SelectedPattern = 0;
    TPoint PastePoint;

    QMenu* FrameListPopupMenu = nullptr;
    QAction* Menu_FrameCopy = nullptr;
    QAction* Menu_FramePaste = nullptr;
    QAction* Menu_FrameClear = nullptr;
    QAction* Menu_FrameCut = nullptr;
    QAction* Menu_FrameInsert = nullptr;
    QAction* Menu_FrameDelete = nullptr;
    // Playback's clock (tests install their own time and sleep).
    TAnimationClock PlaybackClock;
    // A test seam: runs after each playback step was shown, with its index.
    std::function<void(int)> PlaybackProbe;

    // The current animation, null when none.
    TNoxAnimationItem* Animation() const;
    // The current frame's index (the frame list's line), -1 for none.
    int FrameIndex() const { return FFrame; }
    // The current frame, null when none.
    TNoxAnimationPatternItem* Frame() const;
    bool Grid() const;
    bool Large() const;

    // The edit view's origin (X0, Y0) and the animation's origin Oy, from the bars.
    int X0 = 0, Y0 = 0, OriginY = 0;
    // The example target's picture (the enemy of the system's AnimTarget).
    TCindralSheet Target;
    // The renderer, bound to the current animation.
    TNoxAnimationGraphic Graphic;

    // Marks the current animation changed and shows the rows again (their rules follow
    // the scope and the frames the page's own handlers change), then the notification
    // of the page protocol.
    void DataChanged() override;
    void UpdateView() override;
    // Sizes the view and the strip to their client areas, as the style draws them.
    void FormShow() override;
    // The origin of the view and of the animation from the bars and the target.
    void UpdateOrigin();
    // Binds the renderer, loads the target's picture and repaints.
    void LoadPictures();

    void DashBox1Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void CheckBox1Click();
    void ListBox1Click();
    void AnimationAreaPaint();
    void PatternAreaPaint();

    // The edit view on its 320 x 240 board: the screen outline, the guides, the
    // dimmed target, the previous frame's outlines and the current frame's cells.
    void RenderEditView(TCindralBoard& board);
    // The strip of the 25 patterns, the selected one framed.
    void RenderPatternStrip(TCindralBoard& board);
    // The edit view as painted last; the strip as drawn last.
    const TCindralBoard& ViewBoard() const { return FViewBoard; }
    const TCindralBoard& StripBoard() const { return FStripBoard; }
    // Whether the view counts as focused for the selection's colour (a test seam too).
    bool ViewFocused() const;

    // The edit view's mouse and keys, at points of its client area.
    void AnimationAreaMouseDown(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers, QPoint screen);
    void AnimationAreaMouseMove(QPoint at, Qt::KeyboardModifiers modifiers);
    void AnimationAreaMouseUp(Qt::MouseButton button, QPoint at, QPoint screen);
    void AnimationAreaDblClick(QPoint at);
    // Any key in the view: the paste point becomes the visible centre.
    void AnimationAreaKeyDown();
    void PatternAreaMouseDown(Qt::MouseButton button, QPoint at);

    // The cell menu: its enabling, and its items.
    void CellPopupMenuPopup();
    void Menu_CellSettingClick();
    void Menu_CellCutClick();
    void Menu_CellCopyClick();
    void Menu_CellPasteClick();
    void Menu_CellDeleteClick();
    void Menu_CellRaiseClick();
    void Menu_CellLowerClick();
    // The frames: their menu, the buttons and the frame count.
    void FrameListPopupMenuPopup();
    void Menu_FrameCopyClick();
    void Menu_FramePasteClick();
    void Menu_FrameClearClick();
    void Menu_FrameCutClick();
    void Menu_FrameInsertClick();
    void Menu_FrameDeleteClick();
    void Button6Click();
    void Button7Click();
    void Button4Click();
    void DashBox2Click();
    // The whole-animation dialogs: frame tool, tween, bulk settings.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // Plays the animation in the view, synchronously; input given meanwhile is dropped.
    void Button5Click();
    // The timing rows: the edit of a row (the empty line: a new one).
    int EditTiming(int row);
    // The page's dialogs as its buttons and menus open them: owned by the window,
    // placed beside it and filled from the animation, not yet run; null where the
    // command has nothing to work on. NewAnimationDialog marks the animation changed
    // first, so its copy carries every field; it serves the frame tool, the tween and
    // the bulk dialogs.
    std::unique_ptr<TFormEDAnimationCell> NewCellDialog();
    std::unique_ptr<TFormEDAnimationFrameMax> NewFrameCountDialog();
    std::unique_ptr<TFormEDAnimationTiming> NewTimingDialog(int row);
    template <class TDialog>
    std::unique_ptr<TDialog> NewAnimationDialog();
    void FillTimingList();

    // The arrows: the selected cell, or with all every cell of the frame, by one step.
    void MoveCells(int dx, int dy, bool all);

protected:
    void AfterLoad() override;
    void PrepareCopy(TCatalogItem& record) override;

private:
    // The frame list: one line per frame, rebuilt only when the count differs.
    void FillFrameList();
    void ShowSettings();
    void BuildCellMenu();
    void BuildFrameMenu();
    void SelectFrame(int index);
    // Runs a whole-animation dialog on a copy taken after marking the animation; OK
    // puts the copy over the animation.
    template <class TDialog>
    void RunAnimationDialog();
    // A point of the view relative to the animation's origin.
    TPoint Relative(QPoint at) const { return {at.x() - X0, at.y() - OriginY}; }
    void RepaintView();
    bool eventFilter(QObject* watched, QEvent* event) override;

    int FFrame = -1;
    TCindralBoard FViewBoard, FStripBoard;
    TCindralSheet FLabels;            // the slot labels: normal, selected, previous frame
    TNoxAnimationPatternItem FBackup; // the frame's cells at the last press
    bool FPressed = false;            // a press on the view is in progress
    bool FDragging = false;           // ... of the left button
    bool FPlaying = false;            // a playback step is being shown
    TPoint FStored;                   // the drag's stored point, relative to the origin
    QPoint FHintAt;                   // where the hint shows (screen)
};

} // namespace zev
