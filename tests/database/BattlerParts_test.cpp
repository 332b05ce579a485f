// The parts the actor, class and monster pages share: rank lists over a ranked record,
// and the cycling battler preview.
#include "database/BattlerParts.h"

#include "database/DataBaseFixture.h"

#include "support/TestSupport.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/MarkListBox.h"
#include "controls/OpaquePaint.h"
#include "database/DataBaseBase.h"
#include "database/core/BattlerPreviewRules.h"
#include "database/core/GrowthRules.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using namespace zev;

// Row i is captioned with its own number and stands for id i + 1 in a rank array, because rows
// count from 0 and ids from 1.
void Lines(TMarkListBox& list, int count) {
    list.clear();
    for (int i = 0; i < count; ++i) list.addItem(QString::number(i));
}

std::vector<int> Marks(TMarkListBox& list) {
    std::vector<int> marks;
    for (int i = 0; i < list.count(); ++i) marks.push_back(list.GetMark(i));
    return marks;
}

// Reads the stored entries by id, from 1 to Count, so an array without entries gives an empty
// vector.
std::vector<int> Bytes(const TByteArray& ranks) {
    std::vector<int> bytes;
    for (int id = 1; id <= ranks.Count(); ++id) bytes.push_back(ranks.Get(id));
    return bytes;
}

TEST(BattlerParts, RanksShowTheArrayAndTheDefaultBeyondIt) {
    // Actors default to 2 on both lists, enemies to 1 on conditions: each list shows its
    // own record's default past the stored entries.
    struct TCase {
        int StateLines, AttribLines;
        std::vector<uint8_t> States, Attribs;
        std::vector<int> ShownStates, ShownAttribs;
    };
    // In the first case three lines meet two stored conditions, so the third shows the actor's
    // default 2, while four stored attributes meet two lines and only 3 and 1 show. The second
    // case has a stored condition but no line to show it on, and three attribute lines that all
    // fall back to 2.
    const TCase cases[] = {
        {3, 2, {0, 4}, {3, 1, 0, 0}, {0, 4, 2}, {3, 1}},
        {0, 3, {4}, {}, {}, {2, 2, 2}},
        {2, 2, {}, {}, {2, 2}, {2, 2}},
    };
    TMarkListBox states, attribs;
    for (const TCase& c : cases) {
        TNoxPlayerItem actor;
        actor.SetStateRankCount(int32_t(c.States.size()));
        for (size_t i = 0; i < c.States.size(); ++i) actor.SetStateRank(long(i + 1), c.States[i]);
        actor.SetAttribRankCount(int32_t(c.Attribs.size()));
        for (size_t i = 0; i < c.Attribs.size(); ++i) actor.SetAttribRank(long(i + 1), c.Attribs[i]);
        Lines(states, c.StateLines);
        Lines(attribs, c.AttribLines);
        for (int i = 0; i < states.count(); ++i) states.SetMark(i, 3); // stale marks are replaced
        ShowRanks(actor, &states, &attribs);
        EXPECT_EQ(Marks(states), c.ShownStates);
        EXPECT_EQ(Marks(attribs), c.ShownAttribs);
    }
    // An enemy's two condition lines must show 1, where an actor's would show 2. The null
    // attribute list is a valid argument: a page may show just one of the lists.
    TNoxMonsterItem enemy;
    Lines(states, 2);
    ShowRanks(enemy, &states, nullptr);
    EXPECT_EQ(Marks(states), (std::vector<int>{1, 1}));
}

TEST(BattlerParts, StoringResizesToTheListAndSetsEveryEntry) {
    TMarkListBox states, attribs;
    struct TCase {
        int Stored, Lines; // entries before, lines of the list
    };
    // The cases shrink the array (5 to 2), grow it from nothing (0 to 3), keep its size, and empty
    // it (2 to 0).
    for (const TCase c : {TCase{5, 2}, TCase{0, 3}, TCase{3, 3}, TCase{2, 0}}) {
        // The trace number joins both counts: 52 means five entries stored before and two lines in
        // the list.
        SCOPED_TRACE(c.Stored * 10 + c.Lines);
        TNoxMonsterItem enemy;
        enemy.SetStateRankCount(c.Stored);
        enemy.SetAttribRankCount(c.Stored);
        Lines(states, c.Lines);
        Lines(attribs, c.Lines);
        std::vector<int> expected;
        for (int i = 0; i < c.Lines; ++i) {
            // Three lines get the condition marks 3, 4, 0 and the attribute marks 0, 1, 2. The two
            // lists differ on every line, so storing one into the other's array would show.
            states.SetMark(i, (i + 3) % 5);
            attribs.SetMark(i, i % 5);
            expected.push_back((i + 3) % 5);
        }
        StoreRankMarks(enemy.StateRanks, &states);
        StoreRankMarks(enemy.AttribRanks, &attribs);
        EXPECT_EQ(Bytes(enemy.StateRanks), expected);
        EXPECT_EQ(Bytes(enemy.AttribRanks), Marks(attribs));
    }
    // A missing list leaves its array alone.
    TNoxPlayerItem actor;
    // Four entries make a resize visible: the null list must leave them at 4 while the condition
    // array follows its list to one entry.
    actor.SetAttribRankCount(4);
    Lines(states, 1);
    StoreRankMarks(actor.StateRanks, &states);
    StoreRankMarks(actor.AttribRanks, nullptr);
    EXPECT_EQ(actor.StateRanks.Count(), 1);
    EXPECT_EQ(actor.AttribRanks.Count(), 4);
}

