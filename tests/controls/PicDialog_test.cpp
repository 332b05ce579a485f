// The centred file dialogs and the picture dialog: filters, fixed sizes, centring,
// the overwrite question, the preview's fit, label and picture.
#include "ControlTestUtil.h"
#include "ZEV_RT/CindralSheet.h"
#include "controls/BitmapImage.h"
#include "controls/OpaquePaint.h"
#include "controls/PicDialog.h"
#include "controls/PictureFit.h"
#include "platform/MessageBox.h"
#include "platform/qt/ClassicLook.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

// --- the preview's fit -----------------------------------------------------------------------

TEST(PictureFit, PreviewPlacesInTheBox) {
    // Want holds left, top, width and height. A picture larger than the box on either side is
    // scaled by its tighter side and put at the origin, while one that fits keeps its size and is
    // centred with halves dropped: 100 x 50 gives (153 - 100) / 2 = 26 and (141 - 50) / 2 = 45. A
    // picture without width or height gets an empty place, so no ratio is formed from a zero side.
    struct {
        int W, H;
        TPicturePlace Want;
    } cases[] = {
        {640, 480, {0, 0, 153, 115}}, // 480 x 153 / 640 = 114.75
        {100, 50, {26, 45, 100, 50}}, // fits: centred at its own size
        {100, 1000, {0, 0, 14, 141}}, // 100 x 141 / 1000 = 14.1
        {200, 190, {0, 0, 148, 141}}, // wider than high yet relatively taller than the box
        {153, 141, {0, 0, 153, 141}}, {154, 141, {0, 0, 153, 140}}, // 141 x 153 / 154 = 140.08
        {306, 141, {0, 0, 153, 71}},                                // 70.5: the half goes up
        {153, 142, {0, 0, 152, 141}},                               // 153 x 141 / 142 = 151.9
        {1, 1, {76, 70, 1, 1}},       {0, 10, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
        // 153 x 141 is the size of the dialog's PaintBox, so these places can be compared directly
        // with the pixels that PictureDialogTest probes.
        EXPECT_EQ(FitPreview(c.W, c.H, 153, 141), c.Want);
    }
}

// The rounding decides the last row or column of a scaled preview: 141 x 153 / 306 must give 71
// rows, where truncation would give 70.
TEST(PictureFit, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDiv(141, 153, 306), 71); // 70.5
    EXPECT_EQ(MulDiv(-141, 153, 306), -71);
    EXPECT_EQ(MulDiv(5, 1, 4), 1);                   // 1.25
    EXPECT_EQ(MulDiv(7, 1, 4), 2);                   // 1.75
    EXPECT_EQ(MulDiv(2000000000, 3, 4), 1500000000); // no 32-bit overflow in between
    // A zero divisor answers -1 instead of dividing, so a caller cannot tell it from a true
    // quotient of -1.
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

// --- pictures as images ---------------------------------------------------------------------

TEST(BitmapImage, IndexedAndTrueColourPictures) {
    // The test sets two pixels and relies on the others being zero in a new bitmap. With two
    // palette entries the valid indices are 0 and 1.
    TBitmap indexed(3, 2, TPixelFormat::pf8bit);
    indexed.Palette.resize(2);
    indexed.Palette[1] = {200, 100, 50, 0};
    indexed.ScanLine(0)[1] = 1;
    indexed.ScanLine(1)[2] = 7; // an index the palette lacks: black
    QImage image = BitmapToImage(indexed);
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(200, 100, 50));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(2, 1), QColor(0, 0, 0));

    TBitmap four(3, 1, TPixelFormat::pf4bit);
    four.Palette.resize(16);
    four.Palette[5] = {1, 2, 3, 0};
    // The high four bits are the left pixel: 0x05 splits into 0 for pixel 0 and 5 for pixel 1. The
    // reverse order would swap the two colours checked below.
    four.ScanLine(0)[0] = 0x05; // pixel 0 index 0, pixel 1 index 5
    image = BitmapToImage(four);
    EXPECT_EQ(image.pixelColor(1, 0), QColor(1, 2, 3));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));

    for (TPixelFormat pf : {TPixelFormat::pf24bit, TPixelFormat::pf32bit}) {
        TBitmap bgr(2, 1, pf);
        // Bytes per pixel. Offsets from step reach pixel 1, which also proves that the conversion
        // advances by the right stride; pixel 0 stays zero and must come out black.
        const int step = pf == TPixelFormat::pf24bit ? 3 : 4;
        uint8_t* row = bgr.ScanLine(0);
        row[step + 0] = 10; // blue
        row[step + 1] = 20; // green
        row[step + 2] = 30; // red
        image = BitmapToImage(bgr);
        EXPECT_EQ(image.pixelColor(1, 0), QColor(30, 20, 10));
        EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
    }
    // A bitmap without dimensions becomes a null image, which callers can test with isNull().
    EXPECT_TRUE(BitmapToImage(TBitmap()).isNull());
}

