// The materials manager's rules: the folder table, the picture checks of an import,
// the transparent-colour swap, the dialogs' filters, the media copy and the package
// folder test.
#include "editor/core/Materials.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/RuntimeData.h"
#include "editor/core/GameDiskPacker.h"
#include "editor/core/ProjectContent.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace zev;
using namespace zevtest;

namespace {

// Looks the row up by its exact name and throws when there is none, so a misspelt folder in a test
// table fails that test instead of checking the wrong rule.
const TMaterialFolder& FolderNamed(const std::string& name) {
    for (const TMaterialFolder& folder : kMaterialFolders)
        if (folder.Name == name) return folder;
    throw std::runtime_error("no folder " + name);
}

// The message CheckImportPicture raises for a bitmap, "" when it passes.
std::string ImportError(const TBitmap& bitmap, const std::string& folder) {
    try {
        CheckImportPicture(bitmap, FolderNamed(folder));
    } catch (const EInvalidGraphic& error) {
        return error.what();
    }
    return "";
}

// The bitmap is always 8-bit, which passes the colour check, so the answer depends on the size
// alone.
std::string ImportError(int width, int height, const std::string& folder) {
    return ImportError(TBitmap(width, height, TPixelFormat::pf8bit), folder);
}

TEST(MaterialFolders, TheNineteenFoldersInListOrderWithTheirKindsAndTables) {
    struct TRow {
        const char* Name;
        TMaterialKind Kind;
        const char* LastExtension;
        bool Transparent;
    };
    using K = TMaterialKind;
    const TRow rows[] = {
        {"Backdrop", K::Picture, "xyz", false},    {"Battle", K::Picture, "xyz", true},
        {"Battle2", K::Picture, "xyz", true},      {"BattleCharSet", K::Picture, "xyz", true},
        {"BattleWeapon", K::Picture, "xyz", true}, {"CharSet", K::Picture, "xyz", true},
        {"ChipSet", K::Picture, "xyz", true},      {"FaceSet", K::Picture, "xyz", true},
        {"Frame", K::Picture, "xyz", true},        {"GameOver", K::Picture, "xyz", false},
        {"Monster", K::Picture, "xyz", true},      {"Movie", K::Movie, "mpg", false},
        {"Music", K::Music, "mp3", false},         {"Panorama", K::Picture, "xyz", false},
        {"Picture", K::Picture, "xyz", true},      {"Sound", K::Sound, "wav", false},
        {"System", K::Picture, "xyz", true},       {"System2", K::Picture, "xyz", true},
        {"Title", K::Picture, "xyz", false},
    };
    // Stops the test here on a different length, because the loop below indexes both tables with
    // the same i.
    ASSERT_EQ(std::size(rows), kMaterialFolders.size());
    for (size_t i = 0; i < std::size(rows); ++i) {
        const TMaterialFolder& folder = kMaterialFolders[i];
        SCOPED_TRACE(folder.Name);
        EXPECT_STREQ(folder.Name, rows[i].Name);
        EXPECT_EQ(folder.Kind, rows[i].Kind);
        // High is the index of the last extension, not a count. Music has High 2, so its
        // extensions sit at 0 to 2 and the entry at 2 is "mp3".
        EXPECT_STREQ(folder.Extensions[size_t(folder.High)], rows[i].LastExtension);
        EXPECT_EQ(folder.Transparent, rows[i].Transparent);
    }
    EXPECT_EQ(FolderNamed("Music").High, 2);
    EXPECT_EQ(FolderNamed("Movie").High, 1);
    EXPECT_EQ(FolderNamed("Sound").High, 0);
}

// The one folder table also gives the order a new project creates its folders in
// and a game disk's list file names them: the picture folders of the first
// edition first, then the five added later.
TEST(MaterialFolders, CreationOrderOfProjectsAndGameDisks) {
    // This order differs from that of kMaterialFolders: Battle2 is third there but fifteenth here.
    // Whole vectors are compared, so a missing, extra or moved name fails.
    const std::vector<std::string> expected = {"Backdrop",      "Battle",       "CharSet", "ChipSet", "FaceSet",
                                               "GameOver",      "Monster",      "Movie",   "Music",   "Panorama",
                                               "Picture",       "Sound",        "System",  "Title",   "Battle2",
                                               "BattleCharSet", "BattleWeapon", "Frame",   "System2"};
    EXPECT_EQ(std::vector<std::string>(kProjectMaterialFolders.begin(), kProjectMaterialFolders.end()), expected);
    EXPECT_EQ(std::vector<std::string>(kGameDiskFolders.begin(), kGameDiskFolders.end()), expected);
}

TEST(MaterialFolders, SizeRulesAtTheirBoundaries) {
    struct TCase {
        const char* Folder;
        int Width, Height;
        bool Allowed;
    };
    // The rows sit on the limits and one pixel beyond them. Some folders take one exact size
    // (CharSet 288 x 256), some an upper limit (Battle up to 480 x 480), some a range (Monster 16
    // to 200 wide and 16 to 240 high). Backdrop mixes two: the width must be 320, while heights of
    // 160 and 480 pass and 159 does not.
    const TCase cases[] = {
        {"Backdrop", 320, 160, true},       {"Backdrop", 320, 480, true},
        {"Backdrop", 320, 159, false},      {"Backdrop", 321, 240, false},
        {"Backdrop", 319, 240, false},      {"Battle", 1, 1, true},
        {"Battle", 480, 480, true},         {"Battle", 481, 10, false},
        {"Battle", 10, 481, false},         {"Battle2", 960, 960, true},
        {"Battle2", 961, 10, false},        {"Battle2", 10, 961, false},
        {"BattleCharSet", 144, 384, true},  {"BattleCharSet", 145, 384, false},
        {"BattleCharSet", 144, 383, false}, {"BattleWeapon", 192, 512, true},
        {"BattleWeapon", 192, 513, false},  {"BattleWeapon", 191, 512, false},
        {"CharSet", 288, 256, true},        {"CharSet", 289, 256, false},
        {"CharSet", 288, 255, false},       {"ChipSet", 480, 256, true},
        {"ChipSet", 480, 257, false},       {"ChipSet", 479, 256, false},
        {"FaceSet", 192, 192, true},        {"FaceSet", 192, 193, false},
        {"FaceSet", 191, 192, false},       {"Frame", 320, 240, true},
        {"Frame", 320, 241, false},         {"GameOver", 320, 240, true},
        {"GameOver", 321, 240, false},      {"Monster", 16, 16, true},
        {"Monster", 200, 240, true},        {"Monster", 15, 100, false},
        {"Monster", 201, 100, false},       {"Monster", 100, 15, false},
        {"Monster", 100, 241, false},       {"Panorama", 80, 80, true},
        {"Panorama", 640, 480, true},       {"Panorama", 79, 200, false},
        {"Panorama", 641, 200, false},      {"Panorama", 200, 79, false},
        {"Panorama", 200, 481, false},      {"Picture", 1, 1, true},
        {"Picture", 640, 480, true},        {"Picture", 641, 1, false},
        {"Picture", 1, 481, false},         {"System", 160, 80, true},
        {"System", 160, 81, false},         {"System2", 80, 96, true},
        {"System2", 81, 96, false},         {"Title", 320, 240, true},
        {"Title", 320, 239, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Folder) + " " + std::to_string(c.Width) + "x" + std::to_string(c.Height));
        // A refusal has to carry the size text. A picture refused for its colours would give
        // another message and fail here.
        EXPECT_EQ(ImportError(c.Width, c.Height, c.Folder), c.Allowed ? "" : kBadBitmapSize);
    }
}

