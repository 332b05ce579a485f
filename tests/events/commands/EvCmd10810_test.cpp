// The teleport dialog: the place the picker starts from (the view of the current map,
// the edited event or the line), what OK writes, and the current map's view position
// put back on every way out.
#include "editor/MapSetPlace.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/commands/LastUsed.h"

#include "events/core/EventFixture.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace zev;

namespace {

struct TPickerSaw {
    int32_t MapId = 0, CellX = 0, CellY = 0, Facing = 0;
    std::string Caption;
    bool AllowAreas = true, NeedCell = false, Locked = true;
    TNoxMap* EditedMap = nullptr;
    TNoxMapTree* MapTree = nullptr;
};

class EvCmd10810Test : public ::testing::Test {
protected:
    zevtest::TEventWorld World;
    zevtest::TModalScript Modal;
    TNoxEventScriptList Script;
    TNoxEventItem Event;

    EvCmd10810Test() {
        ResetAllLastUsed();
        TNoxMapTreeItem& two = World.MapTree.AddMap(0, 2);
        two.NodeType = ntMap;
        World.Map.SetWidth(20);
        World.Map.SetHeight(15);
        World.MapTree.CurrentMap = 1;
        Node().ScrollX = 64;
        Node().ScrollY = 96;
    }
    TNoxMapTreeItem& Node() { return *World.MapTree.Find(1); }

    void SetLine(std::vector<int32_t> params) {
        Script.Clear();
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = 10810;
        line->Indent = 2;
        line->SetParamCount(int32_t(params.size()));
        for (size_t i = 0; i < params.size(); ++i) line->SetParam(int32_t(i), params[i]);
        Script.Add(std::move(line));
    }

    // Runs the dialog; the picker notes what it got and answers `result`, or raises.
    bool Run(TPickerSaw& saw, int result, bool withEvent = false, std::function<void(TFormMapSetPlace&)> choose = {}) {
        Modal.Then<TFormMapSetPlace>([&, result, choose](TFormMapSetPlace& p) {
            saw = {p.MapId,      p.CellX,    p.CellY,     p.Facing,    p.windowTitle().toStdString(),
                   p.AllowAreas, p.NeedCell, p.MapLocked, p.EditedMap, p.MapTree};
            p.MapTree->Find(1)->ScrollX = 4000; // the picker scrolls
            if (choose) choose(p);
            return result;
        });
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(10810, nullptr);
        dialog->Script = &Script;
        dialog->Context = {withEvent ? 7 : 0, withEvent ? &Event : nullptr, &World.MapTree, &World.Map};
        const bool ok = dialog->Execute();
        EXPECT_FALSE(dialog->DbChanged);
        return ok;
    }
};

TEST_F(EvCmd10810Test, ThePickerStartsAtTheViewTheEventOrTheLine) {
    struct TRow {
        int32_t ScrollX, ScrollY;
        bool WithEvent;
        std::vector<int32_t> Line;           // empty: a new command
        int32_t MapId, CellX, CellY, Facing; // as the shown picker has them
    };
    // Map 77 has no node: no cell, and the picker shows the tree's current map.
    const TRow rows[] = {
        {64, 96, false, {}, 1, 11, 10, 0},
        {640, 480, false, {}, 1, 19, 14, 0},
        {64, 96, true, {}, 1, 3, 4, 0},
        {64, 96, true, {2, 7, 8}, 2, 7, 8, 0},
        {64, 96, false, {2, 7, 8, 3}, 2, 7, 8, 3},
        {64, 96, false, {77, 7, 8, 1}, 1, -1, -1, 1},
        {-40, -40, false, {}, 1, 8, 6, 0},
    };
    Event.X = 3;
    Event.Y = 4;
    for (const TRow& r : rows) {
        SCOPED_TRACE(testing::Message() << r.ScrollX << "," << r.ScrollY << " line of " << r.Line.size());
        Node().ScrollX = r.ScrollX;
        Node().ScrollY = r.ScrollY;
        Script.Clear();
        if (!r.Line.empty()) SetLine(r.Line);
        TPickerSaw saw;
        EXPECT_FALSE(Run(saw, mrCancel, r.WithEvent));
        EXPECT_EQ((std::vector{saw.MapId, saw.CellX, saw.CellY, saw.Facing}),
                  (std::vector{r.MapId, r.CellX, r.CellY, r.Facing}));
        EXPECT_EQ(saw.Caption, "移动场所");
        EXPECT_FALSE(saw.AllowAreas);
        EXPECT_TRUE(saw.NeedCell);
        EXPECT_FALSE(saw.Locked);
        EXPECT_EQ(saw.EditedMap, &World.Map);
        EXPECT_EQ(saw.MapTree, &World.MapTree);
        EXPECT_EQ(std::make_pair(Node().ScrollX, Node().ScrollY), std::make_pair(r.ScrollX, r.ScrollY));
        EXPECT_EQ(Script.Count(), r.Line.empty() ? 0 : 1); // Cancel leaves the lines
    }
}

TEST_F(EvCmd10810Test, OkWritesOneLineOfTheChosenPlace) {
    SetLine({1, 2, 3});
    TPickerSaw saw;
    EXPECT_TRUE(Run(saw, mrOk, false, [](TFormMapSetPlace& p) {
        p.MapId = 3;
        p.CellX = 5;
        p.CellY = 1;
        p.Facing = 4;
    }));
    ASSERT_EQ(Script.Count(), 1);
    EXPECT_EQ(Script.Lines(0).Code, 10810);
    EXPECT_EQ(Script.Lines(0).Indent, 0);
    EXPECT_EQ(Script.Lines(0).Params(), (std::vector<int32_t>{3, 5, 1, 4}));
    EXPECT_EQ(std::make_pair(Node().ScrollX, Node().ScrollY), std::make_pair(64, 96));
}

// The battle-screen page gives a one-line script of its four stored values and a
// fresh event, and copies the four parameters back.
TEST_F(EvCmd10810Test, APageGivingALineAndAFreshEventGetsThePickersFourValues) {
    for (int result : {mrOk, mrCancel}) {
        SCOPED_TRACE(result);
        SetLine({2, 7, 8, 1});
        TPickerSaw saw;
        EXPECT_EQ(Run(saw, result, true,
                      [](TFormMapSetPlace& p) {
                          p.MapId = 1;
                          p.CellX = 12;
                          p.CellY = 3;
                          p.Facing = 2;
                      }),
                  result == mrOk);
        EXPECT_EQ((std::vector{saw.MapId, saw.CellX, saw.CellY, saw.Facing}), (std::vector{2, 7, 8, 1}));
        ASSERT_EQ(Script.Count(), 1);
        EXPECT_EQ(Script.Lines(0).Params(),
                  result == mrOk ? (std::vector<int32_t>{1, 12, 3, 2}) : (std::vector<int32_t>{2, 7, 8, 1}));
        EXPECT_EQ(Script.Lines(0).Indent, result == mrOk ? 0 : 2);
    }
}

TEST_F(EvCmd10810Test, TheViewPositionComesBackWhenThePickerRaises) {
    Modal.Then<TFormMapSetPlace>([](TFormMapSetPlace& p) -> int {
        p.MapTree->Find(1)->ScrollY = 999;
        throw std::runtime_error("picker failed");
    });
    std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(10810, nullptr);
    dialog->Script = &Script;
    dialog->Context = {.MapTree = &World.MapTree, .Map = &World.Map};
    EXPECT_THROW(dialog->Execute(), std::runtime_error);
    EXPECT_EQ(std::make_pair(Node().ScrollX, Node().ScrollY), std::make_pair(64, 96));
    EXPECT_EQ(Script.Count(), 0);
}

// Collects, for its scope, the Qt messages that speak of a picture.
class TPictureWarnings {
public:
    TPictureWarnings() : FOld(qInstallMessageHandler(&Note)) { Seen().clear(); }
    ~TPictureWarnings() { qInstallMessageHandler(FOld); }
    TPictureWarnings(const TPictureWarnings&) = delete;
    TPictureWarnings& operator=(const TPictureWarnings&) = delete;
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }

private:
    static void Note(QtMsgType, const QMessageLogContext&, const QString& text) {
        if (text.contains(QLatin1String("QImage")) || text.contains(QLatin1String("QPixmap")))
            Seen().push_back(text.toStdString());
    }
    QtMessageHandler FOld;
};

