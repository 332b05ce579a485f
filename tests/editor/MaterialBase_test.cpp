// The materials manager and its transparent-colour dialog, driven through their
// controls in a temporary project, with the file dialogs scripted.
#include "editor/MaterialBase.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/FakeGroupBox.h"
#include "controls/IconListBox.h"
#include "controls/ImageButton.h"
#include "controls/OpaquePaint.h"
#include "controls/PicDialog.h"
#include "controls/ScrollFrame.h"
#include "controls/WheelMaster.h"
#include "editor/MaterialBase2.h"
#include "platform/qt/QtText.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using namespace zev;
using namespace zevtest;
namespace fs = std::filesystem;

namespace {

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// An 8-bit picture whose 256 colours differ in red; pixel (x, y) holds index
// (x / 16 + 3 * (y / 16)) % 16, so index 7 is at (112, 0).
TBitmap Picture8(int width, int height) {
    TBitmap bitmap(width, height, TPixelFormat::pf8bit);
    bitmap.Palette.resize(256);
    // No two palette entries are equal: entry 1 is (1, 254, 40) and entry 7 is (7, 248, 40). A
    // swap of two entries therefore always shows.
    for (int i = 0; i < 256; ++i) bitmap.Palette[size_t(i)] = {uint8_t(i), uint8_t(255 - i), uint8_t(40), 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = uint8_t((x / 16 + 3 * (y / 16)) % 16);
    return bitmap;
}

// Returns at most the given number of bytes; a shorter file gives a shorter string, which then
// fails the comparison instead of reading past the end.
std::string Head(const fs::path& file, size_t bytes) {
    const Bytes data = ReadFile(file);
    return std::string(data.begin(), data.begin() + std::ptrdiff_t(std::min(bytes, data.size())));
}

std::vector<std::string> Items(const QListWidget& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i) items.push_back(list.item(i)->text().toStdString());
    return items;
}

// Whether the list shows this picture as its glyph.
bool SameGlyph(const QImage& shown, const QImage& picture) {
    // The picture is passed through a list box of its own first, so both sides of the comparison
    // have been through the same SetGlyph and Glyph.
    TIconListBox probe;
    probe.SetGlyph(picture);
    return shown == probe.Glyph();
}

// Gives -1 for a name that is not in the table.
int FolderIndex(const std::string& name) {
    for (int i = 0; i < kMaterialFolderCount; ++i)
        if (name == kMaterialFolders[size_t(i)].Name) return i;
    return -1;
}

// The user clicks a folder / a material of the lists.
void ChooseFolder(TFormMaterialBase& form, const std::string& name) {
    // Changing the row from code is not a click, so the click signal is emitted by hand
    // afterwards, when the new row is already current.
    form.IconListBox1->setCurrentRow(FolderIndex(name));
    Q_EMIT form.IconListBox1->OnClick();
}

void ChooseMaterial(TFormMaterialBase& form, const QString& text) {
    const auto found = form.IconListBox2->findItems(text, Qt::MatchExactly);
    // The text must match in full, including the mark of a package material as in "Pkg <QRB>". A
    // failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    form.IconListBox2->setCurrentItem(found.front());
    Q_EMIT form.IconListBox2->OnClick();
}

// Each test gets three temporary folders: the project, the package that supplies the <QRB>
// materials, and a place outside both for files to import and export.
class MaterialManager : public ::testing::Test {
protected:
    void SetUp() override {
        // The kept folder and format are globals that outlive a window, so they are reset to keep
        // one test from deciding how the next one opens.
        gKeptFolderIndex = 0;
        gKeptImportFormat = ifPng;
        for (const char* folder : {"CharSet", "Backdrop", "Sound", "Music", "Movie"})
            fs::create_directories(Project / folder);
        fs::create_directories(Qrb / "CharSet");
        // The one material of the package. It shows up in the CharSet list of every test as "Pkg
        // <QRB>", even when the project's own folder is empty.
        SaveGraphicFile(Picture8(288, 256), (Qrb / "CharSet" / "Pkg.png").string());
        SetProjectFolder(Project.Dir());
        SetQrbPath(Qrb.Path().string());
        SetMaterialPath(Outside.Path().string());
        fs::current_path(Project.Path()); // where the project manager keeps it
    }
    void TearDown() override {
        EXPECT_EQ(fs::current_path(), Project.Path()); // never moved
        // The process has to leave the project folder before the TTempFolder members are
        // destroyed, which happens after TearDown; some systems refuse to remove a current
        // directory.
        fs::current_path(FOldCurrent);
        SetProjectFolder(FOldProject);
        SetQrbPath(FOldQrb);
    }

