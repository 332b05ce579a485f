#pragma once
// TFormMapEditor: the map view window turned into the map editor. The paint box's
// presses, moves and releases go to the controller (TMapEditor), to its capture
// handlers while it holds the mouse grab.
#include "editor/MapViewer.h"
#include "editor/core/MapEditor.h"

namespace zev {

class TFormMapEditor : public TFormMapViewer {
    Q_OBJECT
public:
    explicit TFormMapEditor(QWidget* owner = nullptr);
    ~TFormMapEditor() override;

    TMapEditor& Editor() const { return static_cast<TMapEditor&>(View()); }

    QTimer* TriggerTimer = nullptr;

    void PaintBoxDblClick() { Editor().PaintBoxDblClick(); }
    void PaintBoxRightDblClick() { Editor().PaintBoxRightDblClick(); }
    void PaintBoxMouseMove(QMouseEvent* event);
    void PaintBoxMouseDown(QMouseEvent* event);
    void DummyPaintBoxMouseDown(QMouseEvent* event);
    void DummyPaintBoxMouseMove(QMouseEvent* event);
    void DummyPaintBoxMouseUp(QMouseEvent* event);
    void TriggerTimerTimer() { Editor().TriggerTimerTimer(); }

protected:
    bool PaintBoxMouseEvent(QMouseEvent* event) override;
    bool BackgroundMouseEvent(QMouseEvent*) override { return false; }
    void PaintBoxLeave() override { Editor().MouseLeave(); }
};

} // namespace zev
