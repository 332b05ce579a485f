/*
 * Checks how the runtime finds its folders, settings and material files. The fixture builds
 * separate editor, project and package folders, and the tests fill them with small files and then
 * ask for listings, paths or loaded pictures. Project files are expected to win over package
 * files, and a material name that holds a path must not be followed. The program folder, project
 * folder and registry key are process-wide state, so the fixture sets them before each test and
 * resets them afterwards. The last tests edit the project's ini file and compare it byte for byte
 * or read single values back.
 */
#include "ZEV_RT/RuntimeData.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/GR_ChipSet.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/NoxCharSetGraphic.h"
#include "platform/BusyCursor.h"
#include "platform/Cp936.h"
#include "platform/Exceptions.h"
#include "platform/Registry.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zev;
namespace fs = std::filesystem;

namespace {

// An editor folder, a project folder and a resource package, all private to the
// test; the editor's registry key starts empty.
class RuntimeDataTest : public ::testing::Test {
protected:
    zevtest::TTempFolder F;
    // The three paths end in a slash because the tests append file and folder names to them
    // directly.
    std::string Editor = (F / "editor").string() + "/";
    std::string Project = (F / "project").string() + "/";
    std::string Package = (F / "package").string() + "/";

    void SetUp() override {
        fs::create_directories(Editor);
        fs::create_directories(Project);
        // The key is deleted before the test as well as after it, so values left by an earlier run
        // cannot hide the defaults.
        TRegistry().DeleteKey(kEditorRegistryKey);
        SetProgramFolder(Editor);
        SetProjectFolder(Project);
    }
    void TearDown() override {
        SetProjectFolder("");
        SetProgramFolder("");
        TRegistry().DeleteKey(kEditorRegistryKey);
    }
    static void Touch(const std::string& path) { zevtest::WriteText(path, "x"); }
    // Reads the registry directly instead of through the getters, which tells a value that was
    // never stored from one whose getter returned a default.
    static std::string StoredValue(const char* name) {
        TRegistry reg;
        if (!reg.OpenKeyReadOnly(kEditorRegistryKey) || !reg.ValueExists(name)) return "<absent>";
        return reg.ReadString(name);
    }
};

// Counts both hook calls, so a test can check that a busy cursor was shown once and taken back
// once.
class TCountingCursor : public ICursorHook {
public:
    int Shown = 0, Restored = 0;
    void ShowBusy() override { ++Shown; }
    void Restore() override { ++Restored; }
};

} // namespace

TEST_F(RuntimeDataTest, ProjectFolderEndsWithSeparator) {
    SetProjectFolder(F.Path().string() + "/game");
    EXPECT_EQ(ProjectFolder(), F.Path().string() + "/game/");
    SetProjectFolder("");
    EXPECT_EQ(ProjectFolder(), "");
}

TEST_F(RuntimeDataTest, QrbPathWithoutPackageFolderIsEmptyAndNotStored) {
    EXPECT_EQ(GetQrbPath(), "");
    EXPECT_EQ(StoredValue("RuntimePackagePath"), "<absent>");
}

TEST_F(RuntimeDataTest, QrbFolderBesideTheProgramIsFoundAndStored) {
    for (const char* folderName : {"QRB", "qrb"}) {
        // Without this reset the path stored in the first pass would win in the second, and the
        // lower-case folder would not be searched for at all.
        TRegistry().DeleteKey(kEditorRegistryKey);
        fs::remove_all(Editor);
        fs::create_directories(Editor + folderName);
        EXPECT_EQ(GetQrbPath(), Editor + folderName + "/") << folderName;
        // The path is stored without the trailing separator and the getter adds it. The repeated
        // call below must give the same result now that a stored value exists.
        EXPECT_EQ(StoredValue("RuntimePackagePath"), Editor + folderName) << folderName;
        EXPECT_EQ(GetQrbPath(), Editor + folderName + "/") << folderName;
    }
    // A stored path wins over the folder beside the program.
    SetQrbPath("/opt/zev/QRB");
    EXPECT_EQ(GetQrbPath(), "/opt/zev/QRB/");
}

