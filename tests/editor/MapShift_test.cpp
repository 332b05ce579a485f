// The shift dialog through its modal run: the distance limit follows the direction,
// OK gives the signed shift, and the last direction and distance come back.
#include "editor/MapShift.h"

#include "ZEV_RT/ND_Map.h"
#include "controls/DialEdits.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Runs the dialog on a 30 x 20 map: chooses the direction and distance, checks
// the limit, then confirms.
QPoint RunShift(int direction, int distance, int expectedMaximum) {
    zevtest::TModalScript script;
    TFormMapShift form;
    form.MapWidth = 30;
    form.MapHeight = 20;
    script.Then<TFormMapShift>([&](TFormMapShift& f) {
        f.RadioButtons[direction]->click();
        EXPECT_EQ(f.DialEdit1->MaxValue(), expectedMaximum);
        f.DialEdit1->SetValue(distance);
        zevtest::Find<QPushButton>(f, "ButtonOk")->click();
        return f.result();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    return {form.DX, form.DY};
}

} // namespace

TEST(MapShift, RulesTable) {
    struct TCase {
        TShiftDirection Direction;
        int Maximum;
        QPoint Offset; // for a distance of 7
    };
    const TCase cases[] = {
        {TShiftDirection::Up, 20, {0, -7}},
        {TShiftDirection::Left, 30, {-7, 0}},
        {TShiftDirection::Right, 30, {7, 0}},
        {TShiftDirection::Down, 20, {0, 7}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ShiftMaximum(c.Direction, 30, 20), c.Maximum) << int(c.Direction);
        EXPECT_EQ(ShiftOffset(c.Direction, 7), c.Offset) << int(c.Direction);
    }
}

TEST(MapShift, DialogLimitsAndSignsOnA30By20Map) {
    EXPECT_EQ(RunShift(0, 5, 20), QPoint(0, -5));
    EXPECT_EQ(RunShift(3, 20, 20), QPoint(0, 20));
    EXPECT_EQ(RunShift(2, 30, 30), QPoint(30, 0));
    EXPECT_EQ(RunShift(3, 25, 20), QPoint(0, 20)); // beyond the limit: the height

    // Left by the whole width leaves the map as it was.
    const QPoint shift = RunShift(1, 30, 30);
    EXPECT_EQ(shift, QPoint(-30, 0));
    TNoxMap map;
    map.SetWidth(30);
    map.SetHeight(20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) map.Lower.SetTile(x, y, 5000 + x + 30 * y);
    const std::vector<int16_t> before = map.Lower.Tiles;
    map.Shift(shift.x(), shift.y());
    EXPECT_EQ(map.Lower.Tiles, before);
}

TEST(MapShift, TheLastDirectionAndDistanceComeBack) {
    RunShift(2, 12, 30);
    zevtest::TModalScript script;
    TFormMapShift form;
    form.MapWidth = 30;
    form.MapHeight = 20;
    script.Then<TFormMapShift>([](TFormMapShift& f) {
        EXPECT_TRUE(f.RadioButtons[2]->isChecked());
        EXPECT_EQ(f.DialEdit1->MaxValue(), 30);
        EXPECT_EQ(f.DialEdit1->GetValue(), 12);
        zevtest::Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(form.DX, 0);
    EXPECT_EQ(form.DY, 0);

    // A cancelled run is not remembered; "上" switches the limit back to the height.
    zevtest::TModalScript again;
    TFormMapShift second;
    second.MapWidth = 30;
    second.MapHeight = 20;
    again.Then<TFormMapShift>([](TFormMapShift& f) {
        EXPECT_TRUE(f.RadioButtons[2]->isChecked());
        EXPECT_EQ(f.DialEdit1->GetValue(), 12);
        f.RadioButtons[0]->click();
        EXPECT_EQ(f.DialEdit1->MaxValue(), 20);
        return int(mrCancel);
    });
    second.ShowModal();
}
