#pragma once
// A paint area with its own horizontal and vertical scroll bars. The window sets
// each bar's range, page size and position in its own units (pixels of a picture,
// cells of a map); the frame only reports changes (OnChange) and the OnPaint
// handler draws the visible part from the positions.
#include <QAbstractScrollArea>
#include <QColor>

class QPainter;
class QScrollBar;

namespace zev {

class TScrollFrame;

enum class TScrollBarKind { Horizontal, Vertical };
enum class TBorderStyle { None, Single };

// The requests of a scroll-bar message, numbered as the system numbers them.
enum TScrollCode : int {
    scLineUp = 0,
    scLineDown = 1,
    scPageUp = 2,
    scPageDown = 3,
    scPosition = 4, // thumb released at a position
    scTrack = 5,    // thumb dragged to a position
    scTop = 6,
    scBottom = 7,
    scEndScroll = 8,
};

// One scroll bar of a frame. Writing Range, PageSize, Position or Visible stores
// the value and runs Update; Increment is only stored.
class TScrollFrameBar {
public:
    TScrollFrameBar(TScrollFrame& frame, TScrollBarKind kind) : FFrame(frame), FKind(kind) {}

    int Increment() const { return FIncrement; }
    void SetIncrement(int increment) { FIncrement = int16_t(increment); }
    int Range() const { return FRange; }
    void SetRange(int range);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int pageSize);
    int Position() const { return FPosition; }
    void SetPosition(int position);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);

    // Normalises the numbers (page and range not negative, position within
    // 0 .. Range - PageSize), then, once the frame has its window, shows them on
    // the frame's scroll bar and fires OnChange.
    void Update();

private:
    TScrollFrame& FFrame;
    TScrollBarKind FKind;
    int16_t FIncrement = 8;
    int FRange = 0;
    int FPageSize = 0;
    int FPosition = 0;
    bool FVisible = true;
};

class TScrollFrame : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TScrollFrame(QWidget* parent = nullptr);

    TScrollFrameBar& HorzScrollBar() { return FHorz; }
    TScrollFrameBar& VertScrollBar() { return FVert; }

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool ctl3D);
    // Scroll bars 16 pixels thick whatever the style's metrics.
    bool BarSizeFixed() const { return FBarSizeFixed; }
    void SetBarSizeFixed(bool fixed);
    // While on, the background is not erased before OnPaint.
    bool Opaque() const { return FOpaque; }
    void SetOpaque(bool opaque);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);

    // Adds dx and dy to the bars' positions, each through its bar (clamped, OnChange).
    void ScrollBy(int dx, int dy);

    // A scroll-bar message of one kind, handled as the bars' own: line and page
    // requests move by Increment or PageSize, scPosition and scTrack go to the
    // position carried, each written through the bar (clamped, OnChange); top,
    // bottom and the end of a scroll keep the position. OnChange then fires once
    // more. Middle-button scrolling drives the frame through this entry.
    void ScrollMessage(TScrollBarKind kind, int code, int position);

    // The painter of the paint in progress (inside OnPaint only).
    QPainter* Canvas() const { return FCanvas; }

    // The frame gets its window when first shown (or here); bars set before that
    // only normalise their numbers and fire nothing.
    bool HandleAllocated() const { return FHandleAllocated; }
    void HandleNeeded();

    QScrollBar* QtBar(TScrollBarKind kind) const;

Q_SIGNALS:
    void OnChange();
    void OnPaint();
    void OnResize();
    void OnDblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TScrollFrameBar;
    void ShowBar(TScrollBarKind kind, const TScrollFrameBar& bar);
    void BarAction(TScrollBarKind kind, int action);
    void CreateWnd();
    void ApplyLook();

    TScrollFrameBar FHorz{*this, TScrollBarKind::Horizontal};
    TScrollFrameBar FVert{*this, TScrollBarKind::Vertical};
    TBorderStyle FBorderStyle = TBorderStyle::Single;
    bool FCtl3D = true;
    bool FBarSizeFixed = false;
    bool FOpaque = false;
    bool FHandleAllocated = false;
    QColor FColor;
    QPainter* FCanvas = nullptr;
    QSize FLastSize; // the frame's size at its last resize
};

} // namespace zev
