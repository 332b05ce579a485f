// The preview loaders: a pose's strip from its row of a battler picture, and an
// enemy's picture with its hue turned; anything missing or damaged gives an empty sheet.
#include "database/core/BattleScene.h"
#include "database/core/BattlerPreviewRules.h"

#include "support/TestSupport.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/RuntimeData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using namespace zev;

// An 8-bit picture whose pixels hold fill(x, y), with a palette of distinct colours.
template <class F>
void SavePicture(const std::filesystem::path& file, int width, int height, F fill) {
    // The picture's subfolder does not exist yet in a fresh project folder, and saving needs it.
    std::filesystem::create_directories(file.parent_path());
    TBitmap bitmap(width, height, TPixelFormat::pf8bit);
    bitmap.Palette.resize(256);
    // No entry is grey, because the first two channels add up to the odd number 255 and so cannot
    // be equal. That matters for the hue test, as turning the hue of a grey changes nothing: entry
    // 7 is 7, 248, 3.
    for (int i = 0; i < 256; ++i) bitmap.Palette[size_t(i)] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = fill(x, y);
    SaveGraphicFile(bitmap, file.string());
}

// The pixel values a sheet holds.
std::set<int> Values(const TCindralSheet& sheet) {
    // A result with a single value proves that the whole sheet is uniform, so a strip cut one line
    // too high or too low would show up as a second value.
    std::set<int> values;
    for (int y = 0; y < sheet.Height(); ++y)
        for (int x = 0; x < sheet.Width(); ++x) values.insert(sheet.ScanLine(y)[x]);
    return values;
}

class LoadSheets : public ::testing::Test {
protected:
    LoadSheets() {
        // The loaders are given picture names only, so the project folder must be set before a
        // test calls them. Hero.png is 384 high, which makes 8 rows of 48 with the values 1 to 8;
        // 0 is left for the empty sheet.
        SetProjectFolder(Project.Dir());
        // Row r of the battler picture holds r + 1.
        SavePicture(Project / "BattleCharSet" / "Hero.png", 144, 384, [](int, int y) { return uint8_t(y / 48 + 1); });
        SavePicture(Project / "Monster" / "Slime.png", 40, 30, [](int, int) { return uint8_t(7); });
    }
    // The body runs before the members are destroyed, so the global folder is reset while the
    // temporary one still exists.
    ~LoadSheets() override { SetProjectFolder(""); }
    zevtest::TTempFolder Project;
    TScopedGlobalDataBase Db;
};

TEST_F(LoadSheets, PoseStrips) {
    TNoxAnimation2Item set;
    auto pose = [&set](int index, const char* name, int row) {
        set.Poses[index].PictureName = name;
        set.Poses[index].Row = row;
    };
    pose(0, "Hero", 3);
    pose(1, "Hero", 8);
    pose(2, "Hero", -1);
    pose(3, "Missing", 0);
    // The picture this path leads to exists, so the empty sheet expected for it shows that a name
    // with folder parts is not followed.
    pose(4, "../BattleCharSet/Hero", 0);
    struct TCase {
        const TNoxAnimation2Item* Set;
        int Pose;
        std::set<int> Expected;
    };
    const TCase cases[] = {
        {&set, 0, {4}}, {&set, 1, {0}},  {&set, 2, {0}},  {&set, 3, {0}},
        {&set, 4, {0}}, {&set, 40, {0}}, {&set, -1, {0}}, {nullptr, 0, {0}},
    };
    // One sheet serves all cases. An empty result right after a loaded strip must therefore
    // overwrite the old pixels and still have the size of a strip.
    TCindralSheet sheet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pose);
        LoadPoseStrip(sheet, c.Set, c.Pose);
        EXPECT_EQ(sheet.Width(), 144);
        EXPECT_EQ(sheet.Height(), 48);
        EXPECT_EQ(Values(sheet), c.Expected);
    }
}

// Weapon rows are 64 high, so 512 lines give 8 rows. Row 7 is the last and holds 17; row 8 is
// already empty.
TEST_F(LoadSheets, WeaponStripsTakeTheRowOf64Pixels) {
    // Row r of the weapon picture holds r + 10.
    SavePicture(Project / "BattleWeapon" / "Sword.png", 192, 512, [](int, int y) { return uint8_t(y / 64 + 10); });
    TNoxAnimation2Item set;
    auto weapon = [&set](int index, const char* name, int row) {
        set.Weapons[index].PictureName = name;
        set.Weapons[index].Row = row;
    };
    weapon(0, "Sword", 0);
    weapon(1, "Sword", 7);
    weapon(2, "Sword", 8);
    weapon(3, "Hero", 0); // a battler picture is no weapon picture
    struct TCase {
        const TNoxAnimation2Item* Set;
        int Weapon;
        std::set<int> Expected;
    };
    const TCase cases[] = {
        {&set, 0, {10}}, {&set, 1, {17}}, {&set, 2, {0}},    {&set, 3, {0}},
        {&set, -1, {0}}, {&set, 40, {0}}, {nullptr, 0, {0}},
    };
    TCindralSheet sheet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Weapon);
        LoadWeaponStrip(sheet, c.Set, c.Weapon);
        EXPECT_EQ(sheet.Width(), 192);
        EXPECT_EQ(sheet.Height(), 64);
        EXPECT_EQ(Values(sheet), c.Expected);
    }
}

TEST_F(LoadSheets, MonsterSheetsTurnTheHueAndMissingOnesAreEmpty) {
    auto& enemies = DBMonster();
    // Ids count from 1 while the index counts from 0: enemies[1], the one with the turned hue, is
    // loaded as id 2.
    enemies.Reset(3);
    enemies[0].PictureName = "Slime";
    enemies[1].PictureName = "Slime";
    enemies[1].Hue = 120;
    enemies[2].PictureName = "Nowhere";
    TCindralSheet plain, turned, sheet;
    LoadMonsterSheet(plain, 1);
    LoadMonsterSheet(turned, 2);
    EXPECT_EQ(plain.Width(), 40);
    EXPECT_EQ(plain.Height(), 30);
    EXPECT_EQ(Values(plain), std::set<int>{7});
    // The turned hue shows in the palette, so the same pixel value 7 must stand for another
    // colour.
    EXPECT_NE(plain.Palette[7], turned.Palette[7]);
    // Id 3 exists but its picture does not; 4, 0 and -5 have no entry. Both give the same empty
    // sheet of 64 by 64, whatever was loaded before.
    for (const int id : {3, 4, 0, -5}) {
        SCOPED_TRACE(id);
        LoadMonsterSheet(sheet, id);
        EXPECT_EQ(sheet.Width(), 64);
        EXPECT_EQ(sheet.Height(), 64);
        EXPECT_EQ(Values(sheet), std::set<int>{0});
    }
}

} // namespace
