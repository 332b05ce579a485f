// The shop's goods list, the message sets of shops and inns, the target of a battle
// animation as its line stores it (with a troop whose members changed since), and
// the rows and page limit of the call-event command.
#include "events/core/SceneCommandRules.h"

#include "EventFixture.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zevtest;

namespace {

// Checks command rules against the fixture's world: a test edits the database, map or working
// event in place, calls a free rule function and compares its result with a table. Game text is
// held in code page 936, so literals go in through Cp and results come back through Utf8 before a
// comparison. Animation targets are row numbers that depend on the troop's size, so those cases
// carry a member count beside the target. Several tables feed one call's output to the next, so
// the order within a test matters.
class SceneCommandRules : public TEventFixture {
protected:
    // A reference into the fixture's world. GoodsLine and the message rows take no database
    // argument, so what a test writes here has to be what they read.
    TNoxDataBase& Db() { return World.DataBase.DataBase(); }
    // A troop of Count members of enemy 1.
    static void Fill(TNoxMonGroupItem& troop, int count) {
        // Appends without clearing, so the troop has to be empty for its size to equal count.
        for (int i = 0; i < count; ++i) troop.Members.Append().MonsterId = 1;
    }
};

TEST_F(SceneCommandRules, GoodsLinesArePaddedInBytes) {
    // The line is a name padded to 20 bytes and a price right-aligned in 6. 药草 takes 4 bytes, so
    // 16 spaces follow, then four more before 50.
    Db().Item.GetById(3)->Price = 50;                            // "药草": 4 bytes
    Db().Item.GetById(1)->Name = Cp("一二三四五六七八九十");     // 20 bytes
    // One digit more than the price column holds: the price is written whole and the line grows to
    // 27 bytes instead of losing a digit.
    Db().Item.GetById(1)->Price = 1234567;                       // 7 digits
    Db().Item.GetById(5)->Name = Cp("一二三四五六七八九十十一"); // 24 bytes
    Db().Item.GetById(5)->Price = 8;
    const struct {
        int32_t Id;
        const char* Line;
    } cases[] = {
        {3, "药草                    50"},
        {1, "一二三四五六七八九十1234567"},
        {5, "一二三四五六七八九十十一     8"},
        {4242, "?"},
        {0, "?"},
        {-1, "?"},
    };
    // Ids without an item (4242, 0 and -1) give a single question mark, with no padding and no
    // price.
    for (const auto& c : cases) EXPECT_EQ(Utf8(GoodsLine(c.Id)), c.Line) << c.Id;
    // Counted in code page bytes: 20 for the name column and 6 for the price. Counting characters
    // would give 24 here, as each Chinese character takes two bytes.
    EXPECT_EQ(GoodsLine(3).size(), 26u);
}

TEST_F(SceneCommandRules, AddingStopsAtTheLimitAndDeletingKeepsTheOrder) {
    // Two short of the limit of 100, so two of the five selected entries still fit.
    std::vector<int32_t> goods(98, 7);
    const int selected[] = {9, 2, 4, 0, 11}; // selected top to bottom: 0, 2, 4, 9, 11
    EXPECT_EQ(AddGoods(goods, selected), 2);
    ASSERT_EQ(goods.size(), 100u);
    // Entry index 0 stands for item id 1, index 2 for id 3. The selection is taken in ascending
    // order, not in the order given, so 9 and 4 are the ones left out.
    EXPECT_EQ(goods[98], 1);
    EXPECT_EQ(goods[99], 3);
    EXPECT_EQ(AddGoods(goods, selected), 0);
    EXPECT_EQ(goods.size(), 100u);

    std::vector<int32_t> few{4, 8, 15, 16, 23};
    EXPECT_EQ(AddGoods(few, std::vector<int>{}), 0);
    EXPECT_EQ(AddGoods(few, std::vector<int>{-3, 0}), 1); // no entry stands at -3
    EXPECT_EQ(few.back(), 1);
    // Rows refer to the list as it stood before the call, now 4, 8, 15, 16, 23, 1. Rows 3, 0 and 5
    // take out 16, 4 and 1; rows 77 and -1 match nothing. Deleting in the given order without
    // allowing for the shift would hit the wrong goods.
    const int rows[] = {3, 0, 77, -1, 5};
    RemoveGoods(few, rows);
    EXPECT_EQ(few, (std::vector<int32_t>{8, 15, 23}));
}

TEST_F(SceneCommandRules, MessageSetsJoinTheirTerms) {
    TNoxVocabulary& terms = Db().Vocabulary;
    // The middle set gets an empty greeting, so its row has to be the bare mode name.
    for (int i = 0; i < 3; ++i) terms.GetShop(i)->Texts[TNoxVocabularyShop::Greeting] = Cp(i == 1 ? "" : "欢迎");
    // Buy, like Stay further down, is filled to show that it does not leak into the row, which
    // joins other terms.
    terms.GetShop(0)->Texts[TNoxVocabularyShop::Buy] = Cp("买");
    TNoxVocabularyInn& inn = *terms.GetInn(1);
    inn.Texts[TNoxVocabularyInn::OfferBeforePrice] = Cp("住一晚");
    inn.Texts[TNoxVocabularyInn::OfferAfterPrice] = Cp("可以吗");
    inn.Texts[TNoxVocabularyInn::OfferNextLine] = Cp("?");
    inn.Texts[TNoxVocabularyInn::Stay] = Cp("住");
    *terms.Term(TNoxVocabulary::vtCurrency) = Cp("金");
    std::vector<std::string> shops;
    for (const std::string& row : ShopMessageRows()) shops.push_back(Utf8(row));
    EXPECT_EQ(shops, (std::vector<std::string>{"模式A欢迎", "模式B", "模式C欢迎"}));
    std::vector<std::string> inns;
    for (const std::string& row : InnMessageRows()) inns.push_back(Utf8(row));
    // Joined as the offer before the price, an x in the price's place, the currency, the offer
    // after the price and the next line.
    EXPECT_EQ(inns[1], "模式B住一晚x金可以吗?");
    EXPECT_EQ(inns.size(), 2u);
    // Without a currency the x stays and the texts around it close up.
    terms.Term(TNoxVocabulary::vtCurrency)->clear();
    EXPECT_EQ(Utf8(InnMessageRows()[1]), "模式B住一晚x可以吗?");
}

TEST_F(SceneCommandRules, AnimationTargetsAreTheRowsOfTheTroopAndTheParty) {
    TNoxMonGroupItem three;
    Fill(three, 3);
    const TIdRows rows = AnimationTargetRows({.Troop = &three});
    std::vector<int32_t> ids;
    for (const TIdRow& row : rows) ids.push_back(row.Id);
    // Row ids run on from the enemies to the party: -1 for all enemies, 0 to 2 for the three
    // members, 3 for the whole party, then 4 and 5 for the two actors. The first party row is
    // therefore the member count.
    EXPECT_EQ(ids, (std::vector<int32_t>{-1, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Utf8(rows[0].Caption), "敌方全体");
    EXPECT_EQ(Utf8(rows[1].Caption), "1:史莱姆");
    EXPECT_EQ(Utf8(rows[4].Caption), "全主角群体");
    EXPECT_EQ(Utf8(rows[6].Caption), "小红");
    // With no troop the row for all enemies remains and the whole party moves up to id 0.
    const TIdRows none = AnimationTargetRows({});
    ASSERT_EQ(none.size(), 4u);
    EXPECT_EQ(none[1].Id, 0);
    EXPECT_EQ(Utf8(none[1].Caption), "全主角群体");
}

TEST_F(SceneCommandRules, TargetsWrittenAndReadBack) {
    struct TCase {
        const char* Choice;
        int Members;
        int32_t Target;
        TAnimationTargetParams Written;
    };
    // Written holds p1, p3 and p4. For an actor p1 is the target less the member count: 5 - 3 = 2.
    // For a member it is the member's index, and for a whole side -1. p3 tells the party from the
    // enemies, p4 repeats the row.
    const TCase cases[] = {
        {"3 members, the second actor (row 6)", 3, 5, {2, 1, 5}},
        {"3 members, the whole party", 3, 3, {-1, 1, 3}},
        {"3 members, the second member", 3, 1, {1, 0, 1}},
        {"3 members, all enemies (a new command)", 3, -1, {-1, 0, -1}},
        {"2 members, the first actor", 2, 3, {1, 1, 3}},
        {"2 members, the last member", 2, 1, {1, 0, 1}},
        {"no members, the whole party", 0, 0, {-1, 1, 0}},
        {"no members, the second actor", 0, 2, {2, 1, 2}},
        {"no members, all enemies", 0, -1, {-1, 0, -1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Choice);
        const TAnimationTargetParams p = WriteAnimationTarget(c.Target, c.Members);
        EXPECT_EQ(p, c.Written);
        // The target sits in parameters 1, 3 and 4 of the line; the ones at 0 and 2 are filler for
        // the reader.
        const TNoxEventScriptLine line = MakeLine(13260, {1, p.P1, 1, p.P3, p.P4});
        // The last argument is the number of actors, the upper bound for an actor id in p1.
        EXPECT_EQ(ReadAnimationTarget(line, c.Members, 2), c.Target);
    }
}

// A line re-read after the troop changed: the party side follows p1, not the row p4.
TEST_F(SceneCommandRules, APartySideTargetFollowsTheActorWhenTheTroopChanges) {
    struct TCase {
        const char* What;
        std::vector<int32_t> Line;
        int Members;
        int32_t Target;
    };
    // The row is rebuilt as member count plus actor id: actor 2 is row 2 + 2 = 4 in a troop of two
    // and 5 + 2 = 7 in a troop of five. p4 is the fallback when p1 names no actor.
    const TCase cases[] = {
        {"the second actor, written in 3, read in 2", {1, 2, 1, 1, 5}, 2, 4},
        {"the second actor, written in 3, read in 5", {1, 2, 1, 1, 5}, 5, 7},
        {"the whole party, whatever p4", {1, -1, 1, 1, 3}, 2, 2},
        {"the whole party in no troop", {1, -1, 1, 1, 3}, 0, 0},
        {"a member: p1", {1, 1, 1, 0, 1}, 2, 1},
        {"a 3-parameter line: p1", {1, 2, 1}, 3, 2},
        {"an actor beyond the table: p4", {1, 9, 1, 1, 6}, 3, 6},
        {"actor id 0: p4", {1, 0, 1, 1, 4}, 3, 4},
        {"a damaged p3 still means the party", {1, 1, 1, 7, 9}, 3, 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(ReadAnimationTarget(MakeLine(13260, c.Line), c.Members, 2), c.Target);
    }
    // Written again in the new troop: the same actor at its new row.
    EXPECT_EQ(WriteAnimationTarget(4, 2), (TAnimationTargetParams{2, 1, 4}));
}

// An enemy-side line (p3 = 0 or at most 3 parameters) stays on the enemy side: a
// member the troop no longer has is read as the first member, never as a party row.
TEST_F(SceneCommandRules, AnEnemySideTargetStaysWithTheEnemies) {
    struct TCase {
        const char* What;
        std::vector<int32_t> Line;
        int Members;
        int32_t Target;
    };
    // Unchecked, member index 2 in a troop of two would equal the whole party's row, and index 3
    // the first actor's. With no members left even index 0 is a party row, so the answer becomes
    // -1.
    const TCase cases[] = {
        {"the third member of a troop that lost one", {1, 2, 1, 0, 2}, 2, 0},
        {"a 3-parameter line beyond a troop of 2", {1, 3, 1}, 2, 0},
        {"far beyond the troop", {1, 2000000000, 1, 0, 5}, 3, 0},
        {"below all enemies", {1, -5, 1, 0, -5}, 3, 0},
        {"the last member the troop has", {1, 1, 1, 0, 1}, 2, 1},
        {"all enemies", {1, -1, 1, 0, -1}, 2, -1},
        {"a member in a troop without members", {1, 0, 1, 0, 0}, 0, -1},
        {"all enemies in a troop without members", {1, -1, 1}, 0, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(ReadAnimationTarget(MakeLine(13260, c.Line), c.Members, 2), c.Target);
    }
}

TEST_F(SceneCommandRules, CallEventRowsAndTheirPages) {
    // Clears first, so the page count is exact whatever the fixture had put there.
    const auto pages = [](TNoxEventItem& event, int count) {
        event.Pages.Clear();
        for (int i = 0; i < count; ++i) event.Pages.Append();
    };
    pages(*World.Map.Events.GetById(3), 1);
    pages(*World.Map.Events.GetById(5), 3);
    pages(World.WorkingEvent, 2);
    const TEventContext common = World.MapContext();
    const TEventContext edited = World.EditedEventContext();
    std::vector<std::string> captions;
    for (const TIdRow& row : CallEventRows(edited)) captions.push_back(std::to_string(row.Id) + Utf8(row.Caption));
    // In the edited context event 3 carries the working copy's new name, and 10005 leads the list
    // as "this event".
    EXPECT_EQ(captions, (std::vector<std::string>{"10005这个事件", "3新名字", "5宝箱"}));
    const struct {
        const TEventContext* Context;
        int32_t EventId, Max;
    } cases[] = {
        {&common, 10005, 1},                                                         // a common event: page 1 only
        {&common, 5, 3},     {&common, 3, 1}, {&common, 42, 1}, {&edited, 10005, 2}, // the working copy's pages
        {&edited, 3, 2},     {&edited, 5, 3},
    };
    // Event 3 has one page on the map but two in the working copy; the edited context has to
    // answer 2 for it, the other context 1. The unknown id 42 falls back to 1.
    for (const auto& c : cases) EXPECT_EQ(CallEventPageMax(*c.Context, c.EventId), c.Max) << c.EventId;
    World.WorkingEvent.Pages.Clear();
    // The context was taken before the pages were cleared and still sees the change, so it refers
    // to the working event and holds no snapshot.
    EXPECT_EQ(CallEventPageMax(edited, 10005), 1); // no pages: still page 1
}

} // namespace
