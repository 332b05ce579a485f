/*
 * Builds a working project on disk and in memory, and points the process-wide settings at it for
 * as long as the object lives. The constructor first redirects the registry folder, the program
 * folder and the global database, then lets the project manager create and load the project
 * through two callbacks. On top of that it writes materials, fills database records, and runs
 * MakeMap and MakeTree before saving the database. MakeTree also saves the map that MakeMap
 * painted, so their order matters. The destructor puts back the program folder and the database
 * and deletes the temporary folder.
 */
#include "SampleProject.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/MapAutoTile.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "editor/ProjectManager.h"
#include "editor/core/ProjectContent.h"
#include "editor/core/ProjectRules.h"
#include "platform/Cp936.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/Stream.h"
#include "platform/TempDir.h"

#include <filesystem>
#include <fstream>
#include <stdlib.h>

namespace zevscreens {

namespace {

// The folder must exist already, since opening a stream does not create one. A failed open leaves
// the stream in a failed state and makes the write do nothing, so the one test after it covers
// both steps. Binary mode keeps the bytes as they are.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw zev::Exception("cannot write " + path.string());
}

} // namespace

TSampleProject::TSampleProject() {
    // Names are appended straight to this path, as in FBase + "registry", so it has to end with a
    // separator.
    FBase = zev::MakeUniqueTempFolder("screens-");
    // The settings the windows read and write stay with the sample, never the user's.
    setenv("ZEV_REGISTRY_DIR", (FBase + "registry").c_str(), 1);
    // The editor folder of the build: the templates and the resource package.
    FOldProgramFolder = zev::SetProgramFolder(ZEV_EDITOR_FOLDER);
    // Tested before the project is made, because OnCreate below builds the content from this
    // folder.
    if (!zev::FileExists(zev::GetExeDir() + zev::kRuntimeTemplate) || zev::GetQrbPath().empty())
        throw zev::Exception("the editor folder " + zev::GetExeDir() + " is not assembled (assemble-editor)");
    // The DBPlayer, DBSystem and similar calls below take no database argument; they reach
    // FDataBase because it is installed here. The former pointer is kept for the destructor.
    FOldDataBase = zev::SetGlobalDataBase(&FDataBase);

    // A new project, made as the editor makes one.
    zev::SetProjectBasePath(FBase);
    if (!zev::CreateProjectFolder(FBase + "Sample")) throw zev::Exception("cannot create " + FBase + "Sample");
    zev::TProjectManager manager(nullptr);
    // The manager reports the title and expects the result in success. Capturing this is fine
    // because the manager is a local that ends with the constructor.
    manager.OnCreate = [this](zev::TProjectManager&, const std::string& title, bool& success) {
        success = zev::CreateProjectContent(zev::ProjectFolder(), title, zev::GetExeDir(), FTree, FMap);
    };
    // Fills the three members that the rest of the constructor changes, so the extension steps can
    // only follow CreateProject.
    manager.OnOpen = [this](zev::TProjectManager&, bool& success) {
        FDataBase.LoadFromProject();
        FTree.LoadFromProject();
        FMap.LoadFromProject(1);
        success = true;
    };
    manager.CreateProject("Sample", "Sample");
    FFolder = zev::ProjectFolder();
    const std::filesystem::path root(FFolder);

    // Then extended: materials of the project's own beside the package's.
    zev::SavePngFile(zev::art::BattleSystemGraphic(), (root / "System2" / "system2.png").string());
    // Both folders get a picture of the same name, burst, made with 96 for Battle and 128 for
    // Battle2; the folder tells them apart.
    zev::SavePngFile(zev::art::BattleAnimationPicture(96), (root / "Battle" / "burst.png").string());
    zev::SavePngFile(zev::art::BattleAnimationPicture(128), (root / "Battle2" / "burst.png").string());
    zev::SavePngFile(zev::art::BattlePicture(), (root / "Picture" / "emblem.png").string());
    zev::SavePngFile(zev::art::SystemGraphic(), (root / "Picture" / "window.png").string());
    zev::SavePngFile(zev::art::PanoramaPicture(), (root / "Panorama" / "mountains.png").string());
    zev::SavePngFile(zev::art::BackdropPicture(), (root / "Backdrop" / "field.png").string());
    zev::SavePngFile(zev::art::SmallPanoramaPicture(), (root / "Frame" / "hills.png").string());
    zev::SavePngFile(zev::art::CloudPicture(), (root / "Frame" / "clouds.png").string());
    zev::SavePngFile(zev::art::CharSetPicture(0), (root / "CharSet" / "travellers.png").string());
    zev::SavePngFile(zev::art::CharSetPicture(1), (root / "CharSet" / "townsfolk.png").string());
    zev::SavePngFile(zev::art::FaceSetPicture(), (root / "FaceSet" / "faces.png").string());
    WriteBytes(root / "Sound" / "hit.wav", zev::art::ToneWave(660, 200));
    WriteBytes(root / "Sound" / "chime.wav", zev::art::ToneWave(1320, 400));
    WriteBytes(root / "Music" / "theme.mid", zev::art::TuneMidi({60, 64, 67, 72, 67, 64, 60}, 0));
    WriteBytes(root / "Music" / "march.mid", zev::art::TuneMidi({55, 55, 60, 62, 64, 62, 60}, 56));
    // A movie, and actors and vehicles drawn with the character and face sets above.
    std::filesystem::create_directories(root / "Movie");
    WriteBytes(root / "Movie" / "Bounce.avi", zev::art::BounceMovie(64, 48, 8, 8));
    const char* actorNames[] = {"艾力克", "露娜", "加尔"};
    // Ids count from 1 but names, figures and faces from 0, hence id - 1. Actor 2, for example, is
    // 露娜 with figure 1 of "townsfolk" and face 1; actors 1 and 3 take figures 0 and 2 of
    // "travellers".
    for (int32_t id = 1; id <= 3; ++id) {
        zev::TNoxPlayerItem& actor = zev::DBPlayer().GetOrAdd(id);
        actor.Name = zev::Utf8ToCp936(actorNames[id - 1]);
        actor.CharName = id == 2 ? "townsfolk" : "travellers";
        actor.CharIndex = id - 1;
        actor.FaceName = "faces";
        actor.FaceIndex = id - 1;
    }
    zev::TNoxSystem& vehicles = zev::DBSystem();
    // All three vehicles share one character set and differ by index. 5 to 7 stay clear of figure
    // 1, which actor 2 uses.
    vehicles.BoatName = vehicles.ShipName = vehicles.AirshipName = "townsfolk";
    vehicles.BoatIndex = 5, vehicles.ShipIndex = 6, vehicles.AirshipIndex = 7;

    zev::DBSystem().BattleSystemName = "system2";
    const struct {
        int Id;
        const char* Name;
    } troops[] = {{1, "Slimes"}, {2, "Bats"}, {3, "Goblin band"}, {4, "Lake serpent"}};
    // These names are plain ASCII, which has the same bytes in CP936, so they need no conversion.
    for (const auto& t : troops) zev::DBMonGroup().GetOrAdd(t.Id).Name = t.Name;
    // An enemy drawn with the art library's monster, the example target of the battle
    // animation page; the field is the editor's test backdrop of the battle previews.
    zev::SavePngFile(zev::art::MonsterPicture(), (root / "Monster" / "jelly.png").string());
    zev::TNoxMonsterItem& slime = zev::DBMonster().GetOrAdd(1);
    slime.Name = zev::Utf8ToCp936("史莱姆");
    slime.PictureName = "jelly";
    zev::DBSystem().AnimTarget = 1;
    zev::DBSystem().TestBackdrop = "field";
    zev::DBSystem().TestBackdropTerrain = 0;
    // MakeMap comes first: it also sets the current map and the start positions in the tree, and
    // MakeTree writes both map and tree to disk.
    MakeMap();
    MakeTree();
    // Saved as it is (its edition kept), since the database window reads the project's
    // database back when it closes.
    FDataBase.SaveToFile(zev::TNoxDataBase::ProjectDataBaseFile(FFolder));
}

