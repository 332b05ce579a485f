#pragma once
// Small helpers of the control tests.
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zevtest {

// Holds Shift down on a widget for its lifetime, through real key events, so that
// the application's modifier state says Shift.
class TShiftHeld {
public:
    explicit TShiftHeld(QWidget* widget) : FWidget(widget) {
        QTest::keyPress(widget, Qt::Key_Shift, Qt::ShiftModifier);
    }
    ~TShiftHeld() { QTest::keyRelease(FWidget, Qt::Key_Shift, Qt::NoModifier); }
    TShiftHeld(const TShiftHeld&) = delete;
    TShiftHeld& operator=(const TShiftHeld&) = delete;

private:
    QWidget* FWidget;
};

// QTest's release of a modifier leaves the application's modifier state set; a
// plain release puts it back to none.
inline void ReleaseModifiers(QWidget* widget) { QTest::keyRelease(widget, Qt::Key_Shift, Qt::NoModifier); }

// Shows a top-level widget and makes it the active window, so that focus and
// keys reach its controls.
inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// The colour of a pixel of a widget as painted now.
inline QColor PixelOf(QWidget& widget, QPoint at) { return widget.grab().toImage().pixelColor(at); }

} // namespace zevtest