TEST(MaterialFolders, ColourCountIsCheckedBeforeTheSize) {
    // The right size, and a wrong one: the colour text first either way.
    for (const TPixelFormat format : {TPixelFormat::pf24bit, TPixelFormat::pf4bit, TPixelFormat::pf1bit}) {
        // 288 x 256 is the size CharSet accepts, so only the pixel format can cause this refusal.
        EXPECT_EQ(ImportError(TBitmap(288, 256, format), "CharSet"), kBadColourCount);
        // Both the format and the size are wrong here, so the text that comes back shows which
        // check ran first.
        EXPECT_EQ(ImportError(TBitmap(5, 5, format), "CharSet"), kBadColourCount);
    }
}

// The name goes in without an extension and the chosen format supplies it.
TEST(MaterialFolders, ImportTargetFollowsTheFormat) {
    EXPECT_EQ(ImportTargetName("Hero", ifPng), "Hero.png");
    EXPECT_EQ(ImportTargetName("Hero", ifXyz), "Hero.xyz");
}

TEST(MaterialFolders, ImportNamesCodePage936CannotHoldAreRefused) {
    EXPECT_NO_THROW(CheckImportName("/x/Hero.bmp"));
    // Chinese characters are within code page 936, so a name outside ASCII is not refused for that
    // alone.
    EXPECT_NO_THROW(CheckImportName("/x/勇者.bmp"));
    try {
        // The four escaped bytes are one UTF-8 character beyond the 16-bit range, which code page
        // 936 has no code for.
        CheckImportName("/x/Hero\xF0\x9F\x98\x80.bmp");
        // Without this line a call that raises nothing would let the test pass.
        FAIL() << "no error";
    } catch (const EInvalidGraphic& error) {
        // The message must quote the file name in its original UTF-8 bytes. Only that part is
        // searched for, so the wording around it may change.
        EXPECT_NE(std::string(error.what()).find("Hero\xF0\x9F\x98\x80.bmp"), std::string::npos) << error.what();
    }
}

