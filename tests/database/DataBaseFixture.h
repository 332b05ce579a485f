#pragma once
// A project folder holding a database saved by the model (five attributes with
// distinct names, the editor's own edition), the project folder set and the
// current directory there, the editor mode, a fresh clipboard, message-box
// responder, help recorder and remembered window state. The window is opened as
// the main window opens it, through RunDataBaseWindow, with a scripted modal run.
#include "database/DataBase.h"
#include "database/DataBaseMemory.h"

#include "platform_qt/support/QtTestSupport.h"
#include "support/TestSupport.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Attrib.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <filesystem>

namespace zevtest {

class TDataBaseFixture : public ::testing::Test {
protected:
    TDataBaseFixture();
    ~TDataBaseFixture() override;

    zev::TScopedEditorMode EditorMode;
    TTempFolder Project;
    zev::TScopedGlobalDataBase DataBase;
    zev::TScopedMemoryClipboard Board;
    zev::TMessageBoxResponder Boxes;
    THelpRecorder Help;
    QWidget Owner;
    std::filesystem::path OldDir;

    zev::TNoxDataBase& Db() { return DataBase.DataBase(); }
    zev::TNoxAttribItem& Attrib(int id) { return *zev::DBAttrib().GetById(id); }
    // The database file's bytes.
    Bytes SavedFile() const;
    // Writes the database into the project as it stands.
    void Save();
    // Runs the window modally; step works it and answers its result.
    void Run(const std::function<int(zev::TFormDataBase&)>& step);
    // Deletes the released pages.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Chooses a combo box line as the user does: the line shows, then the box reports
// the choice.
inline void Choose(QComboBox* box, int line) {
    box->setCurrentIndex(line);
    Q_EMIT box->activated(line);
}
inline void Choose(QComboBox& box, int line) { Choose(&box, line); }

// An 8-bit picture whose pixels hold fill(x, y), with a palette of distinct colours.
template <class F>
void SavePicture(const std::filesystem::path& file, int width, int height, F fill) {
    std::filesystem::create_directories(file.parent_path());
    zev::TBitmap bitmap(width, height, zev::TPixelFormat::pf8bit);
    bitmap.Palette.resize(256);
    for (int i = 0; i < 256; ++i) bitmap.Palette[size_t(i)] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3), 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = fill(x, y);
    zev::SaveGraphicFile(bitmap, file.string());
}

} // namespace zevtest
