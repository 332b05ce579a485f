#pragma once
// A panel painted as an etched group box with its caption in the frame line: the
// container of almost every dialog's fields. The line runs at (TextHeight - 1)
// div 2, the caption starts at x 8 on an opaque background that interrupts it,
// and a disabled box shows the caption embossed.
#include <QFrame>

namespace zev {

class TFakeGroupBox : public QFrame {
    Q_OBJECT
public:
    explicit TFakeGroupBox(QWidget* parent = nullptr);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    QColor Color() const;
    // The row of the etched line's top pixel.
    int LineTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString FCaption;
};

} // namespace zev
