#pragma once
// Middle-button automatic scrolling of a scroll frame. A window starts it when the
// middle button goes down over its frame; from then on the frame scrolls towards
// the pointer's offset from the starting point, faster the farther the pointer
// is, until a button, a key, the wheel or a modifier ends it. A 7 x 7 marker at
// the origin holds the mouse and keyboard grab meanwhile; a 100 ms timer moves
// the frame through queued scroll messages.
#include "controls/ScrollFrame.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace zev {

class TWheelMaster;

// The marker at the origin: white with a black frame; its key, press, release
// and wheel events run the stop rules.
class TWheelMasterWindow : public QWidget {
    Q_OBJECT
public:
    explicit TWheelMasterWindow(TWheelMaster& master);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TWheelMaster& FMaster;
};

class TWheelMaster : public QObject {
    Q_OBJECT
public:
    explicit TWheelMaster(QObject* owner = nullptr);
    ~TWheelMaster() override;

    // Begins scrolling the frame at the pointer; nothing happens when the frame can
    // scroll in neither direction.
    void Start(TScrollFrame* frame);
    // The scroll timer is running.
    bool IsScrolling() const;
    // Ends scrolling: timer, grab, marker and cursor, then OnScrolled.
    void Stop();
    // One tick of the scroll timer (every 100 ms, the first at once).
    void TimerTick();

    TWheelMasterWindow* Marker() const { return FMarker; }
    QTimer* Timer() const { return FTimer; }
    TScrollFrame* Frame() const { return FFrame; }
    QPoint Origin() const { return FOrigin; }
    bool CanScrollHorz() const { return FCanScrollHorz; }
    bool CanScrollVert() const { return FCanScrollVert; }

    // The release of a button at a screen point: farther than 12 pixels from the
    // origin ends scrolling, nearer keeps it (a short middle click scrolls on).
    void ButtonReleased(QPoint screenPos);

    // The pointer's screen position, read through one replaceable function
    // (QCursor::pos by default). Answers the previous one; nullptr restores the default.
    using TPointerReader = QPoint (*)();
    static TPointerReader SetPointerReader(TPointerReader reader);
    static QPoint PointerPos();

Q_SIGNALS:
    void OnScrolled();

private:
    bool Probe(TScrollBarKind kind);
    void SetCursor(int id);

    QPointer<TWheelMasterWindow> FMarker;
    QTimer* FTimer = nullptr;
    QPointer<TScrollFrame> FFrame;
    QPoint FOrigin;
    bool FCursorSet = false; // our cursor is on the override stack, above the saved one
    bool FCanScrollHorz = false;
    bool FCanScrollVert = false;
};

} // namespace zev
