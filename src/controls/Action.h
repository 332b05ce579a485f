#pragma once
// An action of the editor's action lists: a QAction that also names the picture
// of the shared image list its tool buttons show.
#include <QAction>

namespace zev {

class TAction : public QAction {
    Q_OBJECT
public:
    explicit TAction(QObject* parent = nullptr) : QAction(parent) {}
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);

private:
    int FImageIndex = -1;
};

} // namespace zev