    // Scripts the next file dialog: it chooses File and confirms; Before runs first.
    template <class TDialog>
    void ChooseFile(const fs::path& file, std::function<void(TDialog&)> before = {}) {
        // The script runs later, when the dialog opens, so file and before are captured by value;
        // references to the parameters would be dangling by then.
        Script.Then<TDialog>([file, before](TDialog& d) {
            if (before) before(d);
            d.selectFile(Q(file));
            d.accept();
            return d.result();
        });
    }
    // Scripts the transparent-colour dialog: a left click on picture pixel (x, y), then OK.
    void PickColour(int x, int y) {
        Script.Then<TFormMaterialBase2>([x, y](TFormMaterialBase2& d) {
            // The paint box shows each picture pixel as a square of ZoomFactor pixels, so picture
            // coordinates are multiplied to reach its top-left corner.
            QTest::mouseClick(d.PaintBox1, Qt::LeftButton, {}, QPoint(x * d.ZoomFactor, y * d.ZoomFactor));
            d.ButtonOk->click();
            return d.result();
        });
    }

    TTempFolder Project, Qrb, Outside;
    TModalScript Script;
    TMessageBoxResponder Boxes;

private:
    // These initialisers run when the fixture is constructed, which is before SetUp changes the
    // settings, so they hold the values to restore.
    fs::path FOldCurrent = fs::current_path();
    std::string FOldProject = ProjectFolder();
    std::string FOldQrb = GetQrbPath();
};

TEST_F(MaterialManager, OpensOnTheKeptFolderAndFormat) {
    // Both kept values are set before the form exists, because it takes its first folder and
    // format from them.
    gKeptFolderIndex = FolderIndex("CharSet");
    gKeptImportFormat = ifXyz;
    SaveGraphicFile(Picture8(288, 256), (Project / "CharSet" / "Hero.png").string());
    THelpRecorder help;
    TFormMaterialBase form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("素材管理"));
    EXPECT_EQ(form.size(), QSize(425, 377));
    EXPECT_EQ(form.IconListBox1->count(), kMaterialFolderCount);
    EXPECT_EQ(form.IconListBox1->currentItem()->text(), QStringLiteral("CharSet"));
    EXPECT_EQ(form.Folder, "CharSet");
    EXPECT_EQ(form.FolderPath, Project.Dir() + "CharSet/");
    // Materials are listed without their extension; those from the package carry the <QRB> mark.
    EXPECT_EQ(Items(*form.IconListBox2), (std::vector<std::string>{"Hero", "Pkg <QRB>"}));
    EXPECT_TRUE(SameGlyph(form.IconListBox2->Glyph(), form.Image1));
    EXPECT_TRUE(form.RadioButton2->isChecked());
    EXPECT_FALSE(form.ButtonExport->isEnabled()); // nothing selected
    EXPECT_FALSE(form.ButtonDelete->isEnabled());
    EXPECT_TRUE(form.ButtonImport->isEnabled());
    form.ButtonHelp->click();
    EXPECT_EQ(help.Topics(), std::vector<int>{177});

    // The folder already shown is not listed again.
    SaveGraphicFile(Picture8(288, 256), (Project / "CharSet" / "Later.png").string());
    // Clicking the current folder again must not read the disk: Later.png is there by now, yet the
    // count stays at 2.
    ChooseFolder(form, "CharSet");
    EXPECT_EQ(form.IconListBox2->count(), 2);
}

