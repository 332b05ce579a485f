/*
 * Checks the traits shared by the job, player and monster records: condition and attribute ranks,
 * parameter curves and battle command slots, and the failing lookups of their tables. The rank
 * cases go through RunRanks, which fills a record, saves it while scoped links supply the table
 * sizes, loads the bytes into a second record and returns what both hold. The remaining tests call
 * the accessors directly, with values at and just beyond the edges of their ranges.
 */
#include "ZEV_RT/BattlerTraits.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"
#include "platform/Application.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zev;
using namespace zevtest;

namespace {

// Stands in for the database by answering fixed table sizes, conditions first and attributes
// second.
TDataBaseLinks Tables(int32_t conditions, int32_t attributes) {
    return {[=] { return conditions; }, [=] { return attributes; }, {}};
}

// Sets the ranks, writes and re-reads the record, and answers the counts it stored
// (in memory after the write and after reading back) and the ranks read back.
template <class T>
struct TRankRun {
    int32_t StoredCount = -1;
    int32_t ReadCount = -1;
    std::vector<int> ReadRanks;
};

// The flag picks attribute or condition ranks and T the record class, so one sequence of steps
// serves every row of the case table.
template <class T>
TRankRun<T> RunRanks(bool attributes, const std::vector<int>& ranks, int32_t tableSize) {
    T r;
    auto setCount = [&](T& x, int32_t n) { attributes ? x.SetAttribRankCount(n) : x.SetStateRankCount(n); };
    auto count = [&](const T& x) { return attributes ? x.AttribRanks.Count() : x.StateRanks.Count(); };
    auto get = [&](const T& x, long id) { return attributes ? x.GetAttribRank(id) : x.GetStateRank(id); };
    setCount(r, static_cast<int32_t>(ranks.size()));
    for (size_t i = 0; i < ranks.size(); ++i)
        attributes ? r.SetAttribRank(static_cast<long>(i + 1), ranks[i])
                   : r.SetStateRank(static_cast<long>(i + 1), ranks[i]);
    // Installed before saving, because the save cuts the ranks to the table size. The other table
    // reports INT32_MAX, so a save that asked the wrong one would leave the ranks uncut and fail
    // the case.
    TScopedDataBaseLinks links(attributes ? Tables(INT32_MAX, tableSize) : Tables(tableSize, INT32_MAX));
    TRankRun<T> run;
    Bytes bytes = r.SaveToBytes();
    // Read after SaveToBytes on purpose: saving also shortens the arrays of the record in memory.
    run.StoredCount = count(r);
    T back;
    back.LoadFromBytes(bytes);
    run.ReadCount = count(back);
    // Asks for all the ids that were set, including those cut off, to see the default come back
    // for them.
    for (long id = 1; id <= static_cast<long>(ranks.size()); ++id) run.ReadRanks.push_back(get(back, id));
    return run;
}

struct TRankCase {
    const char* Kind; // "job", "player" or "monster"
    bool Attributes;
    std::vector<int> Ranks;
    int32_t TableSize;
    int32_t WantCount;
};

TEST(BattlerTraits, RanksAreCutAfterTheLastNonDefaultEntryAndToTheTable) {
    // In the first row the default is 2 and the last differing rank is at position 2, so two
    // entries remain. In the third, the rank 4 at position 1 is kept and the table of one entry
    // allows no more.
    const TRankCase cases[] = {
        {"job", false, {2, 0, 2, 2}, 10, 2},
        {"job", false, {2, 2, 2, 2}, 10, 0},
        {"job", true, {4, 2}, 1, 1},
        // The table size wins even when entries beyond it differ: the defaults before stay.
        {"job", false, {2, 2, 0}, 2, 2},
        {"player", true, {2, 2, 0}, 3, 3},
        {"player", true, {2, 2, 2}, 3, 0},
        {"player", false, {1, 3}, 10, 2},
        // Enemies: condition ranks default to 1, attribute ranks to 2.
        {"monster", false, {1, 1, 3}, 2, 2},
        {"monster", false, {2, 1, 1}, 10, 1},
        {"monster", true, {2, 2, 1}, 10, 3},
        {"monster", true, {1, 2, 2}, 10, 1},
    };
    for (const TRankCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.Kind << (k.Attributes ? " attributes " : " conditions ")
                                        << testing::PrintToString(k.Ranks) << " table " << k.TableSize);
        // A std::string makes the comparisons below compare text instead of pointers.
        std::string kind = k.Kind;
        // Generic because TRankRun is a different type for each record class.
        auto check = [&](auto run, int defaultRank) {
            EXPECT_EQ(run.StoredCount, k.WantCount); // the record in memory is cut too
            EXPECT_EQ(run.ReadCount, k.WantCount);
            // Entries inside the stored count come back as they were; the rest read as default.
            for (size_t i = 0; i < k.Ranks.size(); ++i)
                EXPECT_EQ(run.ReadRanks[i], static_cast<int32_t>(i) < k.WantCount ? k.Ranks[i] : defaultRank);
        };
        if (kind == "job") check(RunRanks<TNoxJobItem>(k.Attributes, k.Ranks, k.TableSize), 2);
        if (kind == "player") check(RunRanks<TNoxPlayerItem>(k.Attributes, k.Ranks, k.TableSize), 2);
        if (kind == "monster")
            check(RunRanks<TNoxMonsterItem>(k.Attributes, k.Ranks, k.TableSize), k.Attributes ? 2 : 1);
    }
}

