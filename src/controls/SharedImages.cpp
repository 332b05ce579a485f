/*
 * Keeps one pointer to the image list for the whole program and fills in an action's icon from it
 * on request.
 */
#include "controls/SharedImages.h"

#include "controls/ImageListEx.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

namespace zev {

namespace {
// Not owned here: whoever sets it keeps the list alive or sets null first.
TImageListEx* gSharedImageList = nullptr;
}

TImageListEx* SharedImageList() { return gSharedImageList; }
void SetSharedImageList(TImageListEx* list) { gSharedImageList = list; }

void TakeSharedPicture(QAction& action) {
    const QVariant index = action.property(kImageIndexProperty);
    const TImageListEx* images = SharedImageList();
    if (!index.isValid() || !action.icon().isNull() || !images) return;
    const int image = index.toInt();
    if (image >= 0 && image < images->Count()) action.setIcon(QIcon(QPixmap::fromImage(images->Image(image))));
}

} // namespace zev