TEST_F(MaterialManager, ImportsAPictureAsXyzOrPngWithTheChosenColourMadeTransparent) {
    const TBitmap hero = Picture8(288, 256);
    SaveGraphicFile(hero, (Outside / "Hero.bmp").string());
    {
        TFormMaterialBase form;
        form.show();
        ChooseFolder(form, "CharSet");
        // The choice reaches the kept global at once, without waiting for an import or for the
        // window to close.
        form.RadioButton2->click();
        EXPECT_EQ(gKeptImportFormat, ifXyz);
        ChooseFile<TOpenPictureDialogEx>(Outside / "Hero.bmp", [](TOpenPictureDialogEx& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("导入"));
            EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("图像文件 (*.bmp *.png *.xyz)")});
            EXPECT_EQ(d.defaultSuffix(), QStringLiteral("bmp"));
        });
        // Scripts run in the order they are queued: the file dialog first, then the colour dialog.
        // Both are queued before the click, which returns only after the whole import is done.
        PickColour(112, 0); // index 7
        form.ButtonImport->click();
        EXPECT_EQ(Script.Pending(), 0u);
        ASSERT_TRUE(fs::exists(Project / "CharSet" / "Hero.xyz"));
        EXPECT_EQ(Head(Project / "CharSet" / "Hero.xyz", 4), "XYZ1");
        TBitmap stored;
        LoadGraphicFile(stored, (Project / "CharSet" / "Hero.xyz").string());
        // The chosen colour moves to index 0 by swapping palette entries 0 and 7, and the pixels
        // are renumbered to match. Pixel (112, 0) goes from 7 to 0 and pixel (0, 0) from 0 to 7,
        // so the picture looks the same.
        EXPECT_EQ(stored.Palette[0], hero.Palette[7]);
        EXPECT_EQ(stored.Palette[7], hero.Palette[0]);
        EXPECT_EQ(stored.PixelIndex(112, 0), 0);
        EXPECT_EQ(stored.PixelIndex(0, 0), 7);
        EXPECT_EQ(form.IconListBox2->currentItem()->text(), QStringLiteral("Hero"));
        EXPECT_TRUE(form.ButtonDelete->isEnabled());

        form.RadioButton1->click();
        ChooseFile<TOpenPictureDialogEx>(Outside / "Hero.bmp");
        PickColour(1, 1); // index 0: nothing swapped
        form.ButtonImport->click();
        ASSERT_TRUE(fs::exists(Project / "CharSet" / "Hero.png"));
        // The same source gives a PNG file now; the signature shows that the content, and not just
        // the extension, follows the chosen format.
        EXPECT_EQ(Head(Project / "CharSet" / "Hero.png", 4), "\x89PNG");
        LoadGraphicFile(stored, (Project / "CharSet" / "Hero.png").string());
        EXPECT_EQ(stored.Palette[0], hero.Palette[0]);
        // With index 0 chosen there is nothing to exchange, so this pixel keeps its 7.
        EXPECT_EQ(stored.PixelIndex(112, 0), 7);
    }
    // The dialogs' last folder is kept for the next run.
    EXPECT_EQ(GetMaterialPath(), Outside.Path().string());
}

TEST_F(MaterialManager, CancelInTheColourDialogWritesNothingButRefreshesTheList) {
    SaveGraphicFile(Picture8(288, 256), (Outside / "Hero.bmp").string());
    // Plain text instead of a picture: it makes any overwriting easy to see, and the list takes it
    // all the same because it goes by file names.
    WriteText(Project / "CharSet" / "Hero.png", "old material");
    TFormMaterialBase form;
    form.show();
    ChooseFolder(form, "CharSet");
    // Written after the folder was listed, so it can appear only if the list is read again after
    // the cancelled import.
    WriteText(Project / "CharSet" / "Later.png", "added meanwhile");
    ChooseFile<TOpenPictureDialogEx>(Outside / "Hero.bmp");
    Script.Then<TFormMaterialBase2>([](TFormMaterialBase2& d) {
        d.reject();
        return d.result();
    });
    form.ButtonImport->click();
    EXPECT_EQ(ReadText(Project / "CharSet" / "Hero.png"), "old material");
    EXPECT_EQ(Items(*form.IconListBox2), (std::vector<std::string>{"Hero", "Later", "Pkg <QRB>"}));
    EXPECT_EQ(form.IconListBox2->currentRow(), 0);
}

