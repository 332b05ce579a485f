#pragma once
// A tab control without tabs, as the pickers use it: a framed panel with the look
// of a tab widget's pane that holds other controls.
#include <QWidget>

namespace zev {

class TTabControl : public QWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zev
