#include "controls/SharedImages.h"

namespace zev {

namespace {
TImageListEx* gSharedImageList = nullptr;
}

TImageListEx* SharedImageList() { return gSharedImageList; }
void SetSharedImageList(TImageListEx* list) { gSharedImageList = list; }

} // namespace zev