TEST_F(MaterialManager, RefusedPicturesShowTheirErrorAndWriteNothing) {
    struct TCase {
        TPixelFormat Format;
        int Width, Height;
        const char* Error;
    };
    // The first case has a wrong size as well, yet the error is about colours, so the colours are
    // checked before the size. The last one is a single row short of 288 x 256.
    const TCase cases[] = {
        {TPixelFormat::pf24bit, 100, 100, "位元地图的颜色数量不正确。"},
        {TPixelFormat::pf4bit, 288, 256, "位元地图的颜色数量不正确。"},
        {TPixelFormat::pf8bit, 288, 255, "位元地图的尺寸不正确。"},
    };
    TFormMaterialBase form;
    form.show();
    ChooseFolder(form, "CharSet");
    for (const TCase& c : cases) {
        TBitmap bitmap =
            c.Format == TPixelFormat::pf8bit ? Picture8(c.Width, c.Height) : TBitmap(c.Width, c.Height, c.Format);
        // A 4-bit picture has 16 palette entries; the values do not matter here, as it is refused
        // for its colour format.
        if (c.Format == TPixelFormat::pf4bit) bitmap.Palette.assign(16, TPaletteEntry{1, 2, 3, 0});
        SaveGraphicFile(bitmap, (Outside / "Bad.bmp").string());
        // Cleared on each round so that the comparison sees the message of this case alone.
        Boxes.ClearShown();
        // No colour dialog is scripted, because the refusal has to come before that step.
        ChooseFile<TOpenPictureDialogEx>(Outside / "Bad.bmp");
        form.ButtonImport->click();
        EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{c.Error});
        EXPECT_EQ(EntryNames(Project / "CharSet"), std::vector<std::string>{});
    }
}

TEST_F(MaterialManager, FoldersWithoutAColourStepAreWrittenAtOnce) {
    SaveGraphicFile(Picture8(320, 160), (Outside / "Sky.bmp").string());
    TFormMaterialBase form;
    form.show();
    ChooseFolder(form, "Backdrop");
    ChooseFile<TOpenPictureDialogEx>(Outside / "Sky.bmp");
    form.ButtonImport->click();
    // Ran lists the dialogs that opened by class name. Only the file dialog is there, so the
    // picture was written without asking for a colour.
    EXPECT_EQ(Script.Ran(), std::vector<std::string>{"zev::TOpenPictureDialogEx"});
    EXPECT_EQ(Head(Project / "Backdrop" / "Sky.png", 4), "\x89PNG");
    EXPECT_EQ(form.IconListBox2->currentItem()->text(), QStringLiteral("Sky"));
}

TEST_F(MaterialManager, TheFormatGroupIsOffForMediaFoldersAndTheKeptFormatSurvives) {
    TFormMaterialBase form;
    form.show();
    ChooseFolder(form, "CharSet");
    // XYZ is chosen because SetUp starts with PNG; a reset to the default while the media folders
    // are shown would be noticed.
    form.RadioButton2->click();
    for (const char* folder : {"Movie", "Music", "Sound"}) {
        ChooseFolder(form, folder);
        EXPECT_FALSE(form.GroupBox1->isEnabled()) << folder;
        EXPECT_FALSE(form.RadioButton1->isEnabled()) << folder;
        EXPECT_FALSE(form.RadioButton2->isEnabled()) << folder;
    }
    // SetUp makes no Title folder in the project, so this also covers choosing a folder that is
    // missing on disk.
    ChooseFolder(form, "Title");
    EXPECT_TRUE(form.RadioButton2->isEnabled());
    EXPECT_TRUE(form.RadioButton2->isChecked());
    EXPECT_EQ(gKeptImportFormat, ifXyz);
}