// --- the dialogs ------------------------------------------------------------------------------

QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Puts the current directory back (a confirmed file dialog changes it).
class TKeepCurrentDir {
public:
    // The directory is read at construction, so the object has to exist before the dialog run that
    // changes it.
    TKeepCurrentDir() : FOld(QDir::currentPath()) {}
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    ~TKeepCurrentDir() { QDir::setCurrent(FOld); }
    // Not copyable, since a copy would set the directory a second time when it goes out of scope.
    TKeepCurrentDir(const TKeepCurrentDir&) = delete;
    TKeepCurrentDir& operator=(const TKeepCurrentDir&) = delete;
    const QString& Old() const { return FOld; }

private:
    QString FOld;
};

// An 8-bit picture of one colour.
void WritePicture(const std::filesystem::path& path, int w, int h, TPaletteEntry colour) {
    TBitmap bitmap(w, h, TPixelFormat::pf8bit);
    // Entry 1 alone gets the colour; the remaining entries keep the default, so a pixel read with
    // a wrong index shows up as a different colour.
    bitmap.Palette.assign(256, TPaletteEntry{});
    bitmap.Palette[1] = colour;
    for (int y = 0; y < h; ++y) std::fill_n(bitmap.ScanLine(y), w, uint8_t(1));
    SaveGraphicFile(bitmap, path.string());
}

