#pragma once
// TFormMapPosSetter: the place picker's cell setter window, a map view whose paint
// box takes the presses and double clicks and shows the chosen cell's frame.
#include "editor/MapViewer.h"
#include "editor/core/MapPosSetter.h"

namespace zev {

class TFormMapPosSetter : public TFormMapViewer {
    Q_OBJECT
public:
    explicit TFormMapPosSetter(QWidget* owner = nullptr);

    TMapPosSetter& Setter() const { return static_cast<TMapPosSetter&>(View()); }

    // After the board was copied: the cell frame over it.
    void PaintBoxPaintFrame();

protected:
    bool PaintBoxMouseEvent(QMouseEvent* event) override;
};

} // namespace zev