TEST_F(MaterialManager, MediaImportCopiesAndNeverHarmsTheMaterialOfThatName) {
    WriteText(Outside / "Bell.wav", "new bell");
    WriteText(Project / "Sound" / "Bell.wav", "old bell");
    TFormMaterialBase form;
    form.show();
    ChooseFolder(form, "Sound");
    EXPECT_TRUE(SameGlyph(form.IconListBox2->Glyph(), form.Image3));

    // The source vanishes before the copy: the old material stays as it was.
    Script.Then<TCenterOpenDialog>([&](TCenterOpenDialog& d) {
        EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("WAVE 文件 (*.wav)")});
        EXPECT_EQ(d.defaultSuffix(), QStringLiteral("wav"));
        d.selectFile(Q(Outside / "Bell.wav"));
        d.accept();
        // Removed after the dialog has accepted but before it returns, so the manager receives a
        // valid choice whose file is gone when the copy starts.
        fs::remove(Outside / "Bell.wav");
        return d.result();
    });
    form.ButtonImport->click();
    EXPECT_EQ(ReadText(Project / "Sound" / "Bell.wav"), "old bell");
    // The failed copy must leave no partial or helper file beside the old material either.
    EXPECT_EQ(EntryNames(Project / "Sound"), std::vector<std::string>{"Bell.wav"});
    EXPECT_TRUE(Boxes.Shown().empty()); // a failed copy is not reported

    // The material itself chosen: the file is left intact.
    ChooseFile<TCenterOpenDialog>(Project / "Sound" / "Bell.wav");
    // Source and target are the same file here; a copy that opened the target for writing first
    // would empty it.
    form.ButtonImport->click();
    EXPECT_EQ(ReadText(Project / "Sound" / "Bell.wav"), "old bell");

    // A copy from elsewhere replaces it.
    WriteText(Outside / "Bell.wav", "new bell");
    ChooseFile<TCenterOpenDialog>(Outside / "Bell.wav");
    form.ButtonImport->click();
    EXPECT_EQ(ReadText(Project / "Sound" / "Bell.wav"), "new bell");
    EXPECT_EQ(EntryNames(Project / "Sound"), std::vector<std::string>{"Bell.wav"});
    EXPECT_EQ(form.IconListBox2->currentItem()->text(), QStringLiteral("Bell"));
}

TEST_F(MaterialManager, APackageMaterialIsExportedByTheChosenExtensionButNeverDeleted) {
    TFormMaterialBase form;
    form.show();
    ChooseFolder(form, "CharSet");
    ChooseMaterial(form, QStringLiteral("Pkg <QRB>"));
    EXPECT_TRUE(form.ButtonExport->isEnabled());
    EXPECT_FALSE(form.ButtonDelete->isEnabled());
    // Signature is both the expected start of the file and, through its length, the number of
    // bytes read: four for XYZ and PNG, two for BMP.
    struct TCase {
        const char* Name;
        std::string Signature;
    };
    // An extension that is none of the three known ones, as in x.pic, gives a BMP file under the
    // name as typed.
    const TCase cases[] = {{"x.xyz", "XYZ1"}, {"x.png", "\x89PNG"}, {"x.bmp", "BM"}, {"x.pic", "BM"}};
    for (const TCase& c : cases) {
        // Capturing by reference works here because the dialog opens inside the click below, while
        // c still exists.
        Script.Then<TCenterSaveDialog>([&](TCenterSaveDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("导出"));
            EXPECT_EQ(d.defaultSuffix(), QStringLiteral("bmp"));
            EXPECT_EQ(d.nameFilters().size(), 3);
            EXPECT_EQ(d.FileName, QStringLiteral("Pkg"));
            d.selectFile(Q(Outside / c.Name));
            d.accept();
            return d.result();
        });
        form.ButtonExport->click();
        EXPECT_EQ(Head(Outside / c.Name, c.Signature.size()), c.Signature) << c.Name;
        TBitmap exported;
        LoadGraphicFile(exported, (Outside / c.Name).string());
        EXPECT_EQ(exported.Width(), 288);
        // Exporting keeps the indices: there is no colour step, so pixel (112, 0) still holds 7.
        EXPECT_EQ(exported.PixelIndex(112, 0), 7);
    }
}