// Writes a battler picture of 3 by 8 cells, each 48 pixels square and filled with a single palette
// index, so the colour of a painted board tells which row and frame it came from. Poses 0 and 1 of
// Set name the picture; the cycle ends at the next pose, which names none.
class BattlerPreview : public ::testing::Test {
protected:
    BattlerPreview() {
        SetProjectFolder(Project.Dir());
        // Row r, frame f of the battler picture hold 3r + f + 1 (never colour 0).
        const std::filesystem::path file = Project / "BattleCharSet" / "Hero.png";
        std::filesystem::create_directories(file.parent_path());
        TBitmap bitmap(144, 384, TPixelFormat::pf8bit);
        // The cells use the indices 1 to 24, whose green runs from 254 down to 231. None of them
        // can turn into black, which stands for an empty cell in these tests.
        bitmap.Palette.resize(256);
        for (int i = 0; i < 256; ++i) bitmap.Palette[size_t(i)] = {uint8_t(i * 7), uint8_t(255 - i), uint8_t(i / 2), 0};
        // The pixel at x 100, y 100 lies in row 2, frame 2 and gets 3 * 2 + 2 + 1 = 9.
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 144; ++x) bitmap.ScanLine(y)[x] = uint8_t(3 * (y / 48) + x / 48 + 1);
        SaveGraphicFile(bitmap, file.string());
        Set.Poses[0].PictureName = "Hero";
        Set.Poses[0].Row = 2;
        Set.Poses[1].PictureName = "Hero";
        Set.Poses[1].Row = 5;
        // Reference supplies the 16-bit colour table that Colour looks the expected values up in.
        LoadPoseStrip(Reference, &Set, 0);
    }
    // The project folder is cleared in the body, before the members go and the temporary folder
    // with them.
    ~BattlerPreview() override { SetProjectFolder(""); }
    // The colour the board shows for row r, frame x.
    uint16_t Colour(int row, int frameX) const { return Reference.ColorTable[size_t(3 * row + frameX / 48 + 1)]; }
    // Compares every pixel, so a single one from a neighbouring cell fails the check.
    static bool Solid(const TCindralBoard& board, uint16_t colour) {
        for (int y = 0; y < board.Height(); ++y)
            for (int x = 0; x < board.Width(); ++x)
                if (board.ScanLine(y)[x] != colour) return false;
        return true;
    }
    zevtest::TTempFolder Project;
    TScopedGlobalDataBase Db;
    TNoxAnimation2Item Set;
    TCindralSheet Reference;
};

TEST_F(BattlerPreview, StepsFramesCyclesPosesAndRestartsAtAPoseWithoutPicture) {
    TBattlerPreview preview;
    preview.Load(&Set);
    // Ticks 0..15 show pose 0 (row 2), 16..31 pose 1 (row 5); tick 32 names pose 2,
    // which has no picture: the tick restarts and pose 0 shows.
    struct TCase {
        int Tick, Pose, Row, TickAfter;
    };
    const TCase cases[] = {{0, 0, 2, 0},   {1, 0, 2, 1},   {3, 0, 2, 3}, {15, 0, 2, 15},
                           {16, 1, 5, 16}, {18, 1, 5, 18}, {32, 0, 2, 0}};
    int tick = 0;
    // One preview runs through all the cases, so their ticks must rise. The last case advances
    // from 18 to 32, which works because Advance itself does not wrap the tick.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tick);
        while (preview.Tick() < c.Tick) preview.Advance();
        // Paint comes before the tick is read, since painting is what turns tick 32 back to 0.
        const TCindralBoard& board = preview.Paint();
        EXPECT_EQ(preview.Tick(), c.TickAfter);
        // The size is checked on its own because Solid also accepts a board without pixels.
        EXPECT_EQ(board.Width(), 48);
        EXPECT_EQ(board.Height(), 48);
        // CellX gives a pixel position, which Colour divides by 48 to get the frame. For row 5 the
        // palette index is therefore 16, 17 or 18.
        EXPECT_TRUE(Solid(board, Colour(c.Row, CellX(c.TickAfter, kCellsStep))));
        tick = preview.Tick();
    }
    EXPECT_EQ(tick, 0);
    // Loading again restarts the tick.
    for (int i = 0; i < 5; ++i) preview.Advance();
    preview.Load(&Set);
    EXPECT_EQ(preview.Tick(), 0);
}

