#include "platform/qt/QtPlatform.h"

#include "platform/MessageBoxScript.h"
#include "platform/qt/ClassicLook.h"

namespace zev {

TQtPlatform::TQtPlatform(QApplication& app)
    // A started program whose boxes a test answers takes them from the answer file.
    : FOldPresenter(
          SetMessageBoxPresenter(MessageBoxScriptFromEnvironment() ? MessageBoxScriptFromEnvironment() : &FPresenter)),
      FOldClipboard(SetClipboard(&FClipboard)), FOldCursor(SetCursorHook(&FCursor)) {
    ApplyClassicLook(app);
}

TQtPlatform::~TQtPlatform() {
    SetCursorHook(FOldCursor);
    SetClipboard(FOldClipboard);
    SetMessageBoxPresenter(FOldPresenter);
}

} // namespace zev
