#pragma once
// Process-wide application state: the application object's Tag and title.
// The main window sets the Tag to kEditorModeTag; typed look-ups, file readers and
// renderers change their behaviour while it is set.
#include <string>

namespace zev {

constexpr int kEditorModeTag = 666;

int ApplicationTag();
void SetApplicationTag(int tag);
inline bool IsEditorMode() { return ApplicationTag() == kEditorModeTag; }

// The application title (UTF-8): the caption of every message box.
const std::string& ApplicationTitle();
void SetApplicationTitle(const std::string& title);

} // namespace zev