TEST_F(BattlerPreview, NoSetOrAFirstPoseWithoutPictureShowsAnEmptyCell) {
    TNoxAnimation2Item unnamed;
    // The second pose has a picture but is not reached: the first one has none, so painting
    // restarts the tick and the cell stays empty.
    unnamed.Poses[1].PictureName = "Hero";
    // The casts give both entries the same pointer type, which the braced list needs to deduce its
    // own.
    for (const TNoxAnimation2Item* set :
         {static_cast<const TNoxAnimation2Item*>(nullptr), static_cast<const TNoxAnimation2Item*>(&unnamed)}) {
        TBattlerPreview preview;
        preview.Load(set);
        for (int i = 0; i < 5; ++i) preview.Advance();
        EXPECT_TRUE(Solid(preview.Paint(), 0));
        EXPECT_EQ(preview.Tick(), 0);
    }
}

TEST(CurveThumbs, BarsRiseFromRow54ByTheParameterScaleAndClipAtTheTop) {
    TParamCurves curves;
    curves.Reset();
    // HP scale 120, the others 12; 9999 / 120 = 83 rows clips at the top.
    struct TCase {
        int Param, Level, Value, Top;
    };
    // Heights divide without remainder and count up from row 54: 600 / 120 = 5 gives top 49, and
    // 120 / 12 = 10 gives top 44. The values 0 and 11 give no row at all, so their top is 54 and
    // the column stays black.
    const TCase cases[] = {{0, 1, 600, 49}, {0, 99, 9999, 0}, {1, 1, 0, 54}, {2, 50, 120, 44}, {5, 2, 11, 54}};
    for (const TCase& c : cases) curves.SetParam(c.Param, c.Level, c.Value);
    TCindralBoard board;
    // The board is reused without clearing. Parameter 0 leaves a bar at level 1 in rows 49 to 53,
    // and parameter 1, whose value there is 0, must wipe it.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Param * 1000 + c.Level);
        TCurveThumbs::DrawBars(board, curves, c.Param);
        const TCurveColor rgb = CurveParam(c.Param).Color;
        const uint16_t colour = Rgb565(rgb.R >> 3, rgb.G >> 2, rgb.B >> 3);
        // A bar colour of 0 would look like the background, and the row checks below would prove
        // nothing.
        EXPECT_NE(colour, 0);
        for (int y = 0; y < TCurveThumbs::kHeight; ++y) {
            // The bar covers the rows from its top to 53; row 54 and those under it stay black.
            const bool bar = y >= c.Top && y < 54;
            EXPECT_EQ(board.ScanLine(y)[c.Level - 1], bar ? colour : 0) << y;
        }
        EXPECT_EQ(board.ScanLine(10)[99], 0); // the column right of level 99 stays black
    }
}

TEST(CurveThumbs, PressFocusesAndDoubleClickEnterOrSpaceOpenTheirParameter) {
    QWidget page;
    std::array<TOpaquePaintBox*, 6> boxes{};
    for (int i = 0; i < 6; ++i) {
        // The page owns the boxes. Their index is the parameter number that OnOpen reports.
        boxes[size_t(i)] = new TOpaquePaintBox(&page);
        boxes[size_t(i)]->setGeometry(i * 104, 0, 100, 58);
    }
    TCurveThumbs thumbs(&page, boxes);
    std::vector<int> opened;
    thumbs.OnOpen = [&opened](int param) { opened.push_back(param); };
    TParamCurves curves;
    curves.Reset();
    // The record is handed over by reference, so a later change to curves shows at the next
    // painting without setting this again.
    thumbs.Curves = [&curves] { return &curves; };
    thumbs.Text = [](int param) { return QStringLiteral("Lv1:%1").arg(param); };
    page.show();
    page.activateWindow();
    QApplication::setActiveWindow(&page);
    // A widget has the focus only while its window is active, so the focus check after the click
    // depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTest::mouseClick(boxes[3], Qt::LeftButton);
    EXPECT_TRUE(boxes[3]->hasFocus());
    QTest::mouseDClick(boxes[4], Qt::LeftButton);
    QTest::keyClick(boxes[1], Qt::Key_Return);
    QTest::keyClick(boxes[2], Qt::Key_Space);
    // Any other key opens nothing, and neither does the single click on box 3: the list below
    // holds just 4, 1 and 2.
    QTest::keyClick(boxes[5], Qt::Key_A);
    EXPECT_EQ(opened, (std::vector<int>{4, 1, 2}));
    // The box shows its parameter's bars; without a record it is black.
    curves.SetParam(2, 50, 999);
    const TCurveColor rgb = CurveParam(2).Color;
    // Column 49 is level 50. Its value 999 / 12 = 83 rows clips at the top, so row 40 lies inside
    // the bar.
    const QColor bar = boxes[2]->grab().toImage().pixelColor(49, 40);
    // The 16-bit colour drops the low 3 bits of red and blue and the low 2 of green, so the
    // channels may be off by up to 7 and 3.
    EXPECT_NEAR(bar.red(), rgb.R, 8);
    EXPECT_NEAR(bar.green(), rgb.G, 4);
    EXPECT_NEAR(bar.blue(), rgb.B, 8);
    thumbs.Curves = nullptr;
    EXPECT_EQ(boxes[2]->grab().toImage().pixelColor(49, 40), QColor(Qt::black));
    EXPECT_EQ(opened.size(), 3u); // painting opens nothing
}

