/*
 * Emits QAction's changed signal only when the image index really differs.
 */
#include "controls/Action.h"

namespace zev {

void TAction::SetImageIndex(int index) {
    if (index == FImageIndex) return;
    FImageIndex = index;
    Q_EMIT changed();
}

} // namespace zev
