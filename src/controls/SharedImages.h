#pragma once
// The program's shared image list (the menu and tool pictures by index). The
// program fills it at start; windows of any layer read it here, so the controls
// need not know where the pictures come from. Null until the program sets it.
namespace zev {

class TImageListEx;

TImageListEx* SharedImageList();
void SetSharedImageList(TImageListEx* list);

} // namespace zev