// A 3 x 2 picture with 256 distinct colours whose pixels hold 0, 7, 5, 7, 0, 255.
TBitmap SwapSample() {
    TBitmap bitmap(3, 2, TPixelFormat::pf8bit);
    bitmap.Palette.resize(256);
    // The first byte alone makes each entry distinct, so equal colours later prove equal entries.
    // The third byte wraps at 256: entry 100 gets 300 - 256 = 44. Entry 7 is {7, 248, 21, 0}.
    for (int i = 0; i < 256; ++i) bitmap.Palette[size_t(i)] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3), 0};
    const uint8_t pixels[] = {0, 7, 5, 7, 0, 255};
    // Row i / 3 and column i % 3 place the values as 0 7 5 over 7 0 255; i = 4 goes to row 1,
    // column 1.
    for (int i = 0; i < 6; ++i) bitmap.ScanLine(i / 3)[i % 3] = pixels[i];
    return bitmap;
}

TEST(TransparentColour, SwapExchangesTheEntriesAndThePixelValues) {
    const TBitmap before = SwapSample();
    TBitmap after = before;
    // Colour 7 becomes the transparent one by moving to index 0. The old entry 0 moves to 7, and
    // the pixels have to follow both moves.
    SwapTransparentColour(after, 7);
    EXPECT_EQ(after.Palette[0], before.Palette[7]);
    EXPECT_EQ(after.Palette[7], before.Palette[0]);
    // An entry that takes no part in the swap stays where it is.
    EXPECT_EQ(after.Palette[5], before.Palette[5]);
    // Each 0 becomes 7 and each 7 becomes 0, while 5 and 255 stay. The first pixel had index 0 and
    // now has 7, where the old entry 0 lies, so its colour is unchanged.
    const uint8_t expected[] = {7, 0, 5, 0, 7, 255};
    for (int i = 0; i < 6; ++i) {
        const int x = i % 3, y = i / 3;
        EXPECT_EQ(after.ScanLine(y)[x], expected[i]) << i;
        // The picture looks the same.
        EXPECT_EQ(after.Palette[after.ScanLine(y)[x]], before.Palette[before.ScanLine(y)[x]]) << i;
    }
}

TEST(TransparentColour, ChosenZeroChangesNothing) {
    const TBitmap before = SwapSample();
    TBitmap after = before;
    // Index 0 is already the transparent one, so the swap is of an entry with itself, and neither
    // palette nor pixels may change.
    SwapTransparentColour(after, 0);
    EXPECT_EQ(after.Palette, before.Palette);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(after.ScanLine(y)[x], before.ScanLine(y)[x]);
}

