#pragma once
// A project folder holding a database saved by the model (five attributes with
// distinct names, the editor's own edition), the project folder set and the
// current directory there, the editor mode, a fresh clipboard, message-box
// responder, help recorder and remembered window state. The window is opened as
// the main window opens it, through RunDataBaseWindow, with a scripted modal run.
#include "database/DataBase.h"
#include "database/DataBaseMemory.h"

#include "controls/DataMaxChg.h"
#include "controls/DataMultiCopy.h"
#include "controls/DialEdits.h"

#include "platform_qt/support/QtTestSupport.h"
#include "support/TestSupport.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/CindralSheet.h"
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
    // Runs the window on the page it opens at, which must be of class P; step works the
    // page, and the run answers result.
    template <class P>
    void RunPage(const std::function<void(zev::TFormDataBase&, P&)>& step, int result = zev::mrCancel) {
        Run([&](zev::TFormDataBase& w) {
            auto* page = dynamic_cast<P*>(w.Page());
            EXPECT_NE(page, nullptr);
            if (page) step(w, *page);
            return result;
        });
    }
    // Selects a line of a page's or dialog's entry list as a click on it does.
    template <class P>
    static void Select(P& page, int row) {
        page.DataList->setCurrentRow(row);
        page.DataListClick();
    }
    // The table size dialog's step: the new size, then OK.
    static auto NewTableSize(int size) {
        return [size](zev::TFormDataMaxChange& d) {
            d.DialEdit1->SetValue(size);
            d.ButtonOkClick();
            return int(zev::mrOk);
        };
    }
    // Copies count entries from line `from` through the entry list menu's multi-copy
    // dialog.
    template <class P>
    static void MultiCopy(P& page, int from, int count) {
        TModalScript script;
        script.Then<zev::TFormDataMultiCopy>([count](zev::TFormDataMultiCopy& d) {
            d.DialEdit1->SetValue(count);
            d.ButtonOkClick();
            return int(zev::mrOk);
        });
        Select(page, from);
        page.DataListPopupMenuPopup();
        page.Menu_DataMultiCopy->trigger();
    }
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

// The bytes a table or record writes to its stream.
template <class T>
zev::TBytes StreamBytes(const T& object) {
    zev::TMemoryStream s;
    object.SaveToStream(s);
    return s.Bytes();
}

// Writes the picture to the file, making its folder first.
void SaveBitmap(const zev::TBitmap& bitmap, const std::filesystem::path& file);

// An 8-bit picture whose pixels hold fill(x, y), with a palette of distinct colours.
template <class F>
void SavePicture(const std::filesystem::path& file, int width, int height, F fill) {
    zev::TBitmap bitmap(width, height, zev::TPixelFormat::pf8bit);
    bitmap.Palette.resize(256);
    for (int i = 0; i < 256; ++i) bitmap.Palette[size_t(i)] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3), 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = fill(x, y);
    SaveBitmap(bitmap, file);
}

// A picture of one colour (palette index 1) with index 0, `background`, in a border of
// `margin` pixels; the other palette entries are black.
void WritePicture(const std::filesystem::path& file, int width, int height, zev::TPaletteEntry colour, int margin = 0,
                  zev::TPaletteEntry background = {});

// A battle dialog's backdrop button (clicked by click, a picker answering "Sky" in
// folder) writes only the backdrop's name into the system record: its bytes move in
// that name alone, and the preview terrain (field 98) stays.
void ExpectTheBackdropButtonWritesOnlyTheName(const std::filesystem::path& folder, const std::function<void()>& click);

// The 16-bit colour a board shows for a palette colour.
inline uint16_t Rgb(zev::TPaletteEntry c) { return zev::Rgb565(c.Red >> 3, c.Green >> 2, c.Blue >> 3); }

} // namespace zevtest
