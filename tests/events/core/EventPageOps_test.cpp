// The event editor's page operations on a map event.
#include "events/core/EventPageOps.h"

#include "support/PlatformDoubles.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// An event of n pages; page k shows character k and holds a condition, a script line
// and a route that tell it apart.
std::unique_ptr<TNoxEventItem> Event(int n) {
    auto made = std::make_unique<TNoxEventItem>();
    TNoxEventItem& ev = *made;
    ev.Pages.Reset(n);
    for (int k = 1; k <= n; ++k) {
        TNoxEventPageItem& p = ev.Pages[k - 1];
        p.CharIndex = k;
        p.CharName = "Char" + std::to_string(k);
        p.Condition.Flags = TNoxEventCondition::ecSwitchA;
        p.Condition.SwitchA = k;
        p.Script.Lines(0).Code = 12410;
        p.Script.Lines(0).Text = "p" + std::to_string(k);
        p.Script.Add(std::make_unique<TNoxEventScriptLine>());
        p.MoveRoute.Repeat = 0;
        // The length tells the routes apart, not the content: page 2 gets two zero bytes, page 3
        // gets three.
        const std::vector<uint8_t> steps(size_t(k), 0); // k steps up
        p.MoveRoute.SetBytes(steps.data(), steps.size());
    }
    return made;
}

// Answers the characters in page order and checks on the way that the ids still run 1, 2, 3
// without a gap. A wrong id is reported, but the list is still returned, so the caller's
// comparison runs too.
std::vector<int> Chars(const TNoxEventItem& ev) {
    std::vector<int> out;
    for (int i = 0; i < ev.Pages.Count(); ++i) {
        EXPECT_EQ(ev.Pages[i].Id, i + 1);
        out.push_back(ev.Pages[i].CharIndex);
    }
    return out;
}

TEST(EventPageOps, NewPageCopiesTheLookAndMovementOnly) {
    auto evMade = Event(4);
    TNoxEventItem& ev = *evMade;
    TNoxEventPageItem& from = ev.Pages[1];
    from.CharDirection = 3;
    from.CharPattern = 2;
    from.Translucent = 1;
    from.MoveType = 6;
    from.MoveFrequency = 7;
    from.Trigger = 4;
    from.Layer = 2;
    from.NoOverlap = 1;
    from.AnimationType = 3;
    from.MoveSpeed = 5;

    // Tabs count from 0 and ids from 1: tab 1 is page 2, and the new page goes in behind it with
    // id 3.
    TNoxEventPageItem* page = InsertNewPage(ev, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Id, 3);
    EXPECT_EQ(Chars(ev), (std::vector<int>{1, 2, 2, 3, 4}));
    // Looked up again after the insert rather than through from, so the checks don't depend on
    // whether inserting moves the pages in memory.
    const TNoxEventPageItem& src = ev.Pages[1];
    EXPECT_EQ(page->CharName, src.CharName);
    EXPECT_EQ(page->CharDirection, 3);
    EXPECT_EQ(page->CharPattern, 2);
    EXPECT_EQ(page->Translucent, 1);
    EXPECT_EQ(page->MoveType, 6);
    EXPECT_EQ(page->MoveFrequency, 7);
    EXPECT_EQ(page->Trigger, 4);
    EXPECT_EQ(page->Layer, 2);
    EXPECT_EQ(page->NoOverlap, 1);
    EXPECT_EQ(page->AnimationType, 3);
    EXPECT_EQ(page->MoveSpeed, 5);
    EXPECT_EQ(page->MoveRoute.SaveToBytes(), src.MoveRoute.SaveToBytes());
    // Equal bytes are not enough: the new page needs a route of its own, or editing one page would
    // change the other.
    EXPECT_NE(&page->MoveRoute, &src.MoveRoute);
    // Page 2 had a switch condition and a marked script line; the new page must have neither, just
    // a default condition and one line of code 0.
    EXPECT_EQ(page->Condition.SaveToBytes(), TNoxEventCondition().SaveToBytes());
    ASSERT_EQ(page->Script.Count(), 1);
    EXPECT_EQ(page->Script.Lines(0).Code, 0);
    // The old pages 3 and 4 are now 4 and 5.
    EXPECT_EQ(ev.Pages[3].Script.Lines(0).Text, "p3");
    EXPECT_EQ(ev.Pages[4].Script.Lines(0).Text, "p4");
}

