// The shared resource package QRB/: every material folder holds a material, every
// picture passes its folder's import rules, and the package is written with the
// same bytes every time.
#include "qrb/QrbPackage.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/RuntimeData.h"
#include "editor/core/Materials.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

using namespace zev;
namespace fs = std::filesystem;

namespace {

// Every regular file below Root by its path relative to Root.
std::map<std::string, zevtest::Bytes> FilesBelow(const fs::path& root) {
    std::map<std::string, zevtest::Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = zevtest::ReadFile(entry.path());
    return files;
}

std::string Signature(const zevtest::Bytes& b, size_t at, size_t n) {
    return b.size() >= at + n ? std::string(b.begin() + long(at), b.begin() + long(at + n)) : std::string();
}

// Checks the written package below Root as a user's import would: the folders, a
// material in each, pictures by their folder's rules, other files by their header.
void ExpectPackagePassesImportRules(const fs::path& root) {
    std::set<std::string> filled;
    for (const TMaterialFolder& folder : kMaterialFolders) {
        ASSERT_TRUE(fs::is_directory(root / folder.Name)) << folder.Name;
        for (const auto& entry : fs::directory_iterator(root / folder.Name)) {
            const std::string path = entry.path().string(), ext = LowerExtension(path);
            SCOPED_TRACE(path);
            // The resolver finds the material by its base name with the folder's extensions.
            const auto table = folder.Extensions.first(size_t(folder.High) + 1);
            ASSERT_TRUE(
                std::any_of(table.begin(), table.end(), [&](const char* e) { return ext == "." + std::string(e); }));
            const zevtest::Bytes bytes = zevtest::ReadFile(entry.path());
            if (folder.Kind == TMaterialKind::Picture) {
                TBitmap bitmap;
                LoadGraphicFile(bitmap, path);
                EXPECT_NO_THROW(CheckImportPicture(bitmap, folder));
            } else if (folder.Kind == TMaterialKind::Movie) {
                EXPECT_EQ(Signature(bytes, 0, 4) + Signature(bytes, 8, 4), "RIFFAVI ");
            } else if (ext == ".mid") {
                EXPECT_EQ(Signature(bytes, 0, 4), "MThd");
            } else {
                EXPECT_EQ(Signature(bytes, 0, 4) + Signature(bytes, 8, 4), "RIFFWAVE");
            }
            EXPECT_NO_THROW(CheckImportName(path));
            filled.insert(folder.Name);
        }
    }
    EXPECT_EQ(filled.size(), size_t(kMaterialFolderCount));
}

// The number of pixels of the cell (X, Y, W, H) that are not index 0.
int DrawnPixels(const TBitmap& b, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) n += b.ScanLine(j)[i] != 0;
    return n;
}

TBitmap LoadPackagePicture(const fs::path& root, const char* folder, const std::string& name) {
    TBitmap b;
    LoadGraphicFile(b, (root / folder / (name + ".png")).string());
    return b;
}

} // namespace

TEST(QrbPackage, WrittenTwiceGivesTheSameBytesAndPassesTheImportRules) {
    zevtest::TTempFolder f;
    qrb::WritePackage((f / "one").string());
    qrb::WritePackage((f / "two").string());
    const auto one = FilesBelow(f / "one"), two = FilesBelow(f / "two");
    EXPECT_EQ(one.size(), qrb::PackageFiles().size());
    ASSERT_EQ(one.size(), two.size());
    for (const auto& [name, bytes] : one) EXPECT_TRUE(two.at(name) == bytes) << name;
    ExpectPackagePassesImportRules(f / "one");
}