// Map 1 must be in the tree already, as the result of Find is used without a test; creating and
// loading the project puts it there.
void TSampleProject::MakeTree() {
    zev::TNoxMapTreeItem& field = *FTree.Find(1);
    field.Expanded = 1;
    field.BackdropType = 2;
    field.BackdropName = "field";
    field.EncounterSteps = 25;
    // The loop number is both the encounter's id and its troop, giving Slimes (1) and Bats (2).
    for (int i = 1; i <= 2; ++i) field.Encounters.GetOrAdd(i).Troop = i;

    zev::TNoxMapTreeItem& cave = FTree.AddMap(1, 2);
    cave.Name = "Cave";
    cave.NodeType = zev::ntMap;
    zev::TNoxMap caveMap;
    caveMap.Id = 2;
    caveMap.ChipSet = 1;
    caveMap.SetWidth(20);
    caveMap.SetHeight(15);
    // Cells on the edge, x 0 or 19 and y 0 or 14, get 5030 and the 18 x 13 cells inside get 5010.
    // The size is set beforehand so that all these cells exist.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) caveMap.Lower.SetTile(x, y, x == 0 || y == 0 || x == 19 || y == 14 ? 5030 : 5010);
    // The cave map is a local, so after this function it exists only in the project folder.
    caveMap.SaveToProject(2);

    zev::TNoxMapTreeItem& shore = FTree.AddMap(1, 3);
    shore.Name = "Lakeshore";
    shore.NodeType = zev::ntArea;
    // The same four numbers as the lake painted in MakeMap, so the area follows the lake.
    const int rect[4] = {2, 3, 13, 12};
    for (int i = 0; i < 4; ++i) shore.AreaRect.Set(i, rect[i]);
    shore.Encounters.GetOrAdd(1).Troop = 4;

    FMap.SaveToProject(1);
    FTree.SaveToProject();
}