TEST_F(MaterialManager, DeleteAsksAndAVanishedFileShowsTheError) {
    WriteText(Project / "Music" / "Song.mid", "song");
    WriteText(Project / "Music" / "Tune.mid", "tune");
    TFormMaterialBase form;
    form.show();
    ChooseFolder(form, "Music");
    ChooseMaterial(form, QStringLiteral("Song"));
    Boxes.Answer(IDNO);
    form.ButtonDelete->click();
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    // The question names the file with its extension, although the list shows only "Song".
    EXPECT_EQ(Boxes.Shown()[0].Text, "确实要删除 'Song.mid' 吗？");
    EXPECT_EQ(Boxes.Shown()[0].Flags, unsigned(MB_YESNO | MB_ICONWARNING));
    EXPECT_TRUE(fs::exists(Project / "Music" / "Song.mid"));

    Boxes.Answer(IDYES);
    form.ButtonDelete->click();
    EXPECT_FALSE(fs::exists(Project / "Music" / "Song.mid"));
    EXPECT_EQ(Items(*form.IconListBox2), std::vector<std::string>{"Tune"});

    // Removed from under the window: the error, and the list stays.
    ChooseMaterial(form, QStringLiteral("Tune"));
    fs::remove(Project / "Music" / "Tune.mid");
    Boxes.ClearShown();
    Boxes.Answer(IDYES);
    form.ButtonDelete->click();
    // With the file gone the question falls back to the bare list name, "Tune" without ".mid". The
    // error follows the confirmation as a second box.
    EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{"确实要删除 'Tune' 吗？", "文件夹删除失败"}));
    EXPECT_EQ(Items(*form.IconListBox2), std::vector<std::string>{"Tune"});
}

TEST_F(MaterialManager, TheToolCommandRunsTheManagerModallyThenTheCallerReloads) {
    WriteText(Outside / "Bell.wav", "bell");
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    // Set before the command runs, as the manager opens on the kept folder.
    gKeptFolderIndex = FolderIndex("Sound");
    bool reloaded = false;
    Script.Then<TFormMaterialBase>([&](TFormMaterialBase& f) {
        EXPECT_EQ(f.parentWidget(), &owner);
        EXPECT_EQ(f.Folder, "Sound");
        // Queued from inside the running script: the manager is already open, and its import
        // button then opens this dialog on top of it.
        ChooseFile<TCenterOpenDialog>(Outside / "Bell.wav");
        f.ButtonImport->click();
        // The callback must wait for the manager to close, so it has not run even though the
        // import is finished.
        EXPECT_FALSE(reloaded);
        f.ButtonCancel->click();
        return f.result();
    });
    OpenMaterialManager(owner, [&] {
        reloaded = true;
        EXPECT_EQ(ReadText(Project / "Sound" / "Bell.wav"), "bell"); // on disk when it closed
    });
    EXPECT_TRUE(reloaded);
    EXPECT_EQ(Script.Pending(), 0u);
    EXPECT_EQ(gKeptFolderIndex, FolderIndex("Sound"));
}

TEST_F(MaterialManager, ANameCodePage936CannotHoldIsRefusedBeforeAnythingIsWritten) {
    // The four escaped bytes are the UTF-8 form of a character outside the Basic Multilingual
    // Plane, which code page 936 cannot represent.
    const fs::path odd = Outside / "Bell\xF0\x9F\x98\x80.wav";
    WriteText(odd, "bell");
    TFormMaterialBase form;
    form.show();
    ChooseFolder(form, "Sound");
    ChooseFile<TCenterOpenDialog>(odd);
    form.ButtonImport->click();
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    // The message has to name the file, so that the user can tell which one to rename.
    EXPECT_NE(Boxes.Shown()[0].Text.find(odd.filename().string()), std::string::npos);
    EXPECT_EQ(EntryNames(Project / "Sound"), std::vector<std::string>{});
}

class ColourDialog : public ::testing::Test {
protected:
    // Declared before the dialog, so it outlives the dialog, which holds only a pointer to it.
    TBitmap Picture = Picture8(64, 32);
    TFormMaterialBase2 Dialog;
};

