#pragma once
// The program's shared image list (the menu and tool pictures by index). The
// program fills it at start; windows of any layer read it here, so the controls
// need not know where the pictures come from. Null until the program sets it.
class QAction;

namespace zev {

class TImageListEx;

TImageListEx* SharedImageList();
void SetSharedImageList(TImageListEx* list);

// The property through which a menu item names its picture of the shared list.
inline constexpr const char* kImageIndexProperty = "ImageIndex";
// Gives the action the picture its property names, when it has none yet and the
// shared list holds it. Menus call it when they open: a window made before the
// shared list still shows its pictures.
void TakeSharedPicture(QAction& action);

} // namespace zev
