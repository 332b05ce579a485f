#include "platform/qt/QtPlatform.h"

#include "platform/MessageBoxScript.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace zev {

TQtPlatform::TQtPlatform(QApplication& app)
    // A started program whose boxes a test answers takes them from the answer file.
    : FOldPresenter(
          SetMessageBoxPresenter(MessageBoxScriptFromEnvironment() ? MessageBoxScriptFromEnvironment() : &FPresenter)),
      FOldClipboard(SetClipboard(&FClipboard)), FOldCursor(SetCursorHook(&FCursor)) {
    ApplyClassicLook(app);
    FQtTexts = LoadQtTranslations();
}

TQtPlatform::~TQtPlatform() {
    if (FQtTexts) {
        QCoreApplication::removeTranslator(FQtTexts);
        delete FQtTexts;
    }
    SetCursorHook(FOldCursor);
    SetClipboard(FOldClipboard);
    SetMessageBoxPresenter(FOldPresenter);
}

} // namespace zev