// The four values fit "level minus 20, but at least 80": 255 gives 235 and 101 gives 81, 100 lands
// exactly on the floor and 0 is raised to it. Dark levels therefore rise while bright ones drop a
// little.
TEST(TransparentColour, BlinkLightensTowardsGrey) {
    EXPECT_EQ(BlinkLevel(0), 80);
    EXPECT_EQ(BlinkLevel(100), 80);
    EXPECT_EQ(BlinkLevel(101), 81);
    EXPECT_EQ(BlinkLevel(255), 235);
}

TEST(MaterialFilters, ImportAndExportFiltersByKindAndExtension) {
    using K = TMaterialKind;
    // The text is a run of label|pattern| pairs with a closing bar, and a semicolon joins patterns
    // under one label. Movies and pictures get one joined entry on import, music one entry for
    // each format.
    EXPECT_EQ(FilterText(ImportFilters(K::Movie)), "电影文件|*.avi;*.mpg|");
    EXPECT_EQ(FilterText(ImportFilters(K::Music)), "MIDI 文件|*.mid|WAVE 文件|*.wav|MP3 文件|*.mp3|");
    EXPECT_EQ(FilterText(ImportFilters(K::Sound)), "WAVE 文件|*.wav|");
    EXPECT_EQ(FilterText(ImportFilters(K::Picture)), "图像文件|*.bmp;*.png;*.xyz|");
    // The default extension is the first pattern of the first filter, written without a dot.
    EXPECT_STREQ(ImportDefaultExt(K::Movie), "avi");
    EXPECT_STREQ(ImportDefaultExt(K::Music), "mid");
    EXPECT_STREQ(ImportDefaultExt(K::Sound), "wav");
    EXPECT_STREQ(ImportDefaultExt(K::Picture), "bmp");

    struct TCase {
        K Kind;
        const char* Ext;
        const char* Filter;
        const char* DefaultExt;
    };
    // For movies, music and sounds the export offers just the format the file already has. A
    // picture offers all three formats and defaults to "bmp" whatever its own extension, as the
    // .png and .xyz rows show.
    const TCase cases[] = {
        {K::Movie, ".avi", "AVI 文件|*.avi|", "avi"},
        {K::Movie, ".mpg", "MPEG 文件|*.mpg|", "mpg"},
        {K::Music, ".mid", "MIDI 文件|*.mid|", "mid"},
        {K::Music, ".wav", "WAVE 文件|*.wav|", "wav"},
        {K::Music, ".mp3", "MP3 文件|*.mp3|", "mp3"},
        {K::Sound, ".wav", "WAVE 文件|*.wav|", "wav"},
        {K::Picture, ".png", "BMP 文件|*.bmp|PNG 文件|*.png|XYZ 文件|*.xyz|", "bmp"},
        {K::Picture, ".xyz", "BMP 文件|*.bmp|PNG 文件|*.png|XYZ 文件|*.xyz|", "bmp"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Ext);
        EXPECT_EQ(FilterText(ExportFilters(c.Kind, c.Ext)), c.Filter);
        EXPECT_EQ(ExportDefaultExt(c.Kind, c.Ext), c.DefaultExt);
    }
    // The result keeps the dot and is in lower case, the form the export functions are given
    // above.
    EXPECT_EQ(LowerExtension("/a/B.Mp3"), ".mp3");
    // The dot belongs to the folder "a.b", not to the file "c", so there is no extension.
    EXPECT_EQ(LowerExtension("/a.b/c"), "");
}

