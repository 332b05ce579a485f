#pragma once
// The gallery's previews of the renderers: a battle-animation frame and the
// battle-window preview, each drawn on a board and shown in a paint box.
#include <QPoint>

class QWidget;

namespace zev {

// Adds the group of the two previews (504 x 266) to the form at the position.
void AddGalleryPreviews(QWidget& form, QPoint at);

} // namespace zev
