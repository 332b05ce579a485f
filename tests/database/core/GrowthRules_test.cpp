// The growth rules: experience totals and list lines, the curve graph's mouse drawing,
// generated curves and the presets' draws.
#include "database/core/GrowthRules.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace zev;

// The total is the sum of Base + Correction + k * Increase for k from 1 to Level - 1. With 100, 50
// and 10, level 2 needs 160 and level 3 needs 160 + 210 = 370. Levels 0 and 1 have nothing to add
// and give 0. The sum is cut at kExpCap, but a negative one is kept.
TEST(GrowthRules, ExpForLevel) {
    struct TCase {
        int Base, Increase, Correction, Level, Expected;
    };
    const TCase cases[] = {
        {100, 50, 10, 1, 0},
        {100, 50, 10, 2, 160},
        {100, 50, 10, 3, 370},
        {300, 300, 0, 0, 0},
        {300, 300, 0, 2, 600},
        {300, 300, 0, 3, 1500},
        {2000, 2000, 2000, 98, 9894000},
        {2000, 2000, 2000, 99, kExpCap},
        {1, 1, 0, 99, 4949},
        // Damaged values stay in floating point and never wrap.
        {65535, 65535, 65535, 99, kExpCap},
        {-2000, 0, 0, 3, -4000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpForLevel(c.Base, c.Increase, c.Correction, c.Level), c.Expected)
            << c.Base << "," << c.Increase << "," << c.Correction << " L" << c.Level;
}

// The last argument selects the total (0) or the step to the next level (1). A step is dashed as
// soon as the level it leads to is capped: with 2000, 2000 and 1500 the total for level 98 is
// still a number, but its step leads to the capped level 99. For level 97 the step is 3500 + 97 *
// 2000 = 197500.
TEST(GrowthRules, ExpListTextDashesCappedValues) {
    EXPECT_EQ(ExpListText(100, 50, 10, 2, 0), "L 2 :     160");
    EXPECT_EQ(ExpListText(100, 50, 10, 2, 1), "L 2 :     210");  // 370 - 160
    EXPECT_EQ(ExpListText(100, 50, 10, 99, 1), "L99 : -------"); // always on the next-level tab
    EXPECT_EQ(ExpListText(2000, 2000, 1500, 99, 0), "L99 : -------");
    EXPECT_NE(ExpListText(2000, 2000, 1500, 98, 0), "L98 : -------");
    EXPECT_EQ(ExpListText(2000, 2000, 1500, 98, 1), "L98 : -------");
    EXPECT_EQ(ExpListText(2000, 2000, 1500, 97, 1), "L97 :  197500");
}

// An experience bar is scaled against kExpCap and the given height. A curve bar's top is 54 -
// value div scale: 1200 div 120 is 10 and gives 44, 119 div 120 is 0 and gives 54.
TEST(GrowthRules, BarTops) {
    EXPECT_EQ(ExpBarTop(0, 100), 100);
    EXPECT_EQ(ExpBarTop(kExpCap, 100), 0);
    EXPECT_EQ(ExpBarTop(5000000, 101), 50); // Trunc(50.5)
    EXPECT_EQ(CurveBarTop(1200, 120), 44);
    EXPECT_EQ(CurveBarTop(119, 120), 54);
    EXPECT_EQ(CurveBarTop(999, 12), -29); // the board clips it
}

TEST(GrowthRules, ParameterTable) {
    EXPECT_EQ(CurveParam(0).Max, 9999);
    EXPECT_EQ(CurveParam(0).GraphScale, 40);
    EXPECT_EQ(CurveParam(1).Min, 0);
    for (int p = 2; p < 6; ++p) EXPECT_EQ(CurveParam(p).Min, 1) << p;
}

TEST(GrowthRules, MouseLevelAndValue) {
    struct TCase {
        int X, Level;
    };
    // A level is 5 pixels wide and the result is (X + 5) div 5, rounded towards zero. That is why
    // -6 still gives level 0 while -10 gives -1.
    for (const TCase c : {TCase{0, 1}, {4, 1}, {5, 2}, {494, 99}, {-3, 0}, {-6, 0}, {-10, -1}})
        EXPECT_EQ(CurveLevelAt(c.X), c.Level) << c.X;
    // The value is (250 - Y) * scale. It is not limited here, so -1 gives 251 * 40 = 10040;
    // DrawCurveSegment does the limiting when it stores values.
    EXPECT_EQ(CurveValueAt(225, 4), 100);
    EXPECT_EQ(CurveValueAt(250, 40), 0);
    EXPECT_EQ(CurveValueAt(-1, 40), 10040);
}

// Both ends are included; a range that runs backwards gives an empty list.
std::vector<int> Levels(const TParamCurves& values, int param, int from, int to) {
    std::vector<int> out;
    for (int level = from; level <= to; ++level) out.push_back(values.GetParam(param, level));
    return out;
}

TEST(GrowthRules, DrawCurveSegmentFillsTheLineBetweenSamples) {
    const std::vector<int> line{100, 200, 300, 400, 500};
    for (const bool leftward : {false, true}) {
        SCOPED_TRACE(leftward);
        TParamCurves values;
        values.Reset();
        // A new stroke for each direction, so its first sample has no earlier point to be joined
        // to.
        TCurveStroke stroke;
        const int attack = TParamCurves::paramAttack;
        const int first = leftward ? 14 : 10, second = leftward ? 10 : 14;
        // At scale 4, Y 225 is 100 and Y 125 is 500. Level 10 gets 100 and level 14 gets 500 in
        // either direction, so both strokes must leave the same line.
        const int firstY = leftward ? 125 : 225, secondY = leftward ? 225 : 125;
        DrawCurveSegment(values, attack, stroke, first, CurveValueAt(firstY, 4));
        DrawCurveSegment(values, attack, stroke, second, CurveValueAt(secondY, 4));
        EXPECT_EQ(Levels(values, attack, 10, 14), line);
        EXPECT_EQ(values.GetParam(attack, 9), 1);
        EXPECT_EQ(values.GetParam(attack, 15), 1);
        // The stroke remembers the newest sample, not the highest level, because the next segment
        // starts there.
        EXPECT_EQ(stroke.LastLevel, second);
    }
}

TEST(GrowthRules, DrawCurveSegmentKeepsLevelsAndValuesInRange) {
    TParamCurves values;
    values.Reset();
    // Copied before any drawing, so that a level outside a stroke can be compared with its
    // untouched value.
    const TParamCurves before = values;
    TCurveStroke stroke;
    // Above the graph on HP: the maximum, not 10040.
    DrawCurveSegment(values, TParamCurves::paramMaxHp, stroke, 3, CurveValueAt(-1, 40));
    EXPECT_EQ(values.GetParam(0, 3), 9999);
    // Left of the graph: the line runs from the last sample (10040) towards level 0 and
    // value 0, but level 0 itself is never written.
    DrawCurveSegment(values, TParamCurves::paramMaxHp, stroke, CurveLevelAt(-6), 0);
    // The stroke keeps the unlimited 10040, and only stored values are cut. A third of it is 3346
    // and two thirds are 6693; starting from the stored 9999 would give 3333 and 6666.
    EXPECT_EQ(Levels(values, TParamCurves::paramMaxHp, 1, 3), (std::vector<int>{3346, 6693, 9999}));
    EXPECT_EQ(stroke.LastLevel, 0);
    // Below the graph on MP stores 0; on HP the minimum 1.
    stroke = {};
    // Y 300 lies below the zero line at 250 and gives -50 * 4 = -200, which is raised to the
    // minimum of MP.
    DrawCurveSegment(values, TParamCurves::paramMaxMp, stroke, 50, CurveValueAt(300, 4));
    EXPECT_EQ(values.GetParam(1, 50), 0);
    // Beyond level 99 only the levels up to 99 are written.
    stroke = {};
    DrawCurveSegment(values, TParamCurves::paramSpirit, stroke, 97, 400);
    // From 400 at level 97 to 800 at level 101 the line rises by 100 a level, so 98 and 99 get 500
    // and 600 although the end point itself is outside.
    DrawCurveSegment(values, TParamCurves::paramSpirit, stroke, 101, 800);
    EXPECT_EQ(Levels(values, TParamCurves::paramSpirit, 97, 99), (std::vector<int>{400, 500, 600}));
    EXPECT_EQ(values.GetParam(TParamCurves::paramSpirit, 96), before.GetParam(TParamCurves::paramSpirit, 96));
}

// Entry i of a curve belongs to level i + 1. Both ends must be exact, and the levels between may
// repeat a value but not turn back.
TEST(GrowthRules, GenerateCurve) {
    const auto flat = GenerateCurve(300, 300, 3);
    for (int v : flat) EXPECT_EQ(v, 300);

    const auto rising = GenerateCurve(10, 990, 3);
    EXPECT_EQ(rising.front(), 10);
    EXPECT_EQ(rising.back(), 990);
    for (size_t i = 1; i < rising.size(); ++i) EXPECT_LE(rising[i - 1], rising[i]) << "level " << i + 1;

    // The topmost pixel of a column is its smallest value: a falling curve also keeps
    // its ends and never rises.
    const auto falling = GenerateCurve(9999, 1, 0);
    EXPECT_EQ(falling.front(), 9999);
    EXPECT_EQ(falling.back(), 1);
    for (size_t i = 1; i < falling.size(); ++i) EXPECT_GE(falling[i - 1], falling[i]) << "level " << i + 1;

    // Index 19 is level 20. A smaller growth value rises earlier, so -2 must already be ahead of 8
    // there.
    EXPECT_GT(GenerateCurve(10, 990, -2)[19], GenerateCurve(10, 990, 8)[19]);
}

// Answers the scripted draws and notes each range asked for.
class TScriptedRandom : public TRandomSource {
public:
    explicit TScriptedRandom(std::deque<int> answers) : FAnswers(std::move(answers)) {}
    // The range is noted before an answer is chosen. Answers must lie in 0..n - 1, so -1 in the
    // script becomes n - 1, and an exhausted script answers 0.
    int Next(int n) override {
        Asked.push_back(n);
        int v = FAnswers.empty() ? 0 : FAnswers.front();
        if (!FAnswers.empty()) FAnswers.pop_front();
        return v < 0 ? n - 1 : v; // -1 stands for the largest answer
    }
    std::vector<int> Asked;

private:
    std::deque<int> FAnswers;
};

// The order of the draws matters because the first one changes the range of the second: 100 after
// a 0, 101 after a 1. For parameter 0 and preset 0 the largest draws give level 99 the value 8000
// + 19 * 100 + 99 = 9999, and the growth 2 + 2 = 4.
TEST(GrowthRules, PresetsDrawInOrderAndStayInRange) {
    struct TCase {
        int Param, Preset;
        bool Largest;
        std::vector<int> Asked;
        TCurvePreset Expected;
    };
    const TCase cases[] = {
        {0, 0, false, {2, 100, 20, 100, 3}, {500, 8000, 2}}, {0, 0, true, {2, 101, 20, 100, 3}, {600, 9999, 4}},
        {1, 3, false, {2, 10, 20, 10, 3}, {20, 200, 2}},     {1, 3, true, {2, 11, 20, 10, 3}, {30, 399, 4}},
        {2, 0, true, {2, 11, 20, 10, 3}, {65, 999, 4}},      {3, 1, false, {2, 10, 20, 10, 3}, {45, 600, 2}},
        {5, 2, false, {2, 10, 20, 10, 3}, {30, 400, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "param " << c.Param << " preset " << c.Preset << " largest " << c.Largest);
        // One answer for each of the five draws, all lowest or all highest, so the cases reach the
        // ends of what a preset can give.
        TScriptedRandom random(c.Largest ? std::deque<int>{-1, -1, -1, -1, -1} : std::deque<int>{0, 0, 0, 0, 0});
        const auto& q = kCurvePresets[static_cast<size_t>(c.Preset)];
        const TCurvePreset got = CurvePreset(c.Param, q.P, q.Q, random);
        EXPECT_EQ(random.Asked, c.Asked);
        EXPECT_EQ(got.Level1, c.Expected.Level1);
        EXPECT_EQ(got.Level99, c.Expected.Level99);
        EXPECT_EQ(got.Growth, c.Expected.Growth);
        EXPECT_GE(got.Level1, CurveParam(c.Param).Min);
        EXPECT_LE(got.Level99, CurveParam(c.Param).Max);
    }
}

} // namespace
