/*
 * Builds the shared material package in memory and writes it to disk. A table pairs each picture's
 * folder and name with a function that draws it; PackageFiles runs the table, encodes the results
 * as PNG and appends the movie, tunes and sounds. WritePackage makes the folders first, then
 * writes that list file by file and stops at the first failure.
 */
#include "qrb/QrbPackage.h"

#include "ZEV_RT/CindralPng.h"
#include "art/ArtLibrary.h"
#include "editor/core/Materials.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace zev::qrb {

namespace {

// One picture of the package. Draw is a function rather than a bitmap, so nothing is drawn until
// PackageFiles runs.
struct TPictureEntry {
    const char* Folder;
    const char* Name;
    std::function<TBitmap()> Draw;
};

// Encodes through a memory stream, so that pictures end up as plain bytes like the movie and the
// sounds and are written the same way.
std::vector<uint8_t> PngBytes(const TBitmap& bitmap) {
    TMemoryStream stream;
    WritePng(bitmap, stream);
    return stream.TakeBytes();
}

// clang-format off
const TPictureEntry kPictures[] = {
    {"Backdrop",      "Plain",    [] { return art::BackdropPicture(); }},
    {"Battle",        "Burst",    [] { return art::BattleAnimationPicture(96); }},
    {"Battle2",       "BigBurst", [] { return art::BattleAnimationPicture(128); }},
    {"BattleCharSet", "Fighter",  [] { return art::BattleCharSetPicture(0); }},
    {"BattleCharSet", "Dancer",   [] { return art::BattleCharSetPicture(1); }},
    {"BattleWeapon",  "Weapons",  [] { return art::BattleWeaponPicture(); }},
    {"CharSet",       "Travellers", [] { return art::CharSetPicture(0); }},
    {"CharSet",       "TownFolk", [] { return art::CharSetPicture(1); }},
    {"ChipSet",       kChipSetName, [] { return art::ChipSetPicture(); }},
    {"FaceSet",       "Faces",    [] { return art::FaceSetPicture(); }},
    {"Frame",         "Gilt",     [] { return art::FramePicture(); }},
    {"GameOver",      "Grave",    [] { return art::GameOverPicture(); }},
    {"Monster",       "Jelly",    [] { return art::MonsterPicture(); }},
    {"Panorama",      "Lake",     [] { return art::SmallPanoramaPicture(); }},
    {"Picture",       "Emblem",   [] { return art::EmblemPicture(); }},
    {"System",        kSystemName, [] { return art::SystemGraphic(); }},
    {"System2",       "Gauges",   [] { return art::BattleSystemGraphic(); }},
    {"Title",         "Castle",   [] { return art::TitlePicture(); }},
};
// clang-format on

} // namespace

// The order is that of kPictures, then movie, music and sound. Nothing is cached: each call draws
// and encodes everything again.
std::vector<TPackageFile> PackageFiles() {
    std::vector<TPackageFile> files;
    for (const TPictureEntry& p : kPictures)
        files.push_back({p.Folder, std::string(p.Name) + ".png", PngBytes(p.Draw())});
    files.push_back({"Movie", "Bounce.avi", art::BounceMovie(80, 60, 12, 10)});
    // Three short tunes: a walk in the fields, a town, a battle.
    files.push_back({"Music", "Field.mid", art::TuneMidi({60, 64, 67, 72, 67, 64, 62, 65, 69, 74, 69, 65, 60}, 48)});
    files.push_back({"Music", "Town.mid", art::TuneMidi({67, 69, 71, 72, 71, 69, 67, 64, 65, 67, 60}, 73)});
    files.push_back({"Music", "Battle.mid", art::TuneMidi({57, 57, 60, 57, 62, 57, 64, 63, 62, 60, 57}, 30)});
    files.push_back({"Sound", "Cursor.wav", art::ToneWave(1760, 60)});
    files.push_back({"Sound", "Decide.wav", art::ToneWave(1320, 140)});
    files.push_back({"Sound", "Cancel.wav", art::ToneWave(660, 140)});
    files.push_back({"Sound", "Buzzer.wav", art::ToneWave(220, 220)});
    return files;
}

void WritePackage(const std::string& root) {
    namespace fs = std::filesystem;
    // Folders that exist already are left as they are, so the package can be written again over an
    // earlier one. A file's folder has to be in kMaterialFolders, or already on disk, because
    // opening a file does not create it.
    for (const TMaterialFolder& folder : kMaterialFolders) fs::create_directories(fs::path(root) / folder.Name);
    // The whole list is built before the first file is opened, so an error while drawing leaves no
    // file half written.
    for (const TPackageFile& file : PackageFiles()) {
        const fs::path path = fs::path(root) / file.Folder / file.Name;
        // Binary mode keeps line-end bytes from being translated on Windows, and trunc drops the
        // old content of a longer file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.Bytes.data()), std::streamsize(file.Bytes.size()));
        // Closing flushes what is still buffered, so the check has to come after it to catch a
        // full disk. A file that could not be opened fails the same check. Files written earlier
        // stay in place.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace zev::qrb