TEST(EventPageOps, DeleteKeepsTheTabOrTakesTheNewLast) {
    // Deleting tab 1 of 4 answers 1, where old page 3 now stands. Deleting the last tab, 3,
    // answers 2, since tab 3 is gone. The only page of an event can't be deleted: the answer is -1
    // and the page stays.
    const struct {
        int Pages, Tab, WantTab;
        std::vector<int> Left;
    } cases[] = {
        {4, 1, 1, {1, 3, 4}},
        {4, 3, 2, {1, 2, 3}},
        {2, 0, 0, {2}},
        {1, 0, -1, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tab);
        auto evMade = Event(c.Pages);
        TNoxEventItem& ev = *evMade;
        EXPECT_EQ(DeletePage(ev, c.Tab), c.WantTab);
        EXPECT_EQ(Chars(ev), c.Left);
    }
}

TEST(EventPageOps, ButtonsFollowThePageCount) {
    // New and Paste end at 100 pages, so 99 still allows both. Paste also needs a page on the
    // clipboard, and Delete needs at least two pages.
    const struct {
        int Pages;
        bool Clip;
        TPageButtons Want;
    } cases[] = {
        {1, true, {true, true, true, false}},
        {2, false, {true, true, false, true}},
        {99, true, {true, true, true, true}},
        {100, true, {false, true, false, true}},
    };
    for (const auto& c : cases) {
        const TPageButtons b = PageButtonState(c.Pages, c.Clip);
        EXPECT_EQ(b.New, c.Want.New) << c.Pages;
        EXPECT_EQ(b.Copy, c.Want.Copy) << c.Pages;
        EXPECT_EQ(b.Paste, c.Want.Paste) << c.Pages;
        EXPECT_EQ(b.Delete, c.Want.Delete) << c.Pages;
    }
    auto fullMade = Event(100);
    TNoxEventItem& full = *fullMade;
    // The limit holds in the operation itself, not just in the button state.
    EXPECT_EQ(InsertNewPage(full, 0), nullptr);
    EXPECT_EQ(full.Pages.Count(), 100);
}

TEST(EventPageOps, CopyAndPasteCarryConditionsAndScript) {
    TScopedMemoryClipboard board;
    auto evMade = Event(3);
    TNoxEventItem& ev = *evMade;
    // Tab 2 is page 3. Pasting behind tab 0 gives the copy id 2 and pushes the original to index
    // 3, where the route check below finds it.
    CopyPage(ev, 2);
    TNoxEventPageItem* page = PastePage(ev, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Id, 2);
    EXPECT_EQ(Chars(ev), (std::vector<int>{1, 3, 2, 3}));
    EXPECT_EQ(page->Condition.SwitchA, 3);
    EXPECT_EQ(page->Script.Lines(0).Text, "p3");
    EXPECT_EQ(page->MoveRoute.SaveToBytes(), ev.Pages[3].MoveRoute.SaveToBytes());
}

TEST(EventPageOps, PasteOfAMissingOrDamagedPageInsertsNothing) {
    TScopedMemoryClipboard board;
    auto evMade = Event(2);
    TNoxEventItem& ev = *evMade;
    // The clipboard is still empty at this point.
    EXPECT_EQ(PastePage(ev, 0), nullptr);
    CopyPage(ev, 0);
    TBytes block = *board.Board().Get(kPageClipboardFormat);
    // The block keeps its format and its beginning but ends three bytes early. Paste must refuse
    // it as a whole and leave no half-read page in the event.
    block.resize(block.size() - 3);
    board.Board().Put(kPageClipboardFormat, block);
    EXPECT_EQ(PastePage(ev, 0), nullptr);
    EXPECT_EQ(Chars(ev), (std::vector<int>{1, 2}));
}

} // namespace

// ----------------------------------------------------------------- troop battle pages

