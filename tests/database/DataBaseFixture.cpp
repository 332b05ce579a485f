/*
 * Builds a small database in a temporary project and runs the database window over it. The
 * constructor makes that project the current one, names five attributes and saves; the destructor
 * leaves the folder again before the members are destroyed. Run queues its step first and then
 * opens the modal window, which blocks until the step has answered. The free functions write test
 * pictures and check a backdrop button against the system record's bytes.
 */
#include "database/DataBaseFixture.h"

#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"
#include "editor/SelPicture.h"
#include "platform/Cp936.h"

namespace zevtest {

TDataBaseFixture::TDataBaseFixture() : OldDir(std::filesystem::current_path()) {
    // Clears the remembered tab, which would otherwise carry over from an earlier test.
    zev::ResetDataBaseMemory();
    zev::SetProjectFolder(Project.Dir());
    std::filesystem::current_path(Project.Dir());
    Db().System.Edition = zev::kOwnEdition;
    zev::DBAttrib().Reset(5);
    const char* names[] = {"火", "水", "风", "土", "光"};
    for (int id = 1; id <= 5; ++id) Attrib(id).Name = zev::Utf8ToCp936(names[id - 1]);
    Save();
}

TDataBaseFixture::~TDataBaseFixture() {
    // Released pages are deleted here, while the database they may use still exists.
    Flush();
    std::filesystem::current_path(OldDir);
    zev::SetProjectFolder("");
}

Bytes TDataBaseFixture::SavedFile() const { return ReadFile(Project / "ZEV_RT.ndb"); }

void TDataBaseFixture::Save() { Db().SaveToFile((Project / "ZEV_RT.ndb").string()); }

void TDataBaseFixture::Run(const std::function<int(zev::TFormDataBase&)>& step) {
    TModalScript script;
    script.Then<zev::TFormDataBase>(step);
    zev::RunDataBaseWindow(Owner, nullptr, nullptr);
    // Nothing pending proves that the window opened and the step ran.
    EXPECT_EQ(script.Pending(), 0u);
}

void SaveBitmap(const zev::TBitmap& bitmap, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    zev::SaveGraphicFile(bitmap, file.string());
}

void WritePicture(const std::filesystem::path& file, int width, int height, zev::TPaletteEntry colour, int margin,
                  zev::TPaletteEntry background) {
    zev::TBitmap bitmap(width, height, zev::TPixelFormat::pf8bit);
    bitmap.Palette.resize(256);
    bitmap.Palette[0] = background;
    bitmap.Palette[1] = colour;
    // With margin 2, a 10 by 8 picture gets index 1 at x 2 to 7 and y 2 to 5.
    for (int y = margin; y < height - margin; ++y)
        for (int x = margin; x < width - margin; ++x) bitmap.ScanLine(y)[x] = 1;
    SaveBitmap(bitmap, file);
}

void ExpectTheBackdropButtonWritesOnlyTheName(const std::filesystem::path& folder, const std::function<void()>& click) {
    WritePicture(folder / "Backdrop" / "Sky.png", 320, 240, {200, 180, 40, 0});
    zev::TNoxSystem& system = zev::DBSystem();
    system.TestBackdrop = "Old";
    system.TestBackdropTerrain = 3;
    // The system record's bytes at one save count: only the name may move.
    const int32_t count = system.SaveCount;
    const auto bytes = [&] {
        system.SaveCount = count;
        return StreamBytes(system);
    };
    system.TestBackdrop = "Sky";
    const zev::TBytes expected = bytes();
    // The old name goes back in, so only the click can bring the bytes to the expected ones.
    system.TestBackdrop = "Old";
    TModalScript modal;
    modal.Then<zev::TFormSelBackdrop>([](zev::TFormSelBackdrop& picker) {
        picker.PictureName = "Sky";
        return int(zev::mrOk);
    });
    click();
    EXPECT_EQ(modal.Pending(), 0u);
    EXPECT_EQ(system.TestBackdrop, "Sky");
    EXPECT_EQ(system.TestBackdropTerrain, 3);
    EXPECT_EQ(ToHex(bytes()), ToHex(expected));
}

} // namespace zevtest