TEST_F(EvCmd10810Test, OpeningAndDrawingThePickerWarnsOfNoPicture) {
    for (bool fromLine : {false, true}) {
        SCOPED_TRACE(fromLine);
        Script.Clear();
        if (fromLine) SetLine({2, 7, 8, 3});
        TPictureWarnings warnings;
        TPickerSaw saw;
        EXPECT_FALSE(Run(saw, mrCancel, false, [](TFormMapSetPlace& p) { EXPECT_FALSE(p.grab().isNull()); }));
        EXPECT_EQ(saw.MapTree, &World.MapTree); // the picker did open
        EXPECT_EQ(warnings.Seen(), std::vector<std::string>{});
    }
}

TEST_F(EvCmd10810Test, WithoutACurrentNodeTheViewCountsAsTheTopLeft) {
    World.MapTree.CurrentMap = 55;
    TPickerSaw saw;
    EXPECT_FALSE(Run(saw, mrCancel));
    EXPECT_EQ(std::make_pair(saw.CellX, saw.CellY), std::make_pair(9, 7));
    EXPECT_EQ(World.MapTree.CurrentMap, 55);
}

// A damaged line's cell on a map other than the current one stays in that map's
// node when the picker closes: what is stored there is a position on the largest
// map there can be, however often the line is opened.
TEST_F(EvCmd10810Test, ADamagedLinesCellStoresAPositionOnTheLargestMap) {
    World.MapTree.CurrentMap = 2;
    SetLine({1, 2147483647, 1, 1});
    for (int opened = 1; opened <= 2; ++opened) {
        SCOPED_TRACE(opened);
        Modal.Then<TFormMapSetPlace>([](TFormMapSetPlace& p) {
            EXPECT_EQ(p.CellX, 2147483647);
            return int(mrCancel);
        });
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(10810, nullptr);
        dialog->Script = &Script;
        dialog->Context = {0, nullptr, &World.MapTree, &World.Map};
        EXPECT_FALSE(dialog->Execute());
        EXPECT_EQ(std::make_pair(Node().ScrollX, Node().ScrollY), std::make_pair(499 * 32 - 160, 1 * 32 - 120));
        EXPECT_EQ(World.MapTree.CurrentMap, 2);
    }
}

} // namespace