TEST(QrbPackage, PicturesHoldWhatTheirReadersTakeFromThem) {
    zevtest::TTempFolder f;
    qrb::WritePackage(f.Path().string());

    // Every walking frame of both character sets and every face is drawn, on a transparent ground.
    for (const char* name : {"Travellers", "TownFolk"}) {
        const TBitmap cs = LoadPackagePicture(f.Path(), "CharSet", name);
        for (int y = 0; y < 256; y += 32)
            for (int x = 0; x < 288; x += 24) {
                EXPECT_GT(DrawnPixels(cs, x, y, 24, 32), 100) << name << " frame at " << x << "," << y;
                EXPECT_EQ(cs.ScanLine(y)[x], 0) << name;
            }
    }
    const TBitmap faces = LoadPackagePicture(f.Path(), "FaceSet", "Faces");
    for (int k = 0; k < 16; ++k) EXPECT_GT(DrawnPixels(faces, k % 4 * 48, k / 4 * 48, 48, 48), 800) << "face " << k;

    // The system graphic: an opaque 32 x 32 window background at (0, 0) and every 8 x 8
    // frame piece drawn at (32, 0) .. (63, 31); the battle system graphic has its gauges.
    const TBitmap system = LoadPackagePicture(f.Path(), "System", qrb::kSystemName);
    EXPECT_EQ(DrawnPixels(system, 0, 0, 32, 32), 32 * 32);
    for (int y = 0; y < 32; y += 8)
        for (int x = 32; x < 64; x += 8)
            if (x == 32 || x == 56 || y == 0 || y == 24) {
                EXPECT_GT(DrawnPixels(system, x, y, 8, 8), 0) << x << "," << y;
            }
    EXPECT_EQ(DrawnPixels(system, 40, 8, 16, 16), 0); // the frame's inside shows the background
    EXPECT_EQ(DrawnPixels(LoadPackagePicture(f.Path(), "System2", "Gauges"), 0, 0, 80, 24), 80 * 24);

    // Battle poses and weapons: every frame drawn; the frame picture is open inside.
    const TBitmap fighter = LoadPackagePicture(f.Path(), "BattleCharSet", "Fighter");
    for (int y = 0; y < 384; y += 48)
        for (int x = 0; x < 144; x += 48) EXPECT_GT(DrawnPixels(fighter, x, y, 48, 48), 200) << x << "," << y;
    const TBitmap weapons = LoadPackagePicture(f.Path(), "BattleWeapon", "Weapons");
    for (int y = 0; y < 512; y += 64)
        for (int x = 0; x < 192; x += 64) EXPECT_GT(DrawnPixels(weapons, x, y, 64, 64), 20) << x << "," << y;
    const TBitmap frame = LoadPackagePicture(f.Path(), "Frame", "Gilt");
    EXPECT_EQ(DrawnPixels(frame, 12, 12, 296, 216), 0);
    EXPECT_EQ(DrawnPixels(frame, 0, 0, 320, 12), 320 * 12);
    const TBitmap panorama = LoadPackagePicture(f.Path(), "Panorama", "Lake");
    EXPECT_EQ(panorama.Width(), 20 * 16);
    EXPECT_EQ(panorama.Height(), 15 * 16);
}

#ifdef ZEV_QRB_FOLDER
// The package of the editor folder is the one the build wrote, and the material
// resolver finds the first database's materials in it beside the program.
TEST(QrbPackage, TheBuiltPackageHoldsTheSameBytesAndIsFoundBesideTheProgram) {
    const fs::path built(ZEV_QRB_FOLDER);
    const auto files = FilesBelow(built);
    for (const qrb::TPackageFile& file : qrb::PackageFiles()) {
        const std::string name = (fs::path(file.Folder) / file.Name).string();
        ASSERT_TRUE(files.count(name)) << name;
        EXPECT_TRUE(files.at(name) == file.Bytes) << name;
    }
    ExpectPackagePassesImportRules(built);

    TRegistry().DeleteKey(kEditorRegistryKey);
    SetProgramFolder(built.parent_path().string() + "/");
    EXPECT_EQ(GetQrbPath(), built.string() + "/");
    EXPECT_EQ(FindMaterialFile(qrb::kChipSetName, "ChipSet", kPictureExtensions),
              (built / "ChipSet" / "Field.png").string());
    EXPECT_EQ(FindMaterialFile(qrb::kSystemName, "System", kPictureExtensions),
              (built / "System" / "Blue.png").string());
    SetProgramFolder("");
    TRegistry().DeleteKey(kEditorRegistryKey);
}
#endif
