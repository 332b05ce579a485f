#pragma once
// A vertical etched line between tool buttons: a shadow line at width div 2 - 1
// and a highlight line at width div 2, the full height.
#include <QWidget>

namespace zev {

class TSpeedDivider : public QWidget {
    Q_OBJECT
public:
    explicit TSpeedDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zev
