// One run of the map palette for a script editor: the caller's lines are re-edited
// in place or receive the new command, a run that is not confirmed leaves them as
// they were, and every dialog sees the caller's event context.
#include "events/EvCmdList.h"
#include "events/PaletteRun.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/commands/LastUsed.h"

#include "controls/ButtonList.h"

#include "core/EventFixture.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zev;

namespace {

// What the stand-in dialog does when it runs.
enum class TOutcome { Confirm, Cancel, Raise };

// A dialog for 10310 that notes what it was handed and then confirms with one line
// of its own, cancels, or raises; it reports a database change in every case.
class TStandIn : public TFormEvCmdBase {
public:
    TStandIn(QWidget* owner, TOutcome outcome, TEventContext& seen, std::vector<int32_t>& linesSeen)
        : TFormEvCmdBase(owner, 10310), FOutcome(outcome), FSeen(seen), FLinesSeen(linesSeen) {}

    bool Execute() override {
        FSeen = Context;
        for (int i = 0; i < Script->Count(); ++i) FLinesSeen.push_back(Script->Lines(i).Code);
        DbChanged = true;
        if (FOutcome == TOutcome::Raise) throw std::runtime_error("dialog failed");
        if (FOutcome == TOutcome::Cancel) return false;
        Script->Clear();
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = 10310;
        line->SetParamCount(1);
        line->SetParam(0, 42);
        Script->Add(std::move(line));
        return true;
    }

private:
    TOutcome FOutcome;
    TEventContext& FSeen;
    std::vector<int32_t>& FLinesSeen;
};

// The codes of the lines, with the first parameter of each (or -1).
std::vector<std::pair<int32_t, int32_t>> Codes(const TNoxEventScriptList& lines) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int i = 0; i < lines.Count(); ++i)
        out.emplace_back(lines.Lines(i).Code, lines.Lines(i).ParamCount() > 0 ? lines.Lines(i).GetParam(0) : -1);
    return out;
}

TNoxEventScriptList Lines(std::initializer_list<std::pair<int32_t, int32_t>> codes) {
    TNoxEventScriptList lines;
    for (auto [code, indent] : codes) {
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = code;
        line->Indent = indent;
        lines.Add(std::move(line));
    }
    return lines;
}

class PaletteRunTest : public ::testing::Test {
protected:
    zevtest::TEventWorld World;
    QWidget Owner;
    TEventContext Seen;
    std::vector<int32_t> LinesSeen;
    bool DbChanged = false;

    PaletteRunTest() { ResetAllLastUsed(); }

    TPaletteContext Run() { return {&Owner, 352, 72, {3, &World.WorkingEvent, &World.MapTree, &World.Map}}; }

    TScopedEvCmdFactory StandIn(TOutcome outcome) {
        return TScopedEvCmdFactory(10310, [this, outcome](QWidget* owner) {
            return std::make_unique<TStandIn>(owner, outcome, Seen, LinesSeen);
        });
    }
};

