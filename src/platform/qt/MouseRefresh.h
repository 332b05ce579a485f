#pragma once
// The windowed program's RefreshMouseCursor: a mouse move at the pointer's present
// position, with the present buttons and modifiers, sent to the widget that holds
// the mouse grab, else to the widget under the pointer.
namespace zev {

void RepostMouseMove();

} // namespace zev