TEST_F(RuntimeDataTest, RegistrySettingsHaveTheirDefaults) {
    EXPECT_TRUE(GetFullScreenFlag());
    EXPECT_FALSE(GetShowTitleFlag());
    // Both project paths fall back to the program folder while nothing is stored, whereas the
    // application and material paths stay empty.
    EXPECT_EQ(GetProjectBasePath(), Editor);
    EXPECT_EQ(GetOpenedProjectFolder(), Editor);
    EXPECT_EQ(GetApplicationPath(), "");
    EXPECT_FALSE(GetIncludeQrbOption());
    EXPECT_EQ(GetMaterialPath(), "");

    SetFullScreenFlag(false);
    SetShowTitleFlag(true);
    SetIncludeQrbOption(true);
    SetProjectBasePath("/games");
    SetOpenedProjectFolder("/games/中文");
    SetApplicationPath("/opt/zev");
    SetMaterialPath("/media");
    EXPECT_FALSE(GetFullScreenFlag());
    EXPECT_TRUE(GetShowTitleFlag());
    EXPECT_TRUE(GetIncludeQrbOption());
    // These setters keep the text as given; no separator is added, unlike in SetProjectFolder and
    // GetQrbPath.
    EXPECT_EQ(GetProjectBasePath(), "/games");
    EXPECT_EQ(GetOpenedProjectFolder(), "/games/中文");
    EXPECT_EQ(GetApplicationPath(), "/opt/zev");
    EXPECT_EQ(GetMaterialPath(), "/media");
    // Booleans are stored as the strings "1" and "0", directly in the key.
    EXPECT_EQ(StoredValue("FullScreenFlag"), "0");
    EXPECT_EQ(StoredValue("ShowTitleFlag"), "1");
    EXPECT_EQ(StoredValue("IncludeQrbOption"), "1");
}

TEST_F(RuntimeDataTest, NaturalOrderKeyPadsTrailingDigits) {
    struct Case {
        const char* name;
        const char* key;
    };
    // The last run of digits is padded to ten places, so plain text comparison puts Town2 before
    // Town10. Digits further forward are left alone, as in A1B2. A name without trailing digits
    // gets ten zeros, which gives Town and Town0 the same key.
    const Case cases[] = {
        {"Town2", "Town0000000002"},
        {"Town10", "Town0000000010"},
        {"Town", "Town0000000000"},
        {"Town0", "Town0000000000"},
        {"A1B2", "A1B0000000002"},
        {"123", "0000000123"},
        {"", "0000000000"},
        {"x007", "x0000000007"},
        {"x123456789012", "x123456789012"}, // longer numbers keep all their digits
    };
    for (const Case& c : cases) EXPECT_EQ(NaturalOrderKey(c.name), c.key) << c.name;
}

TEST_F(RuntimeDataTest, ListsProjectNamesThenPackageOnlyNames) {
    // The text file, the dot file and the directory named like a picture must all be left out.
    // Town2 exists as bmp and png but may be listed once, and the package's sea.bmp counts as the
    // project's Sea despite the different case.
    for (const char* f : {"Town10.png", "Town2.bmp", "Town2.png", "Sea.PNG", "Notes.txt", ".Hidden.png"})
        Touch(Project + "Picture/" + f);
    fs::create_directories(Project + "Picture/Folder.png");
    for (const char* f : {"Town2.png", "Cave.xyz", "sea.bmp", "Beach.png"}) Touch(Package + "Picture/" + f);
    SetQrbPath(Package);

    TCountingCursor cursor;
    ICursorHook* old = SetCursorHook(&cursor);
    // The old entry shows that the listing replaces the vector's contents and does not append to
    // them.
    std::vector<std::string> names{"stale"};
    ListMaterials(names, "Picture", kPictureExtensions, 2);
    SetCursorHook(old);
    // Project names come first and package-only names follow with their suffix; each group is in
    // natural order, so Town2 stands before Town10.
    EXPECT_EQ(names, (std::vector<std::string>{"Sea", "Town2", "Town10", "Beach <QRB>", "Cave <QRB>"}));
    EXPECT_EQ(cursor.Shown, 1);
    EXPECT_EQ(cursor.Restored, 1);

    // High limits the extensions tried: with 0 only bmp files count.
    ListMaterials(names, "Picture", kPictureExtensions, 0);
    // The project's Sea is a png and is not seen with bmp alone, so it no longer hides the
    // package's sea.bmp.
    EXPECT_EQ(names, (std::vector<std::string>{"Town2", "sea <QRB>"}));
    ListMaterials(names, "Picture", kPictureExtensions, -1);
    EXPECT_TRUE(names.empty());
}

TEST_F(RuntimeDataTest, ListingFindsFoldersAndExtensionsInAnyCaseAndConvertsNames) {
    Touch(Project + "music/城镇1.MID");
    Touch(Project + "music/城镇10.wav");
    Touch(Project + "music/城镇2.mp3");
    std::vector<std::string> names;
    // The folder on disk is "music" and one extension is upper case, yet both must match. The
    // names on disk are UTF-8 and come back in code page 936.
    ListMaterials(names, "Music", kMusicExtensions);
    std::vector<std::string> expected;
    for (const char* n : {"城镇1", "城镇2", "城镇10"}) expected.push_back(Utf8ToCp936(n));
    EXPECT_EQ(names, expected);
    // The literal is split because a hex escape takes in every hex digit that follows; written
    // together, the 1 would become part of \xF2.
    EXPECT_EQ(names[0], "\xB3\xC7\xD5\xF2"
                        "1");
}

