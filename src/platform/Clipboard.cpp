/*
 * Holds a pointer to the clipboard in force; an installed one is not owned and must outlive its
 * use.
 */
#include "platform/Clipboard.h"

namespace zev {

namespace {
TMemoryClipboard gDefault;
IClipboard* gCurrent = &gDefault;
} // namespace

IClipboard& Clipboard() { return *gCurrent; }

IClipboard* SetClipboard(IClipboard* clipboard) {
    IClipboard* old = gCurrent;
    gCurrent = clipboard ? clipboard : &gDefault;
    return old;
}

} // namespace zev
