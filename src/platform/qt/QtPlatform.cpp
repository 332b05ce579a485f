#include "platform/qt/QtPlatform.h"

#include "platform/qt/ClassicLook.h"

namespace zev {

TQtPlatform::TQtPlatform(QApplication& app)
    : FOldPresenter(SetMessageBoxPresenter(&FPresenter)), FOldClipboard(SetClipboard(&FClipboard)),
      FOldCursor(SetCursorHook(&FCursor)) {
    ApplyClassicLook(app);
}

TQtPlatform::~TQtPlatform() {
    SetCursorHook(FOldCursor);
    SetClipboard(FOldClipboard);
    SetMessageBoxPresenter(FOldPresenter);
}

} // namespace zev