TEST_F(RuntimeDataTest, FindsMaterialFiles) {
    SetQrbPath(Package);
    Touch(Project + "Picture/Both.png");
    Touch(Package + "Picture/Both.bmp");
    Touch(Project + "Picture/Pair.bmp");
    Touch(Project + "Picture/Pair.png");
    Touch(Package + "Picture/OnlyPackage.xyz");
    Touch(Project + "x.png"); // the file "Picture/../x.png" would reach
    Touch(Project + "CharSet/HERO.PNG");
    Touch(Project + "CharSet/中文.png");

    struct Case {
        std::string name, folder;
        int high;
        std::string expected;
    };
    // The folder is decided before the extension: Both gives the project's png although the
    // package has a bmp, which is tried earlier. Within one folder the order of extensions
    // decides, so Pair gives the bmp. High is the last extension index tried, and xyz is index 2.
    // A name that is not found comes back unchanged.
    const Case cases[] = {
        {"Both", "Picture", 2, Project + "Picture/Both.png"},
        {"Pair", "Picture", 2, Project + "Picture/Pair.bmp"},
        {"OnlyPackage", "Picture", 2, Package + "Picture/OnlyPackage.xyz"},
        {"OnlyPackage", "Picture", 1, "OnlyPackage"}, // xyz is not tried
        {"OnlyPackage", "Picture", -1, "OnlyPackage"},
        {"Both", "Picture", -1, "Both"},
        {"Missing", "Picture", 2, "Missing"},
        {"", "Picture", 2, ""},
        {"hero", "charset", 2, Project + "CharSet/HERO.PNG"},
        {Utf8ToCp936("中文"), "CharSet", 2, Project + "CharSet/中文.png"},
        {"../x", "Picture", 2, "../x"},
        {"..", "Picture", 2, ".."},
        {"sub/x", "Picture", 2, "sub/x"},
        {"..\\x", "Picture", 2, "..\\x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindMaterialFile(c.name, c.folder, kPictureExtensions, c.high), c.expected)
            << c.name << " high " << c.high;
}

// A material name comes from a project file or the clipboard. A name that holds a
// path is not found, and a loader never opens a name it did not find as a path:
// the outside picture stays unread and the caller gets its "not found" case.
TEST_F(RuntimeDataTest, LoadersNeverOpenANameTheyDidNotFind) {
    SetQrbPath(Package);
    TBitmap secret(288, 256, TPixelFormat::pf8bit);
    secret.ScanLine(0)[0] = 1;
    secret.Palette = {{0, 0, 0, 0}, {9, 9, 9, 0}};
    fs::create_directories(F / "outside");
    fs::create_directories(Project + "CharSet");
    fs::create_directories(Project + "ChipSet");
    SavePngFile(secret, (F / "outside" / "secret.png").string());
    SavePngFile(secret, (F / "outside" / "Ghost").string()); // a bare name in the current folder
    // The current folder belongs to the whole process, so it is remembered here and put back after
    // the loop, before later tests run.
    const fs::path oldCwd = fs::current_path();
    fs::current_path(F / "outside");
    const std::string absolute = (F / "outside" / "secret.png").string();
    // Opened as plain paths from the current folder, the absolute name, "../outside/secret.png"
    // and Ghost would each reach a real picture. The other two lack the extension, and one of them
    // uses backslashes.
    for (const std::string& name : {absolute, std::string("../outside/secret.png"), std::string("../outside/secret"),
                                    std::string("Ghost"), std::string("..\\outside\\secret")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LocateMaterialFile(name, "CharSet", kPictureExtensions), "");
        EXPECT_EQ(MaterialFileToLoad(name, "CharSet", kPictureExtensions, false), "");
        // The last argument chooses what a name that was not found does: false gives an empty
        // path, true raises.
        EXPECT_THROW(MaterialFileToLoad(name, "CharSet", kPictureExtensions, true), EFOpenError);
        TNoxCharSetGraphic cache;
        EXPECT_THROW(cache.Acquire(name), EFOpenError);
        EXPECT_TRUE(cache.GetSheet(0).IsRectBlank(cache.GetSheet(0).GetBounds()));
        TNoxChipSetItem record;
        record.ChipSetName = name;
        TNoxChipSetGraphic chips;
        EXPECT_THROW(chips.SetChipSet(&record), EFOpenError);
        EXPECT_TRUE(chips.Sheet().IsRectBlank(chips.Sheet().GetBounds()));
        // Declared inside the loop body, the editor mode ends with each pass. The next name
        // therefore meets the raising checks above in normal mode again.
        TScopedEditorMode editor;
        TNoxCharSetGraphic quiet;
        EXPECT_TRUE(quiet.GetSheet(quiet.Acquire(name)).IsRectBlank(quiet.GetSheet(0).GetBounds()));
        TNoxChipSetGraphic quietChips;
        quietChips.SetChipSet(&record);
        EXPECT_TRUE(quietChips.Sheet().IsRectBlank(quietChips.Sheet().GetBounds()));
    }
    fs::current_path(oldCwd);
    // A name that is found loads; an empty name loads nothing and is no error.
    SavePngFile(secret, Project + "CharSet/Hero.png");
    EXPECT_EQ(MaterialFileToLoad("Hero", "CharSet", kPictureExtensions, true), Project + "CharSet/Hero.png");
    TNoxCharSetGraphic cache;
    EXPECT_EQ(cache.GetSheet(cache.Acquire("Hero")).ScanLine(0)[0], 1);
    EXPECT_EQ(MaterialFileToLoad("", "CharSet", kPictureExtensions, true), "");
}

TEST_F(RuntimeDataTest, QrbSuffixIsRecognisedOnlyAtTheEnd) {
    struct Case {
        const char* name;
        bool isQrb;
        const char* stripped;
    };
    // The suffix includes its leading space, so a bare "<QRB>" is an ordinary name while " <QRB>"
    // strips to nothing. Stripping removes one suffix at a time.
    const Case cases[] = {
        {"A <QRB>", true, "A"}, {"<QRB>", false, "<QRB>"}, {"x <QRB>y", false, "x <QRB>y"},    {" <QRB>", true, ""},
        {"A", false, "A"},      {"", false, ""},           {"A <QRB> <QRB>", true, "A <QRB>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsQrbMaterial(c.name), c.isQrb) << c.name;
        EXPECT_EQ(StripQrbSuffix(c.name), c.stripped) << c.name;
    }
}

TEST_F(RuntimeDataTest, FullPackageFlagComesAndGoesWithoutTouchingOtherBytes) {
    // The title holds raw code page 936 bytes, and the second byte of the pair 81 5D is also the
    // code of a closing bracket. Converting the text or mistaking that byte for the end of a
    // section header would damage the file.
    const std::string ini = "[ZEV_RT]\r\n"
                            "GameTitle=\xD6\xD0\xCE\xC4\x81\x5D Quest\r\n"
                            "MapEditMode=1\r\n"
                            "\r\n"
                            "[Other]\r\n"
                            "Key=Value\r\n";
    zevtest::WriteText(Project + "zev_rt.INI", ini); // a project made on Windows
    SetFullPackageFlag(true);
    // The new line goes to the end of its own section, ahead of the blank line that separates it
    // from the next one. The existing file is found although its name is in another case.
    EXPECT_EQ(zevtest::ReadText(Project + "zev_rt.INI"), "[ZEV_RT]\r\n"
                                                         "GameTitle=\xD6\xD0\xCE\xC4\x81\x5D Quest\r\n"
                                                         "MapEditMode=1\r\n"
                                                         "FullPackageFlag=1\r\n"
                                                         "\r\n"
                                                         "[Other]\r\n"
                                                         "Key=Value\r\n");
    SetFullPackageFlag(false);
    EXPECT_EQ(zevtest::ReadText(Project + "zev_rt.INI"), ini);
    EXPECT_FALSE(fs::exists(Project + "ZEV_RT.ini"));
}

TEST_F(RuntimeDataTest, MapEditorValuesOutsideTheirRangeCountAsZero) {
    EXPECT_EQ(ReadMapEditMode(Project), 0); // no ini file
    struct Case {
        const char* text;
        int mode, zoom;
    };
    // Mode accepts 0 to 2 and zoom 0 to 3, so the text "3" is a valid zoom but counts as 0 for the
    // mode. Negative numbers and text that is no number also give 0.
    const Case cases[] = {
        {"0", 0, 0}, {"1", 1, 1}, {"2", 2, 2}, {"3", 0, 3}, {"4", 0, 0}, {"-1", 0, 0}, {"x", 0, 0},
    };
    for (const Case& c : cases) {
        zevtest::WriteText(Project + "ZEV_RT.ini",
                           std::string("[ZEV_RT]\r\nMapEditMode=") + c.text + "\r\nMapEditZoom=" + c.text + "\r\n");
        EXPECT_EQ(ReadMapEditMode(Project), c.mode) << c.text;
        EXPECT_EQ(ReadMapEditZoom(Project), c.zoom) << c.text;
    }
    // The two values differ so that swapped arguments or keys would be noticed.
    WriteMapEditSettings(Project, 2, 1);
    EXPECT_EQ(ReadMapEditMode(Project), 2);
    EXPECT_EQ(ReadMapEditZoom(Project), 1);
    EXPECT_EQ(ProjectIniFileName(Project), Project + "ZEV_RT.ini");
}