TEST(MaterialCopy, CopiesWithOwnerAccessAndLeavesNoTemporaryFile) {
    TTempFolder folder;
    WriteText(folder / "in.wav", "new sound");
    // The source can only be read. A copy that took over this mode could not be written to by its
    // owner afterwards.
    std::filesystem::permissions(folder / "in.wav", std::filesystem::perms::owner_read);
    EXPECT_TRUE(CopyMaterialFile((folder / "in.wav").string(), (folder / "Sound.wav").string()));
    EXPECT_EQ(ReadText(folder / "Sound.wav"), "new sound");
    // The mask keeps the owner's read and write bits only, so the rights of group and others do
    // not matter here.
    EXPECT_EQ(ModeOf(folder / "Sound.wav") & 0600u, 0600u);
    // The exact list shows that no temporary file stays behind. Capitals sort before small
    // letters, hence "Sound.wav" first.
    EXPECT_EQ(EntryNames(folder.Path()), (std::vector<std::string>{"Sound.wav", "in.wav"}));
}

TEST(MaterialCopy, TheSameFileIsLeftIntact) {
    TTempFolder folder;
    WriteText(folder / "Bell.wav", "bell");
    // The same file under its own name and through a link to it.
    std::filesystem::create_symlink(folder / "Bell.wav", folder / "Link.wav");
    // Copying a file onto itself counts as success. Emptying the target before reading would
    // destroy the source here.
    EXPECT_TRUE(CopyMaterialFile((folder / "Bell.wav").string(), (folder / "Bell.wav").string()));
    // The two paths differ as text but lead to one file, so comparing the strings would not be
    // enough.
    EXPECT_TRUE(CopyMaterialFile((folder / "Link.wav").string(), (folder / "Bell.wav").string()));
    EXPECT_EQ(ReadText(folder / "Bell.wav"), "bell");
    EXPECT_EQ(EntryNames(folder.Path()), (std::vector<std::string>{"Bell.wav", "Link.wav"}));
}

TEST(MaterialCopy, AFailedCopyKeepsTheOldMaterial) {
    TTempFolder folder;
    WriteText(folder / "Bell.wav", "old bell");
    // The source does not exist, so the copy reports false, and the target must keep its content
    // with no partial file beside it.
    EXPECT_FALSE(CopyMaterialFile((folder / "gone.wav").string(), (folder / "Bell.wav").string()));
    EXPECT_EQ(ReadText(folder / "Bell.wav"), "old bell");
    EXPECT_EQ(EntryNames(folder.Path()), (std::vector<std::string>{"Bell.wav"}));
}

TEST(MaterialPackage, FilesOfThePackageFolderAreFoundWhateverItsCase) {
    TTempFolder qrb, project;
    // The folder on disk is in small letters while the calls below ask for "CharSet". Pkg.png
    // itself is never created, so the answer rests on the path.
    std::filesystem::create_directories(qrb / "charset");
    std::filesystem::create_directories(project / "CharSet");
    // The package path is global state, so it is saved here and put back at the end for the tests
    // that follow.
    const std::string old = GetQrbPath();
    SetQrbPath(qrb.Path().string());
    EXPECT_TRUE(IsPackageMaterialFile((qrb / "charset" / "Pkg.png").string(), "CharSet"));
    // The extra "./" means the same folder, so a plain comparison of path text would miss it.
    EXPECT_TRUE(IsPackageMaterialFile(qrb.Dir() + "charset/./Pkg.png", "CharSet"));
    // The same folder and file name under another root does not count as part of the package.
    EXPECT_FALSE(IsPackageMaterialFile((project / "CharSet" / "Pkg.png").string(), "CharSet"));
    // The file must lie in the folder asked for, not just somewhere in the package.
    EXPECT_FALSE(IsPackageMaterialFile((qrb / "charset" / "Pkg.png").string(), "FaceSet"));
    SetQrbPath(old);
}

TEST(MaterialDialogs, TheKeptFolderWhenItExistsElseTheRoot) {
    TTempFolder folder;
    // The kept path is global too and is restored on the last line.
    const std::string old = GetMaterialPath();
    SetMaterialPath(folder.Path().string());
    EXPECT_EQ(InitialDialogFolder(), folder.Path().string());
    // A path that no longer exists falls back to the root, and so does an empty one below.
    SetMaterialPath((folder / "gone").string());
    EXPECT_EQ(InitialDialogFolder(), "/");
    SetMaterialPath("");
    EXPECT_EQ(InitialDialogFolder(), "/");
    SetMaterialPath(old);
}

} // namespace