TEST(FileDialogs, FiltersShowTheirTextAsWritten) {
    // Each text|patterns pair becomes one Qt filter: the patterns are appended in a second pair of
    // parentheses, with semicolons turned into spaces. The blank after a separator is kept, and
    // the closing bar adds no empty filter.
    const QStringList filters = TCenterOpenDialog::NameFiltersOf(
        QStringLiteral("MIDI 文件 (*.mid)|*.mid| WAVE 文件 (*.wav)|*.wav| MP3 文件 (*.mp3)|*.mp3|"));
    EXPECT_EQ(filters,
              (QStringList{QStringLiteral("MIDI 文件 (*.mid) (*.mid)"), QStringLiteral(" WAVE 文件 (*.wav) (*.wav)"),
                           QStringLiteral(" MP3 文件 (*.mp3) (*.mp3)")}));
    EXPECT_EQ(TCenterOpenDialog::NameFiltersOf(QStringLiteral("图像文件 (*.bmp;*.png)|*.bmp;*.png")),
              QStringList{QStringLiteral("图像文件 (*.bmp;*.png) (*.bmp *.png)")});
    EXPECT_TRUE(TCenterOpenDialog::NameFiltersOf(QString()).isEmpty());

    TCenterOpenDialog dialog;
    dialog.Filter = QStringLiteral("图像文件 (*.bmp;*.png;*.xyz)|*.bmp;*.png;*.xyz|BMP 文件 (*.bmp)|*.bmp|");
    // FilterIndex counts from 1 while the combo box counts from 0, so 2 here must appear as
    // currentIndex 1 below.
    dialog.FilterIndex = 2;
    zevtest::TModalScript script;
    // The handler runs while Execute() is in its modal run, and the value it returns ends that
    // run: Rejected makes Execute() answer false.
    script.Then<TCenterOpenDialog>([](TCenterOpenDialog& d) {
        auto* combo = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        EXPECT_NE(combo, nullptr);
        // EXPECT_NE records a failure but carries on, and ASSERT cannot be used in a lambda that
        // returns a value, so the pointer is checked again before use.
        if (combo) {
            EXPECT_EQ(combo->itemText(0), QStringLiteral("图像文件 (*.bmp;*.png;*.xyz)"));
            EXPECT_EQ(combo->currentIndex(), 1);
        }
        // The combo box looked up above exists only in Qt's own widget dialog; a native dialog
        // would have no such child.
        EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FilterIndex, 2);
}

TEST(FileDialogs, PictureDialogStartsWithThePictureFormats) {
    EXPECT_EQ(TOpenPictureDialogEx().Filter,
              QStringLiteral("All (*.bmp;*.png;*.xyz)|*.bmp;*.png;*.xyz|Bitmaps (*.bmp)|*.bmp|"
                             "Portable Network Graphics (*.png)|*.png|Original Graphics Format (*.xyz)|*.xyz|"));
    // The plain dialog starts without filters, so the list above belongs to the picture dialog
    // alone.
    EXPECT_TRUE(TCenterOpenDialog().Filter.isEmpty());
}

TEST(FileDialogs, SizesAreFixedAndThePreviewPartsHaveTheirBounds) {
    TCenterOpenDialog open;
    TCenterSaveDialog save;
    TOpenPictureDialogEx picture;
    for (QDialog* d : {static_cast<QDialog*>(&open), static_cast<QDialog*>(&save), static_cast<QDialog*>(&picture)}) {
        // Equal minimum and maximum sizes are how Qt expresses a fixed size.
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        EXPECT_FALSE(d->isSizeGripEnabled());
    }
    EXPECT_EQ(open.size(), TCenterOpenDialog::StandardSize());
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    // The extra width is the panel's, and the parts add up inwards: 6 + 157 + 6 = 169 across the
    // panel, 2 + 153 + 2 = 157 across the frame, 2 + 141 + 2 = 145 down it. The label ends at 6 +
    // 23 = 29, where the frame begins. Changing one number means changing its neighbours.
    EXPECT_EQ(picture.width(), open.width() + 169);
    EXPECT_EQ(zevtest::Find<QFrame>(picture, "PicturePanel")->geometry(), QRect(open.width(), 4, 169, 200));
    EXPECT_EQ(zevtest::Find<QLabel>(picture, "PictureLabel")->geometry(), QRect(6, 6, 157, 23));
    EXPECT_EQ(zevtest::Find<QFrame>(picture, "PaintPanel")->geometry(), QRect(6, 29, 157, 145));
    EXPECT_EQ(zevtest::Find<TOpaquePaintBox>(picture, "PaintBox")->geometry(), QRect(2, 2, 153, 141));
    // The standard controls fill their area and leave the panel its room.
    picture.layout()->activate();
    int right = 0;
    // Direct children only, because their geometry is in the dialog's own coordinates; deeper
    // widgets are placed relative to their parents.
    for (QWidget* child : picture.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The dialog has not been shown, so isVisible() would be false for every child.
        // isVisibleTo() tells whether a child would appear along with the dialog.
        if (child == picture.PicturePanel || !child->isVisibleTo(&picture)) continue;
        EXPECT_LE(child->geometry().right(), open.width()) << child->objectName().toStdString();
        right = std::max(right, child->geometry().right());
    }
    // The loop checks just an upper bound, which narrow controls or none at all would also meet.
    // This lower bound demands that the controls really reach the panel.
    EXPECT_GT(right, open.width() - 20);
}

TEST(FileDialogs, CentredOverTheOwnerThenKeptOnTheScreen) {
    TScreenMetrics screen;
    screen.WorkWidth = 1024;
    screen.WorkHeight = 768;
    struct {
        // The dialog is centred first, then moved inside the work area. In the second case 900 +
        // (300 - 400) / 2 = 850 would run past the right edge, so left becomes 1024 - 400 = 624.
        // For the oversized dialog the same step gives 1024 - 1100 = -76, and the left and top
        // limit of 0 has the last word, keeping its top-left corner reachable.
        TWindowRect Dialog, Owner, Want;
    } cases[] = {
        {{0, 0, 101, 51}, {100, 100, 300, 200}, {199, 174, 101, 51}},  // (300 - 101) div 2 = 99
        {{0, 0, 400, 300}, {900, 100, 300, 200}, {624, 50, 400, 300}}, // near the right edge
        {{0, 0, 400, 300}, {-500, -400, 300, 200}, {0, 0, 400, 300}},  // owner off the left and top
        {{0, 0, 1100, 900}, {100, 100, 300, 200}, {0, 0, 1100, 900}},  // larger than the screen
    };
    for (const auto& c : cases) EXPECT_EQ(TCenterOpenDialog::CenteredRect(c.Dialog, c.Owner, screen), c.Want);
    // The centring hook's rounding differs: 300 div 2 - 101 div 2 = 100.
    EXPECT_EQ(CenterOnOwner({0, 0, 101, 51}, {100, 100, 300, 200}, screen).Left, 200);
}

TEST(FileDialogs, ShownCentredOverAnOwnerNearTheRightEdge) {
    QWidget owner;
    const QRect area = owner.screen()->availableGeometry();
    owner.setGeometry(area.right() - 300, area.top() + 100, 300, 200);
    owner.show();
    TCenterOpenDialog dialog(&owner);
    dialog.show();
    EXPECT_EQ(dialog.size(), TCenterOpenDialog::StandardSize());
    // Window rectangles with their frames, as the screen has them.
    const QRect o = owner.frameGeometry(), d = dialog.frameGeometry();
    // The right edge is written as left + width because QRect::right() is one pixel less. Only the
    // horizontal position is limited here; vertically the dialog stays centred on its owner.
    EXPECT_EQ(d.topLeft(), QPoint(area.left() + area.width() - d.width(), o.top() + (o.height() - d.height()) / 2));
    dialog.hide();

    TCenterSaveDialog big(&owner);
    // Replaces the dialog's own fixed size to make it larger than the screen in both directions.
    big.setFixedSize(area.width() + 50, area.height() + 50);
    big.show();
    EXPECT_EQ(big.frameGeometry().topLeft(), area.topLeft());
}

TEST(FileDialogs, ExecuteAnswersTheConfirmedFileAndItsFolderBecomesCurrent) {
    zevtest::TTempFolder folder;
    zevtest::WriteText(folder / "a.mid", "x");
    // Declared after the folder and so destroyed before it: the process has left the temporary
    // directory by the time the folder object goes.
    TKeepCurrentDir keep;
    const QString oldCurrent = keep.Old();
    TCenterOpenDialog dialog;
    dialog.Title = QStringLiteral("导入");
    dialog.InitialDir = Q(folder.Path());
    dialog.Filter = QStringLiteral("MIDI 文件 (*.mid)|*.mid|");
    zevtest::TModalScript script;
    // The two steps answer the two Execute() calls below in this order, the first confirming and
    // the second cancelling.
    script
        .Then<TCenterOpenDialog>([&](TCenterOpenDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("导入"));
            EXPECT_EQ(QDir(d.directory()), QDir(Q(folder.Path())));
            d.selectFile(Q(folder / "a.mid"));
            d.accept();
            return d.result();
        })
        .Then<TCenterOpenDialog>([](TCenterOpenDialog& d) {
            d.reject();
            return d.result();
        });
    EXPECT_TRUE(dialog.Execute());
    // Canonical paths are compared because a temporary folder may be reached through a symbolic
    // link, which gives one file two spellings.
    EXPECT_EQ(QFileInfo(dialog.FileName).canonicalFilePath(), QFileInfo(Q(folder / "a.mid")).canonicalFilePath());
    EXPECT_EQ(dialog.FilterIndex, 1);
    EXPECT_EQ(QDir::current(), QDir(Q(folder.Path())));
    // Going back first lets the cancelled run prove that it leaves the current directory alone;
    // otherwise the folder would already be current.
    QDir::setCurrent(oldCurrent);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(QDir::currentPath(), oldCurrent);
}