// The pages' mark-list routine over a record of each ranked kind (actor, class, enemy):
// three conditions and the fixture's five attributes.
class RankLists : public zevtest::TDataBaseFixture {
protected:
    // The base constructor has already made the attributes; the conditions are added here, before
    // a page fills its lists from the tables.
    RankLists() {
        DBStatus().Reset(3);
        const char* names[] = {"Poison", "Sleep", "Stone"};
        for (int id = 1; id <= 3; ++id) DBStatus().GetById(id)->Name = names[id - 1];
    }
    template <class R>
    void Check() {
        TFormDataBaseBase page(&Owner);
        int changes = 0;
        page.OnDataChanged = [&changes](TFormDataBaseBase*) { ++changes; };
        TMarkListBox states(&page), attribs(&page);
        R record;
        // The page's lists reach the record through this pointer, captured by reference, so
        // setting it to null later stands for a page without a record.
        R* current = &record;
        SetUpRankLists(page, states, attribs, [&current] { return current; });
        // Rank mode, the tables' names, the first line selected.
        for (TMarkListBox* list : {&states, &attribs}) {
            EXPECT_EQ(list->Mode(), TMarkMode::mmRank);
            EXPECT_EQ(list->currentRow(), 0);
        }
        // An assertion, because the item of the third line is dereferenced next.
        ASSERT_EQ(states.count(), 3);
        EXPECT_EQ(states.item(2)->text(), QStringLiteral("Stone"));
        ASSERT_EQ(attribs.count(), 5);
        EXPECT_EQ(attribs.item(0)->text(), QStringLiteral("火"));
        // A condition mark of a record with no ranks: the condition array takes the
        // list's lines; the attribute array stays empty.
        record.SetStateRankCount(0);
        record.SetAttribRankCount(0);
        ShowRanks(record, &states, &attribs);
        // Row 1 is condition 2. The click stores all three lines, not just the changed one, so the
        // array grows from 0 to 3.
        states.ClickMark(1, true);
        EXPECT_EQ(record.StateRanks.Count(), 3);
        EXPECT_EQ(record.GetStateRank(2), states.GetMark(1));
        EXPECT_EQ(record.AttribRanks.Count(), 0);
        EXPECT_EQ(changes, 1);
        // An attribute mark of a record with two condition ranks: only the attributes.
        record.SetStateRankCount(2);
        // The list still shows three conditions while the record now holds two, so storing the
        // wrong list would raise the count to 3. The click takes row 4, attribute 5, down from 2
        // to 1.
        attribs.ClickMark(4, false);
        EXPECT_EQ(record.AttribRanks.Count(), 5);
        EXPECT_EQ(record.GetAttribRank(5), 1);
        EXPECT_EQ(record.StateRanks.Count(), 2);
        EXPECT_EQ(changes, 2);
        // While the page updates, or without a record, a click stores nothing.
        {
            // The guard holds to the end of this block, so the click after it is refused for the
            // missing record alone.
            const TUpdating updating(page);
            states.ClickMark(2, true);
        }
        current = nullptr;
        attribs.ClickMark(0, true);
        EXPECT_EQ(record.StateRanks.Count(), 2);
        // Attribute 1 still has the 2 that was stored along with the whole list by the click on
        // row 4.
        EXPECT_EQ(record.GetAttribRank(1), 2);
        EXPECT_EQ(changes, 2);
    }
};

// Runs the same steps for the three record types; the trace tells which one failed.
TEST_F(RankLists, AMarkClickStoresOnlyTheClickedListsArray) {
    {
        SCOPED_TRACE("actor");
        Check<TNoxPlayerItem>();
    }
    {
        SCOPED_TRACE("class");
        Check<TNoxJobItem>();
    }
    {
        SCOPED_TRACE("enemy");
        Check<TNoxMonsterItem>();
    }
}

} // namespace
