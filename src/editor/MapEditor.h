#pragma once
// TFormMapEditor: the map view window turned into the map editor. The paint box's
// presses, moves and releases go to the controller (TMapEditor), to its capture
// handlers while it holds the mouse grab; SelectArea's go to the selection's move.
// The two context menus show the controller's item states and click its commands;
// the keys of every control of the editor go to CMChildKey. The form paints the
// board and, over it, the selection's marching ants.
#include "editor/MapViewer.h"
#include "editor/core/MapEditor.h"

#include <array>
#include <memory>

class QAction;
class QKeyEvent;
class QMenu;

namespace zev {

class TFormEventHook;

class TFormMapEditor : public TFormMapViewer, private IMapEditorWindow {
    Q_OBJECT
public:
    explicit TFormMapEditor(QWidget* owner = nullptr);
    ~TFormMapEditor() override;

    TMapEditor& Editor() const { return static_cast<TMapEditor&>(View()); }

    QTimer* TriggerTimer = nullptr;
    QTimer* AnimateSelectionTimer = nullptr;
    QWidget* SelectArea = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    // The menus' actions by item (TEditorMenuItem order).
    std::array<QAction*, kEditorMenuItemCount> MenuActions{};

    void PaintBoxDblClick() { Editor().PaintBoxDblClick(); }
    void PaintBoxRightDblClick() { Editor().PaintBoxRightDblClick(); }
    void PaintBoxMouseMove(QMouseEvent* event);
    void PaintBoxMouseDown(QMouseEvent* event);
    void DummyPaintBoxMouseDown(QMouseEvent* event);
    void DummyPaintBoxMouseMove(QMouseEvent* event);
    void DummyPaintBoxMouseUp(QMouseEvent* event);
    void TriggerTimerTimer() { Editor().TriggerTimerTimer(); }
    void AnimateSelectionTimerTimer() { Editor().AnimateSelectionTimerTimer(); }
    void SelectAreaMouseDown(QMouseEvent* event);
    void SelectAreaMouseMove(QMouseEvent* event);
    void SelectAreaMouseUp(QMouseEvent* event);
    void PopupMenu1Popup();
    void PopupMenu2Popup();
    // The key rules for a key pressed in the editor; answers whether one acted.
    bool CMChildKey(const QKeyEvent* event);
    void PaintBoxPaint() override;

protected:
    bool PaintBoxMouseEvent(QMouseEvent* event) override;
    bool BackgroundMouseEvent(QMouseEvent*) override { return false; }
    void PaintBoxLeave() override { Editor().MouseLeave(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSelectArea(const TRect& bounds, bool visible) override;
    void InvalidateAnts(const TRect& rect) override;
    void PopupMenu(int menu) override;
    void UpdateNow() override;
    void ApplyMenuStates();
    // While the selection moves, SelectArea holds the mouse as the paint box does while
    // a tool paints: a move sent again after one dropped for a pending paint reaches
    // it wherever the pointer is by then.
    void HoldSelectArea(bool hold);

    // The key presses of this form and of all its controls, also those made later.
    std::unique_ptr<TFormEventHook> FChildKeys;
};

} // namespace zev