TEST(FileDialogs, SaveAsksBeforeOverwritingNoKeepsTheDialogOpen) {
    zevtest::TTempFolder folder;
    zevtest::WriteText(folder / "old.txt", "x");
    TKeepCurrentDir keep;
    TMessageBoxResponder boxes;
    TCenterSaveDialog dialog;
    dialog.Title = QStringLiteral("导出");
    dialog.InitialDir = Q(folder.Path());
    dialog.DefaultExt = QStringLiteral("txt");
    zevtest::TModalScript script;
    script.Then<TCenterSaveDialog>([&](TCenterSaveDialog& d) {
        // accept() is called three times within one modal run, so the count of finished signals
        // shows which calls really closed the dialog.
        QSignalSpy finished(&d, &QDialog::finished);
        d.selectFile(QStringLiteral("new"));
        // With No prepared in advance, an unexpected question would block the accept and show in
        // both checks below.
        boxes.Answer(IDNO);
        d.accept(); // new.txt does not exist: no question
        EXPECT_EQ(finished.count(), 1);
        EXPECT_TRUE(boxes.Shown().empty());
        // Clears the result left by the first accept, so the value returned at the end comes from
        // the later ones.
        d.setResult(0);
        d.selectFile(QStringLiteral("old")); // the default extension makes it old.txt
        d.accept();
        EXPECT_EQ(finished.count(), 1); // No: still open
        boxes.Answer(IDYES);
        d.accept();
        EXPECT_EQ(finished.count(), 2);
        return d.result();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(QFileInfo(dialog.FileName).fileName(), QStringLiteral("old.txt"));
    // One box for the refused attempt and one for the confirmed attempt; new.txt added none.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const auto& box : boxes.Shown()) {
        EXPECT_EQ(box.Text, "“old.txt”已存在。\n要替换它吗？");
        EXPECT_EQ(box.Flags, unsigned(MB_YESNO | MB_ICONWARNING));
        EXPECT_EQ(box.Caption, "导出");
        EXPECT_EQ(box.Owner, static_cast<QWidget*>(&dialog));
    }
}

TEST(FileDialogs, TypeChangeOnlyWhenTheFilterIndexReallyChanged) {
    TCenterOpenDialog dialog;
    dialog.Filter = QStringLiteral("A (*.a)|*.a|B (*.b)|*.b|");
    QSignalSpy changes(&dialog, &TCenterOpenDialog::OnTypeChange);
    zevtest::TModalScript script;
    script.Then<TCenterOpenDialog>([](TCenterOpenDialog& d) {
        auto* combo = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (!combo) return int(QDialog::Rejected);
        // Down on the closed combo box moves from the first filter to the second, which is the
        // first counted change. The repeated activation adds none, and Up back to the first filter
        // is the second, giving 2.
        QTest::keyClick(combo, Qt::Key_Down); // the user picks the second filter
        EXPECT_EQ(combo->currentIndex(), 1);
        Q_EMIT combo->textActivated(combo->currentText()); // picked again: no change
        QTest::keyClick(combo, Qt::Key_Up);
        return int(QDialog::Rejected);
    });
    dialog.Execute();
    EXPECT_EQ(changes.count(), 2);
}

class PictureDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // Each picture takes a different route through the fit: limited by width, limited by
        // height, and small enough to stay unscaled. The text file has a picture's extension but
        // contents that cannot be loaded.
        WritePicture(Folder / "big.png", 640, 480, {255, 0, 0, 0});
        WritePicture(Folder / "tall.xyz", 200, 190, {0, 0, 255, 0});
        WritePicture(Folder / "small.bmp", 20, 10, {0, 255, 0, 0});
        zevtest::WriteText(Folder / "notes.png", "not a picture at all");
    }
    QString Label() { return Dialog.PictureLabel->text(); }
    // grab() renders the box without the dialog being shown, which matters because showing it
    // empties the preview.
    QImage Preview() { return Dialog.PaintBox->grab().toImage(); }

    zevtest::TTempFolder Folder;
    TOpenPictureDialogEx Dialog;
};