void TSampleProject::MakeMap() {
    FTree.CurrentMap = 1;
    FMap.Id = 1;
    FMap.ChipSet = 1;
    FMap.SetWidth(40);
    FMap.SetHeight(30);
    FMap.PanoramaUsed = 1;
    FMap.PanoramaName = "mountains";
    zev::TNoxMapLayer& lower = FMap.Lower;
    // Scatters 5024 over 5000 in a fixed pattern, the same on each run. One column in eleven
    // matches per row: row 0 has x = 0, 11, 22 and 33, and row 1 starts at x = 4, since 4 * 7 + 5
    // = 33.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) lower.SetTile(x, y, (x * 7 + y * 5) % 11 == 0 ? 5024 : 5000);
    // Joined shapes: a lake with deep water inside, a meadow and a road.
    auto paint = [&lower](int joinTile, int left, int top, int right, int bottom) {
        // Set before the loop because the joining works on the layer and is not passed a tile.
        lower.JoinTile = int16_t(joinTile);
        // Right and bottom are exclusive. The test drops just the top left cell, where the sum is
        // 0; its neighbours already give 2. The lake's 11 x 9 rectangle thus paints 98 cells, all
        // but (2, 3).
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if ((x - left) * (x - left + 1) + (y - top) * (y - top + 1) > 1) zev::PutAutoTileAround(lower, x, y);
    };
    // Later shapes go over earlier ones, so the deep water must follow the lake around it. The
    // last road piece runs from row 10, just below the meadow, to row 19, where it meets the road
    // on rows 20 and 21.
    paint(0, 2, 3, 13, 12);
    paint(2000, 5, 6, 10, 9);
    paint(4050, 18, 2, 30, 10);
    paint(4100, 0, 20, 40, 22);
    paint(4100, 24, 10, 26, 20);
    zev::TNoxMapLayer& upper = FMap.Upper;
    // Spreads 14 chips without randomness. For i = 13 the cell is (20, 16) and the chip 10004.
    // Columns repeat after 4 steps and rows after 7, so no cell is used twice.
    for (int i = 0; i < 14; ++i) upper.SetTile(15 + (i * 5) % 20, 12 + (i * 3) % 7, 10001 + (i * 11) % 140);
    const struct {
        int Id, X, Y;
        const char* Name;
    } events[] = {{1, 16, 6, "Chest"}, {2, 30, 16, "Guard"}};
    for (const auto& e : events) {
        zev::TNoxEventItem& item = FMap.Events.GetOrAdd(e.Id);
        item.Name = e.Name;
        item.X = e.X;
        item.Y = e.Y;
    }
    // The party on the meadow, the two ships on the lake, the airship by the road.
    const int starts[][2] = {{8, 18}, {4, 10}, {11, 4}, {20, 18}};
    // The row number in starts is the kind: 0 is the party at (8, 18), 1 and 2 are the ships at
    // (4, 10) and (11, 4), and 3 is the airship at (20, 18).
    for (int kind = 0; kind < 4; ++kind) {
        FTree.StartPositions.SetMapId(kind, 1);
        FTree.StartPositions.SetX(kind, starts[kind][0]);
        FTree.StartPositions.SetY(kind, starts[kind][1]);
    }
    FMap.LoadChipGraphic();
}

TSampleProject::~TSampleProject() {
    std::error_code ec;
    // The error_code form is used because an exception must not leave a destructor.
    std::filesystem::current_path(FBase, ec); // the manager left the project folder current
    zev::SetProjectFolder("");
    // Has to happen before the members are destroyed, or the global pointer would be left on a
    // dead FDataBase.
    zev::SetGlobalDataBase(FOldDataBase);
    zev::SetProgramFolder(FOldProgramFolder);
    // Removes the registry store as well, since it lies under the same base path.
    zev::DeleteFolder(FBase);
}

} // namespace zevscreens
