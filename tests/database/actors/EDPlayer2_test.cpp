// The parameter curve dialogs: drawing on the graph with the mouse (straight lines
// across skipped levels, the range kept, nothing left of the graph), the value edit's
// range per tab, the generator and the presets, and the tabs going round.
#include "database/DataBaseFixture.h"

#include "database/actors/EDPlayer2.h"

#include "controls/DialEdits.h"
#include "controls/FakeGroupBox.h"
#include "controls/OpaquePaint.h"
#include "controls/Slider.h"

#include "ZEV_RT/RandomSource.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTest>

#include <deque>

namespace zevtest {
namespace {

using zev::TFormEDPlayerParameter;
using zev::TFormEDPlayerParamGen;
using zev::TParamCurves;

// Answers a scripted sequence; -1 stands for the largest value of the range asked.
class TScriptedRandom : public zev::TRandomSource {
public:
    explicit TScriptedRandom(std::deque<int> answers) : FAnswers(std::move(answers)) {}
    int Next(int n) override {
        const int a = FAnswers.front();
        FAnswers.pop_front();
        return a < 0 ? n - 1 : a;
    }

private:
    std::deque<int> FAnswers;
};

bool Same(const TParamCurves& a, const TParamCurves& b) {
    for (int p = 0; p < TParamCurves::ParamCount; ++p)
        for (int level = 1; level <= TParamCurves::MaxLevel; ++level)
            if (a.GetParam(p, level) != b.GetParam(p, level)) return false;
    return true;
}

class EDPlayer2 : public TDataBaseFixture {
protected:
    // A dialog on the given tab with every value 100 (max MP 10), shown.
    void Open(TFormEDPlayerParameter& d, int tab) {
        for (int p = 0; p < TParamCurves::ParamCount; ++p)
            for (int level = 1; level <= TParamCurves::MaxLevel; ++level)
                d.Values.SetParam(p, level, p == 1 ? 10 : 100);
        d.TabControl1->setCurrentIndex(tab);
        d.show();
    }
    // The pointer pressed, moved through the points and released on the graph.
    static void Stroke(TFormEDPlayerParameter& d, Qt::MouseButton button, std::initializer_list<QPoint> points) {
        QWidget* graph = d.GraphArea;
        QTest::mousePress(graph, button, {}, *points.begin());
        for (const QPoint& p : points) QTest::mouseMove(graph, p);
        QTest::mouseRelease(graph, button, {}, *(points.end() - 1));
    }
};

TEST_F(EDPlayer2, ALeftDragDrawsAStraightLineAcrossTheLevelsItSkips) {
    TFormEDPlayerParameter d(&Owner);
    Open(d, 2); // attack: 4 per pixel
    // Level 3 at value 4 x (250 - 200) = 200, then level 11 at 4 x (250 - 150) = 400.
    Stroke(d, Qt::LeftButton, {{12, 200}, {52, 150}});
    for (int level = 3; level <= 11; ++level) EXPECT_EQ(d.Values.GetParam(2, level), 200 + 25 * (level - 3)) << level;
    EXPECT_EQ(d.Values.GetParam(2, 2), 100);
    EXPECT_EQ(d.Values.GetParam(2, 12), 100);
    EXPECT_EQ(d.Values.GetParam(3, 5), 100); // other curves untouched
    EXPECT_EQ(d.DialEdit1->Value(), 11);
    EXPECT_EQ(d.DialEdit2->Value(), 400);
    // The graph shows the new bar of level 11: 400 div 4 = 100 pixels high, 4 wide.
    const QImage graph = d.GraphArea->grab().toImage();
    EXPECT_EQ(graph.pixelColor(50, 250 - 100), QColor(255, 204, 17));
    EXPECT_EQ(graph.pixelColor(50, 250 - 101), QColor(Qt::black));
    EXPECT_EQ(graph.pixelColor(54, 249), QColor(Qt::black)); // the gap
}

TEST_F(EDPlayer2, DrawingKeepsTheRangeAndNothingHappensLeftOfTheGraph) {
    struct TCase {
        const char* What;
        int Tab;
        QPoint At;
        int Level;
        int Value; // at the level, -1: nothing stored
        int Edit;  // the level edit afterwards
    };
    const TCase cases[] = {
        {"above the graph: the HP maximum", 0, {7, -20}, 2, 9999, 2},
        {"below the graph: the MP minimum 0", 1, {7, 300}, 2, 0, 2},
        {"below the graph: attack at least 1", 2, {7, 300}, 2, 1, 2},
        {"left of the graph: no level 0, the edit at 1", 2, {-4, 10}, 1, -1, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TFormEDPlayerParameter d(&Owner);
        Open(d, c.Tab);
        const TParamCurves before = d.Values;
        d.DialEdit1->SetValue(50);
        Stroke(d, Qt::LeftButton, {c.At});
        EXPECT_EQ(d.DialEdit1->Value(), c.Edit);
        if (c.Value >= 0) EXPECT_EQ(d.Values.GetParam(c.Tab, c.Level), c.Value);
        else EXPECT_TRUE(Same(d.Values, before));
    }
}

TEST_F(EDPlayer2, TheRightButtonMovesTheLevelOnlyAndTheValueEditTakesTheTabsRange) {
    TFormEDPlayerParameter d(&Owner);
    Open(d, 0);
    const TParamCurves before = d.Values;
    Stroke(d, Qt::RightButton, {{100, 10}, {200, 10}});
    EXPECT_TRUE(Same(d.Values, before));
    EXPECT_EQ(d.DialEdit1->Value(), 41);
    // The value group follows the tab; MP accepts 0, the others not.
    const struct {
        int Tab;
        const char* Caption;
        int Min, Max;
    } tabs[] = {{0, "最大HP值", 1, 9999}, {1, "最大MP值", 0, 999}, {5, "敏捷力", 1, 999}};
    for (const auto& t : tabs) {
        d.TabControl1->setCurrentIndex(t.Tab);
        EXPECT_EQ(d.GroupBox2->Caption(), QString::fromUtf8(t.Caption));
        d.DialEdit2->SetValue(-5);
        EXPECT_EQ(d.Values.GetParam(t.Tab, 41), t.Min);
        d.DialEdit2->SetValue(100000);
        EXPECT_EQ(d.Values.GetParam(t.Tab, 41), t.Max);
    }
}

TEST_F(EDPlayer2, CtrlTabGoesRoundTheTabs) {
    TFormEDPlayerParameter d(&Owner);
    Open(d, 5);
    QApplication::setActiveWindow(&d);
    QTest::keyClick(&d, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(d.TabControl1->currentIndex(), 0);
    QTest::keyClick(&d, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d.TabControl1->currentIndex(), 5);
}

TEST_F(EDPlayer2, TheGeneratorLaysACurveBetweenItsTwoValues) {
    TFormEDPlayerParameter d(&Owner);
    Open(d, 2);
    // Equal ends give a flat curve; the generator shows the curve's ends and starts at 3.
    TModalScript modal;
    modal.Then<TFormEDPlayerParamGen>([](TFormEDPlayerParamGen& g) {
        EXPECT_EQ(g.DialEdit1->Value(), 100);
        EXPECT_EQ(g.DialEdit2->Value(), 100);
        EXPECT_EQ(g.Slider1->Position(), 3);
        EXPECT_EQ(g.DialEdit2->MaxValue(), 999);
        g.DialEdit1->SetValue(50);
        g.DialEdit2->SetValue(50);
        return int(zev::mrOk);
    });
    modal.Then<TFormEDPlayerParamGen>([](TFormEDPlayerParamGen& g) {
        EXPECT_EQ(g.Slider1->Position(), 3); // not remembered
        g.DialEdit1->SetValue(10);
        g.DialEdit2->SetValue(990);
        g.Slider1->SetPosition(-2);
        return int(zev::mrOk);
    });
    modal.Then<TFormEDPlayerParamGen>([](TFormEDPlayerParamGen& g) {
        g.DialEdit1->SetValue(1);
        return int(zev::mrCancel);
    });
    Find<QAbstractButton>(d, "Button1")->click();
    for (int level = 1; level <= 99; ++level) ASSERT_EQ(d.Values.GetParam(2, level), 50) << level;
    Find<QAbstractButton>(d, "Button1")->click();
    const auto curve = zev::GenerateCurve(10, 990, -2);
    EXPECT_EQ(d.Values.GetParam(2, 1), 10);
    EXPECT_EQ(d.Values.GetParam(2, 99), 990);
    for (int level = 2; level <= 98; ++level) ASSERT_EQ(d.Values.GetParam(2, level), curve[size_t(level - 1)]);
    const TParamCurves generated = d.Values;
    Find<QAbstractButton>(d, "Button1")->click(); // cancelled: nothing changes
    EXPECT_TRUE(Same(d.Values, generated));
}

TEST_F(EDPlayer2, APresetFillsTheCurrentCurveOnly) {
    TFormEDPlayerParameter d(&Owner);
    Open(d, 1); // max MP: c = 10
    TScriptedRandom random({0, 0, 0, 0, 0});
    d.Random = &random;
    Find<QAbstractButton>(d, "Button5")->click(); // "劣等型" (2, 20)
    EXPECT_EQ(d.Values.GetParam(1, 1), 20);       // never below 20 on the MP tab
    EXPECT_EQ(d.Values.GetParam(1, 99), 200);
    EXPECT_EQ(d.Values.GetParam(0, 1), 100); // the HP curve untouched
    const auto curve = zev::GenerateCurve(20, 200, 2);
    EXPECT_EQ(d.Values.GetParam(1, 50), curve[49]);
}

TEST_F(EDPlayer2, OkKeepsTheWorkingCopyAndHelpOpensTopic46) {
    TFormEDPlayerParameter d(&Owner);
    Open(d, 0);
    d.hide();
    const int result = RunModally<TFormEDPlayerParameter>(d, [](TFormEDPlayerParameter& dialog) {
        dialog.DialEdit1->SetValue(7);
        dialog.DialEdit2->SetValue(777);
        Find<QAbstractButton>(dialog, "ButtonHelp")->click();
        return ClickOk(dialog);
    });
    EXPECT_EQ(result, zev::mrOk);
    EXPECT_EQ(d.Values.GetParam(0, 7), 777);
    EXPECT_EQ(Help.Topics(), std::vector<int>{46});
}

} // namespace
} // namespace zevtest