TEST_F(PaletteRunTest, ReEditingWorksOnTheCallersLines) {
    struct TCase {
        const char* Name;
        TOutcome Outcome;
        bool Ok;
        std::vector<std::pair<int32_t, int32_t>> After; // code, first parameter
    };
    const TCase cases[] = {
        {"confirmed: the dialog's line replaces the command", TOutcome::Confirm, true, {{10310, 42}}},
        {"cancelled: the lines are as they were", TOutcome::Cancel, false, {{10310, -1}, {10, -1}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LinesSeen.clear();
        auto factory = StandIn(c.Outcome);
        TNoxEventScriptList lines = Lines({{10310, 2}, {10, 3}});
        const TNoxEventScriptLine* first = &lines.Lines(0);
        zevtest::TModalScript modal; // the palette itself is never shown
        DbChanged = false;
        EXPECT_EQ(RunMapPalette(Run(), true, lines, DbChanged), c.Ok);
        EXPECT_TRUE(DbChanged);
        // The dialog got the caller's lines with their indents, and no copy of them.
        EXPECT_EQ(LinesSeen, (std::vector<int32_t>{10310, 10}));
        EXPECT_EQ(Codes(lines), c.After);
        if (!c.Ok) {
            EXPECT_EQ(&lines.Lines(0), first);
            EXPECT_EQ(lines.Lines(1).Indent, 3);
        }
        EXPECT_EQ(Seen.EventId, 3);
        EXPECT_EQ(Seen.Event, &World.WorkingEvent);
        EXPECT_EQ(Seen.MapTree, &World.MapTree);
        EXPECT_EQ(Seen.Map, &World.Map);
        EXPECT_EQ(Seen.Troop, nullptr);
    }
}

TEST_F(PaletteRunTest, ARaisingDialogLeavesTheCallersLines) {
    auto factory = StandIn(TOutcome::Raise);
    TNoxEventScriptList lines = Lines({{10310, 1}});
    EXPECT_THROW(RunMapPalette(Run(), true, lines, DbChanged), std::runtime_error);
    EXPECT_EQ(Codes(lines), (std::vector<std::pair<int32_t, int32_t>>{{10310, -1}}));
    EXPECT_EQ(lines.Lines(0).Indent, 1);
}

TEST_F(PaletteRunTest, ACommandThePaletteDoesNotHoldIsLeftAlone) {
    zevtest::TModalScript modal; // nothing may open
    TNoxEventScriptList lines = Lines({{13410, 0}, {10, 1}});
    EXPECT_FALSE(RunMapPalette(Run(), true, lines, DbChanged));
    EXPECT_FALSE(DbChanged);
    EXPECT_EQ(Codes(lines), (std::vector<std::pair<int32_t, int32_t>>{{13410, -1}, {10, -1}}));
}

TEST_F(PaletteRunTest, ANewCommandComesFromTheButtonAndCancelLeavesTheLines) {
    auto factory = StandIn(TOutcome::Confirm);
    const int index = EvCmdPaletteIndex(10310);
    const auto press = [this, index](TFormEvCmdList& p) {
        EXPECT_EQ(p.parentWidget(), &Owner);
        p.PageControl1->setCurrentIndex(index / kPaletteButtonsPerTab);
        p.PageControl1Change();
        TButtonList* list = p.ButtonLists[size_t(index / kPaletteButtonsPerTab)];
        list->SetFocusIndex(index % kPaletteButtonsPerTab);
        p.Dispatch([&p] { p.ButtonListButtonClick(); }); // as the button list runs it
        return p.result();
    };
    {
        zevtest::TModalScript modal;
        modal.Then<TFormEvCmdList>(press);
        TNoxEventScriptList lines;
        EXPECT_TRUE(RunMapPalette(Run(), false, lines, DbChanged));
        EXPECT_EQ(Codes(lines), (std::vector<std::pair<int32_t, int32_t>>{{10310, 42}}));
        EXPECT_TRUE(LinesSeen.empty()); // a new command starts from no lines
        EXPECT_EQ(Seen.MapTree, &World.MapTree);
        EXPECT_EQ(modal.Pending(), 0u);
    }
    {
        zevtest::TModalScript modal;
        modal.Then<TFormEvCmdList>([](TFormEvCmdList& p) {
            zevtest::Find<QPushButton>(p, "ButtonCancel")->click();
            return p.result();
        });
        TNoxEventScriptList lines = Lines({{10, 0}});
        DbChanged = false;
        EXPECT_FALSE(RunMapPalette(Run(), false, lines, DbChanged));
        EXPECT_FALSE(DbChanged);
        EXPECT_EQ(Codes(lines), (std::vector<std::pair<int32_t, int32_t>>{{10, -1}}));
        EXPECT_EQ(modal.Pending(), 0u);
    }
}

} // namespace
