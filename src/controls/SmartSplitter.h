#pragma once
// A splitter bar that keeps its neighbouring pane at a percentage of the free
// space. The neighbour is the parent's first control just outside the splitter on
// its aligned side; the available size is the parent's client size less every
// control aligned on that axis (visible or not), plus the neighbour. Dragging
// sets the neighbour's size within MinSize .. available - MinSize and the
// percentage; when the owner form is resized (after its own handling), the pane
// keeps its share with AutoResize, else its pixel size (clamped).
#include "controls/AlignLayout.h"

#include <QPointer>
#include <QWidget>

namespace zev {

// The neighbour's size for a percentage of the available size: the nearest
// integer (halves to even), at most available - minSize, at least minSize.
int SplitterApplySize(int available, double percentage, int minSize);

struct TSplitterDrag {
    int Size;
    double Percentage;
};
// A drag that makes the neighbour's size `size + delta`: the size limited to
// available - minSize, then at least minSize; the percentage of the available
// size (kept as it was when nothing is available).
TSplitterDrag SplitterDragSize(int size, int delta, int available, int minSize, double percentage);

class TFormNoxBase;

class TSmartSplitter : public QWidget {
    Q_OBJECT
public:
    explicit TSmartSplitter(QWidget* parent = nullptr);

    TAlign Align() const { return AlignOf(this); }
    void SetAlign(TAlign align);
    bool AutoResize() const { return FAutoResize; }
    void SetAutoResize(bool autoResize) { FAutoResize = autoResize; }
    int MinSize() const { return FMinSize; }
    void SetMinSize(int minSize) { FMinSize = std::max(minSize, 0); }
    double Percentage() const { return FPercentage; }
    void SetPercentage(double percentage) { FPercentage = percentage; }

    QWidget* Neighbour() const;
    int AvailableSize() const;
    // Sizes the neighbour by the percentage.
    void ApplyPercentage();
    // Moves by (dx, dy) as a drag does.
    void MoveBy(int dx, int dy);
    // The owner form was resized.
    void FormResized();

Q_SIGNALS:
    void OnMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ConnectForm();
    bool Vertical() const; // top or bottom: sizes heights
    void SetNeighbourSize(QWidget* neighbour, int size);
    bool FAutoResize = true;
    int FMinSize = 30;
    double FPercentage = 50;
    QPoint FPress;
    bool FPressed = false;
    QPointer<TFormNoxBase> FForm;
};

} // namespace zev
