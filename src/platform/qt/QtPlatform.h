#pragma once
// Puts the Qt half of the platform layer in force for a windowed program: the
// classic look and font, Qt's own texts in Chinese, and the Qt message boxes,
// clipboard and busy cursor behind the platform ports. Created once, after the
// application object, by the editor's start-up and by the installer.
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtCursorHook.h"
#include "platform/qt/QtMessageBox.h"

class QApplication;
class QTranslator;

namespace zev {

class TQtPlatform {
public:
    explicit TQtPlatform(QApplication& app);
    ~TQtPlatform();
    TQtPlatform(const TQtPlatform&) = delete;
    TQtPlatform& operator=(const TQtPlatform&) = delete;

private:
    TQtMessageBoxPresenter FPresenter;
    TQtClipboard FClipboard;
    TQtCursorHook FCursor;
    IMessageBoxPresenter* FOldPresenter = nullptr;
    IClipboard* FOldClipboard = nullptr;
    ICursorHook* FOldCursor = nullptr;
    QTranslator* FQtTexts = nullptr;
};

} // namespace zev
