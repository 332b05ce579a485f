// The character-set picture cache: acquiring, case-insensitive names, the purge
// rule and missing pictures in and out of editor mode.
#include "ZEV_RT/NoxCharSetGraphic.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/Application.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zev;

namespace {

// Points the project folder at a temporary directory with a CharSet subfolder for one test.
// OldFolder is initialised before the constructor body runs, so it holds the earlier folder that
// the destructor puts back.
struct TCharProject {
    zevtest::TTempFolder Dir;
    std::string OldFolder = ProjectFolder();
    TCharProject() {
        std::filesystem::create_directories(Dir / "CharSet");
        SetProjectFolder(Dir.Dir());
    }
    ~TCharProject() { SetProjectFolder(OldFolder); }
    // The value goes into the top-left pixel, which lets a test tell which file a cached sheet was
    // read from.
    void Save(const std::string& name, uint8_t value) {
        TBitmap b(288, 256, TPixelFormat::pf8bit);
        b.ScanLine(0)[0] = value;
        b.Palette = {{0, 0, 0, 0}, {9, 9, 9, 0}};
        SavePngFile(b, (Dir / "CharSet" / (name + ".png")).string());
    }
};

} // namespace

TEST(NoxCharSetGraphic, AcquireLoadsOnceAndMatchesAnyCase) {
    TCharProject project;
    project.Save("Hero", 1);
    project.Save("Girl", 2);
    TNoxCharSetGraphic cache;
    EXPECT_EQ(cache.IndexOf("Hero"), -1);
    EXPECT_EQ(cache.Count(), 0); // IndexOf loads nothing
    int hero = cache.Acquire("Hero");
    int girl = cache.Acquire("Girl");
    EXPECT_EQ(hero, 0);
    EXPECT_EQ(girl, 1);
    EXPECT_EQ(cache.GetSheet(girl).ScanLine(0)[0], 2);
    EXPECT_EQ(cache.GetSheet(girl).Width(), 288);
    EXPECT_EQ(cache.GetSheet(hero).Palette[1], (TPaletteEntry{9, 9, 9, 0}));
    // With both flags cleared, acquiring Hero again in another case must find entry 0, add nothing
    // and set just that entry's flag.
    cache.ResetUsage();
    EXPECT_EQ(cache.Acquire("hERO"), 0);
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_TRUE(cache.InUse[0]);
    EXPECT_FALSE(cache.InUse[1]);
    EXPECT_EQ(cache.IndexOf("GIRL"), 1);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
}

TEST(NoxCharSetGraphic, PurgeRule) {
    TScopedEditorMode editor; // the names have no files: blank sheets
    struct TCase {
        int Count;
        std::vector<int> Used;
        std::vector<int> Survivors; // indexes into the original entries
    };
    auto range = [](int from, int to) {
        std::vector<int> v;
        for (int i = from; i < to; ++i) v.push_back(i);
        return v;
    };
    // Unused entries go from the lowest index up until 19 are left: 25 unused ones lose 0 to 5,
    // and 22 with 0 and 1 in use lose 2, 3 and 4. The number 19 is no hard cap: with 21 entries
    // and 0 to 19 in use, the unused last entry stays too.
    std::vector<TCase> cases = {
        {19, {}, range(0, 19)},
        {25, {}, range(6, 25)},
        {20, {}, range(1, 20)},
        {22,
         {0, 1},
         [&] {
             auto v = range(5, 22);
             v.insert(v.begin(), {0, 1});
             return v;
         }()},
        {21, range(0, 20), range(0, 21)},
        {1, {}, {0}},
    };
    for (const auto& c : cases) {
        TNoxCharSetGraphic cache;
        for (int i = 0; i < c.Count; ++i) cache.Acquire("Pic" + std::to_string(i));
        cache.ResetUsage();
        for (int i : c.Used) cache.InUse[size_t(i)] = true;
        cache.PurgeUnused();
        std::vector<std::string> want;
        for (int i : c.Survivors) want.push_back("Pic" + std::to_string(i));
        // Names, Sheets and InUse are addressed by the same index, so a purge has to shrink all
        // three together and keep the order of the survivors.
        EXPECT_EQ(cache.Names, want) << c.Count;
        EXPECT_EQ(cache.Sheets.size(), want.size());
        EXPECT_EQ(cache.InUse.size(), want.size());
    }
}

TEST(NoxCharSetGraphic, MissingPictures) {
    TCharProject project;
    {
        TScopedEditorMode editor;
        TNoxCharSetGraphic cache;
        int i = cache.Acquire("Ghost");
        EXPECT_EQ(i, 0);
        EXPECT_TRUE(cache.GetSheet(i).IsRectBlank(cache.GetSheet(i).GetBounds()));
        EXPECT_EQ(cache.Acquire("ghost"), 0);
    }
    TNoxCharSetGraphic cache;
    // The editor scope has ended, so a missing file raises here. The name is entered before the
    // load fails, which is why IndexOf still finds it.
    EXPECT_THROW(cache.Acquire("Ghost"), EFOpenError);
    EXPECT_EQ(cache.IndexOf("Ghost"), 0); // stays cached, blank
}