TEST_F(ColourDialog, ZoomsOneToFourAndBlinksTheChosenColour) {
    Dialog.Source = &Picture;
    Dialog.show();
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("指定透明色"));
    EXPECT_EQ(Dialog.size(), QSize(537, 377));
    EXPECT_EQ(Dialog.PaintBox1->size(), QSize(64, 32));
    EXPECT_FALSE(Dialog.ButtonZoomOut->isEnabled());
    // Three clicks take the zoom from 1 to 4. The button is then disabled, and Qt ignores click()
    // on a disabled button, so the last two change nothing.
    for (int i = 0; i < 5; ++i) Dialog.ButtonZoomIn->click();
    EXPECT_EQ(Dialog.ZoomFactor, 4);
    // Four times the picture's 64 x 32 pixels.
    EXPECT_EQ(Dialog.PaintBox1->size(), QSize(256, 128));
    EXPECT_FALSE(Dialog.ButtonZoomIn->isEnabled());
    Dialog.ButtonZoomOut->click();
    EXPECT_EQ(Dialog.ZoomFactor, 3);
    EXPECT_TRUE(Dialog.ButtonZoomIn->isEnabled() && Dialog.ButtonZoomOut->isEnabled());

    // Pixel (20, 0) holds index 1: at zoom 3 it is at (60..62, 0..2).
    QTest::mouseClick(Dialog.PaintBox1, Qt::LeftButton, {}, QPoint(61, 1));
    EXPECT_EQ(Dialog.Chosen, 1);
    const QRgb plain = qRgb(1, 254, 40);
    EXPECT_EQ(Dialog.PaintBox1->grab().toImage().pixel(61, 1), plain);
    // The timer's handler is called directly, so the test does not wait for real time or depend on
    // when a tick arrives.
    Dialog.Timer1Timer();
    EXPECT_EQ(Dialog.BlinkPhase, 1);
    EXPECT_EQ(Dialog.PaintBox1->grab().toImage().pixel(61, 1), qRgb(80, 234, 80));
    EXPECT_EQ(Dialog.PaintBox1->grab().toImage().pixel(1, 1), qRgb(0, 255, 40)); // index 0 stays
    Dialog.Timer1Timer();
    // The second tick ends the blink: the chosen colour is shown plain again, so the two phases
    // alternate.
    EXPECT_EQ(Dialog.PaintBox1->grab().toImage().pixel(61, 1), plain);

    // The right button picks nothing.
    QTest::mouseClick(Dialog.PaintBox1, Qt::RightButton, {}, QPoint(1, 1));
    EXPECT_EQ(Dialog.Chosen, 1);
    Dialog.ButtonOk->click();
    // OK changes the source picture itself. Pixel (20, 0) held index 1 (20 / 16) and now holds 0,
    // pixel (0, 0) went the other way, and palette entry 0 is the chosen colour.
    EXPECT_EQ(Picture.PixelIndex(20, 0), 0);
    EXPECT_EQ(Picture.PixelIndex(0, 0), 1);
    EXPECT_EQ(Picture.Palette[0], (TPaletteEntry{1, 254, 40, 0}));
}

TEST_F(ColourDialog, TheMiddleButtonScrollsAndPicksNothing) {
    TBitmap large = Picture8(640, 480);
    Dialog.Source = &large;
    Dialog.show();
    QTest::mouseClick(Dialog.PaintBox1, Qt::LeftButton, {}, QPoint(20, 1)); // index 1
    // Pixel (40, 1) holds index 2 (40 / 16), so a pick by this button would change Chosen from 1
    // to 2.
    QTest::mousePress(Dialog.PaintBox1, Qt::MiddleButton, {}, QPoint(40, 1));
    EXPECT_TRUE(Dialog.WheelMaster1->IsScrolling());
    EXPECT_EQ(Dialog.WheelMaster1->Frame(), Dialog.ScrollFrame1);
    EXPECT_EQ(Dialog.Chosen, 1);
    // Scrolling is ended explicitly, so the mode does not stay active for the rest of the test.
    Dialog.WheelMaster1->Stop();
    // At zoom 1 the scroll ranges equal the picture's size of 640 x 480.
    EXPECT_EQ(Dialog.ScrollFrame1->HorzScrollBar().Range(), 640);
    EXPECT_EQ(Dialog.ScrollFrame1->VertScrollBar().Range(), 480);
}

} // namespace