TEST_F(PictureDialogTest, LabelAndPreviewFollowTheSelection) {
    QSignalSpy changed(&Dialog, &TOpenPictureDialogEx::OnSelectionChange);
    const QColor face = SysColor(TSysColor::BtnFace);

    // Emitting the signal directly stands for a selection in the file list, so the test needs no
    // visible dialog and no wait for the list to load.
    Q_EMIT Dialog.currentChanged(Q(Folder / "big.png"));
    EXPECT_EQ(Label(), QStringLiteral("画像: (640x480)"));
    QImage look = Preview();
    EXPECT_EQ(look.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(look.pixelColor(152, 114), QColor(255, 0, 0)); // 153 x 115 from the top-left
    EXPECT_EQ(look.pixelColor(76, 116), face);

    Q_EMIT Dialog.currentChanged(Q(Folder / "tall.xyz"));
    EXPECT_EQ(Label(), QStringLiteral("画像: (200x190)"));
    look = Preview();
    // 200 x 141 / 190 = 148.4 gives 148 columns, so (147, 140) is the last pixel of the picture
    // and column 149 is already background.
    EXPECT_EQ(look.pixelColor(147, 140), QColor(0, 0, 255)); // 148 x 141: nothing cut off
    EXPECT_EQ(look.pixelColor(149, 70), face);

    Q_EMIT Dialog.currentChanged(Q(Folder / "small.bmp"));
    EXPECT_EQ(Label(), QStringLiteral("画像: (20x10)"));
    look = Preview();
    EXPECT_EQ(look.pixelColor(66, 65), QColor(0, 255, 0)); // centred: 66..85 x 65..74
    EXPECT_EQ(look.pixelColor(85, 74), QColor(0, 255, 0));
    EXPECT_EQ(look.pixelColor(65, 65), face);
    EXPECT_EQ(look.pixelColor(66, 75), face);

    // Unreadable contents, a file that does not exist and an empty selection must all drop the
    // picture of the step before, not leave it standing.
    for (const char* name : {"notes.png", "missing.png", ""}) {
        SCOPED_TRACE(name);
        Q_EMIT Dialog.currentChanged(*name ? Q(Folder / name) : QString());
        EXPECT_EQ(Label(), QStringLiteral("画像:"));
        EXPECT_TRUE(Dialog.Picture().isNull());
    }
    Q_EMIT Dialog.currentChanged(Q(Folder.Path())); // a folder: no picture either
    EXPECT_EQ(Label(), QStringLiteral("画像:"));
    // Three pictures, three names without a picture and the folder: the signal is passed on even
    // when nothing could be loaded.
    EXPECT_EQ(changed.count(), 7);

    // "(无)" in the middle of an empty preview: text pixels there, none in the corners.
    look = Preview();
    EXPECT_EQ(look.pixelColor(0, 0), face);
    bool text = false;
    // A region around the centre (76, 70) is searched instead of one pixel, since the exact shape
    // of the letters depends on the font.
    for (int x = 60; x < 93; ++x)
        for (int y = 62; y < 80; ++y) text = text || look.pixelColor(x, y) != face;
    EXPECT_TRUE(text);
}

TEST_F(PictureDialogTest, ShowingEmptiesThePreview) {
    // A picture is loaded first so that the null picture after show() is the work of showing, not
    // merely the initial state.
    Q_EMIT Dialog.currentChanged(Q(Folder / "big.png"));
    ASSERT_FALSE(Dialog.Picture().isNull());
    QSignalSpy shown(&Dialog, &TOpenPictureDialogEx::OnShow);
    Dialog.show();
    EXPECT_TRUE(Dialog.Picture().isNull());
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(Dialog.PicturePanel->isVisible());
    Dialog.hide();
}

} // namespace
} // namespace zev
