#pragma once
// A hint window that the program shows at a point of its choice with a text of
// its choice (next to the pointer while it moves over a timeline, say). It
// disappears when the program hides it, when the application loses the
// activation, and when the component is destroyed.
#include <QFont>
#include <QLabel>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace zev {

// The window: a tool tip in the info colours.
class TMobileHintWindow : public QLabel {
    Q_OBJECT
public:
    TMobileHintWindow();
    // The window's own measure of a text for a maximum width, at (0, 0).
    QRect CalcHintRect(int maxWidth, const QString& text) const;
};

class TMobileHint : public QObject {
    Q_OBJECT
public:
    explicit TMobileHint(QObject* owner = nullptr);
    ~TMobileHint() override;

    // The hint window's font; writing copies the given font.
    QFont Font() const;
    void SetFont(const QFont& font);

    // Shows the text below the screen point: the corner is the point moved down by
    // the current cursor's margin (CursorMargin), the size the text's own measure
    // for the screen's width. The first time, the application's deactivation is
    // taken over (after the handlers connected before).
    void ShowHint(QPoint pos, const QString& text);
    // Gives the deactivation back, hides the window and releases any mouse grab.
    void HideHint();

    bool DeactivationTakenOver() const { return bool(FDeactivate); }
    TMobileHintWindow* HintWindow() const { return FWindow; }

Q_SIGNALS:
    // The application was deactivated while the hint had the deactivation (the hint
    // is hidden by then).
    void OnDeactivate();

private:
    void ApplicationStateChanged(Qt::ApplicationState state);
    QPointer<TMobileHintWindow> FWindow;
    QMetaObject::Connection FDeactivate;
};

// The cursor the pointer shows now: the application's override cursor, else the
// cursor of the widget under the pointer, else the arrow.
QCursor CurrentCursor();

} // namespace zev