namespace {

// A troop with pages of the given ids, each marked by its TurnB.
std::unique_ptr<TNoxMonGroupItem> Troop(std::initializer_list<int> ids) {
    auto troop = std::make_unique<TNoxMonGroupItem>();
    // Clears whatever pages a new troop starts with, so that exactly the given ids exist, gaps
    // included. TurnB keeps the original id as a mark when pages are renumbered later.
    troop->Pages.Clear();
    for (int id : ids) troop->Pages.GetOrAdd(id).Trigger.TurnB = id;
    return troop;
}

// Walks by position, not by id, so it also sees pages behind a gap that have no tab.
std::vector<int> Marks(const TNoxMonGroupItem& troop) {
    std::vector<int> out;
    for (int i = 0; i < troop.Pages.Count(); ++i) out.push_back(troop.Pages.Items(i)->Trigger.TurnB);
    return out;
}

TEST(TroopPageOps, TabsStopAtTheFirstMissingIdAndDeleteAnswersATabThatExists) {
    struct TCase {
        std::vector<int> Ids;
        int Tab;
        int Shown;
        std::vector<int> After;
        int TabsAfter;
    };
    // With ids 1, 2 and 5 there are two tabs, because id 3 is missing. Deleting tab 0 leaves marks
    // 2 and 5 but one tab: page 5 is kept, still behind a gap. Deleting tab 1 of the same troop
    // answers 0, the one tab left.
    const TCase cases[] = {
        {{1, 2, 3, 4, 5}, 1, 1, {1, 3, 4, 5}, 4},
        {{1, 2, 3, 4, 5}, 4, 3, {1, 2, 3, 4}, 4},
        {{1, 2, 5}, 0, 0, {2, 5}, 1},
        {{1, 2, 5}, 1, 0, {1, 5}, 1},
        {{1}, 0, -1, {1}, 1},
        {{1, 2}, 7, -1, {1, 2}, 2}, // a tab without a page removes nothing
    };
    for (const TCase& c : cases) {
        TNoxMonGroupItem troop;
        troop.Pages.Clear();
        for (int id : c.Ids) troop.Pages.GetOrAdd(id).Trigger.TurnB = id;
        SCOPED_TRACE(::testing::Message() << c.Ids.size() << " pages, tab " << c.Tab);
        EXPECT_EQ(DeletePage(troop, c.Tab), c.Shown);
        EXPECT_EQ(Marks(troop), c.After);
        EXPECT_EQ(PageTabCount(troop), c.TabsAfter);
    }
}

TEST(TroopPageOps, NewAndPastedPagesGoAfterTheCurrentOne) {
    zev::TScopedMemoryClipboard board;
    auto made = Troop({1, 2, 3});
    TNoxMonGroupItem& troop = *made;
    ASSERT_NE(InsertNewPage(troop, 0), nullptr);
    // Mark 0 is the new page, whose TurnB was never set. It takes id 2, and the old pages 2 and 3
    // move up.
    EXPECT_EQ(Marks(troop), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(troop.Pages.GetById(2)->Trigger.ExhaustionMax, 100); // a cleared page
    // Nothing on the clipboard: nothing inserted.
    EXPECT_EQ(PastePage(troop, 0), nullptr);
    // Tab 3 is now the page marked 3, moved there by the insert above.
    CopyPage(troop, 3);
    ASSERT_NE(PastePage(troop, 0), nullptr);
    EXPECT_EQ(Marks(troop), (std::vector<int>{1, 3, 0, 2, 3}));
    // At 100 pages neither new nor paste inserts.
    auto fullMade = Troop({});
    TNoxMonGroupItem& full = *fullMade;
    for (int id = 1; id <= kMaxEventPages; ++id) full.Pages.GetOrAdd(id);
    EXPECT_EQ(InsertNewPage(full, 0), nullptr);
    // The clipboard still holds the page copied above, so it is the page limit that refuses this
    // paste, not an empty clipboard.
    EXPECT_EQ(PastePage(full, 0), nullptr);
    EXPECT_EQ(full.Pages.Count(), kMaxEventPages);
}

} // namespace