TEST(BattlerTraits, RankDefaultsOutsideTheArrays) {
    TNoxJobItem job;
    TNoxMonsterItem monster;
    job.SetStateRankCount(3);
    job.SetStateRank(1, 0);
    job.SetStateRank(4, 0); // outside: ignored
    EXPECT_EQ((std::vector<int>{job.GetStateRank(1), job.GetStateRank(3), job.GetStateRank(5), job.GetStateRank(0)}),
              (std::vector<int>{0, 2, 2, 2}));
    // No count has been set yet, so these ranks come from the defaults, which differ between
    // conditions and attributes.
    EXPECT_EQ(monster.GetStateRank(1), 1);
    EXPECT_EQ(monster.GetAttribRank(1), 2);
    monster.SetStateRankCount(2);
    monster.SetAttribRankCount(2);
    EXPECT_EQ((std::vector<int>{monster.GetStateRank(2), monster.GetAttribRank(2)}), (std::vector<int>{1, 2}));
}

TEST(BattlerTraits, CurvesAnswerOnlyParametersZeroToFiveAndLevelsOneTo99) {
    TParamCurves c;
    c.Reset();
    // After Reset, parameters 0 and 5 read 1 where parameter 1 reads 0. Level 0 and level 100 of
    // parameter 0 must therefore answer 0, not the 1 of a neighbouring level.
    struct Case {
        int Param, Level, Want;
    } reads[] = {
        {0, 1, 1}, {1, 1, 0}, {1, 99, 0}, {5, 99, 1}, {0, 0, 0}, {6, 1, 0}, {-1, 1, 0}, {0, 100, 0},
    };
    for (const Case& k : reads) EXPECT_EQ(c.GetParam(k.Param, k.Level), k.Want) << k.Param << "/" << k.Level;

    // The whole buffer is compared because a stray write would land in a neighbour: parameter 2 at
    // level 100 would have the offset of parameter 3 at level 1.
    TParamCurves before = c;
    c.SetParam(2, 100, 5);
    c.SetParam(6, 1, 5);
    c.SetParam(0, 0, 5);
    EXPECT_EQ(ToHex(Bytes(c.Bytes, c.Bytes + sizeof c.Bytes)),
              ToHex(Bytes(before.Bytes, before.Bytes + sizeof before.Bytes)));

    // Parameter-major, little-endian, low 16 bits, read back unsigned.
    c.SetParam(2, 3, 0x10000 + 0xFFFE);
    EXPECT_EQ(c.GetParam(2, 3), 0xFFFE);
    // One parameter takes 198 bytes, 99 levels of two bytes, so parameter 2 at level 3 lies at
    // bytes 400 and 401.
    EXPECT_EQ(c.Bytes[198 * 2 + 2 * (3 - 1)], 0xFE);
    EXPECT_EQ(c.Bytes[198 * 2 + 2 * (3 - 1) + 1], 0xFF);
}

TEST(BattlerTraits, CommandSlotsZeroToFiveOnly) {
    TBattleCommandSlots s;
    s.Fill(7);
    s.SetCommand(6, 1);
    s.SetCommand(-1, 1);
    s.SetCommand(5, 3);
    // Get(6) still reads the 7 from Fill although GetCommand(6) answers -1, which shows that
    // SetCommand(6, 1) wrote nothing.
    EXPECT_EQ((std::vector<int32_t>{s.GetCommand(0), s.GetCommand(5), s.GetCommand(6), s.GetCommand(-1), s.Get(6)}),
              (std::vector<int32_t>{7, 3, -1, -1, 7}));
}

TEST(BattlerTraits, LookupsNameTheirTable) {
    // The tables stay empty, so these lookups have nothing to find.
    TNoxJob jobs;
    TNoxPlayer players;
    TNoxMonster monsters;
    struct Case {
        const char* Text;
        std::function<const void*()> Lookup;
    } cases[] = {
        {"指定了无效的职业。", [&] { return jobs.GetById(1); }},
        {"指定了无效的主角。", [&] { return players.GetItem(0); }},
        {"指定了无效的敌方角色。", [&] { return monsters.GetById(3); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Text);
        try {
            k.Lookup();
            ADD_FAILURE() << "no exception";
        } catch (const ECatalogLookupError& e) {
            EXPECT_STREQ(e.what(), k.Text);
        }
        // Lives until the end of the loop body, so the next case starts outside the editor mode
        // again and can expect its exception.
        TScopedEditorMode editor;
        EXPECT_EQ(k.Lookup(), nullptr);
    }
}

} // namespace
