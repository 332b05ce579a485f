#include "SampleProject.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <filesystem>
#include <fstream>
#include <stdlib.h>

namespace zevscreens {

namespace {

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw zev::Exception("cannot write " + path.string());
}

} // namespace

TSampleProject::TSampleProject() {
    std::string pattern = zev::GetTempDir() + "screens-XXXXXX";
    if (!mkdtemp(pattern.data())) throw zev::Exception("cannot create the sample project folder");
    FFolder = pattern + "/";
    const std::filesystem::path root(pattern);

    // The first database, as the model writes it.
    zev::TMemoryStream stream;
    FDataBase.SaveToStream(stream);
    stream.SaveToFile(FFolder + "ZEV_RT.ndb.dat");
    FOldDataBase = zev::SetGlobalDataBase(&FDataBase);

    for (const char* folder : {"System", "System2", "Battle", "Battle2", "Picture", "Sound", "Music"})
        std::filesystem::create_directories(root / folder);
    zev::SavePngFile(zev::art::SystemGraphic(), (root / "System" / "system.png").string());
    zev::SavePngFile(zev::art::BattleSystemGraphic(), (root / "System2" / "system2.png").string());
    zev::SavePngFile(zev::art::BattleAnimationPicture(96), (root / "Battle" / "burst.png").string());
    zev::SavePngFile(zev::art::BattleAnimationPicture(128), (root / "Battle2" / "burst.png").string());
    zev::SavePngFile(zev::art::BattlePicture(), (root / "Picture" / "emblem.png").string());
    zev::SavePngFile(zev::art::SystemGraphic(), (root / "Picture" / "window.png").string());
    WriteBytes(root / "Sound" / "hit.wav", zev::art::ToneWave(660, 200));
    WriteBytes(root / "Sound" / "chime.wav", zev::art::ToneWave(1320, 400));
    WriteBytes(root / "Music" / "theme.mid", zev::art::TuneMidi({60, 64, 67, 72, 67, 64, 60}, 0));
    WriteBytes(root / "Music" / "march.mid", zev::art::TuneMidi({55, 55, 60, 62, 64, 62, 60}, 56));

    zev::DBSystem().SystemName = "system";
    zev::DBSystem().BattleSystemName = "system2";
    zev::SetProjectFolder(FFolder);
}

TSampleProject::~TSampleProject() {
    zev::SetProjectFolder("");
    zev::SetGlobalDataBase(FOldDataBase);
    zev::DeleteFolder(FFolder);
}

} // namespace zevscreens
