// The experience curve dialog: sliders and edits move together and store the three
// values, the graph marks capped totals at full height, OK hands the values back and
// Help opens its topic.
#include "database/DataBaseFixture.h"

#include "database/actors/EDPlayerExp.h"

#include "controls/DialEdits.h"
#include "controls/OpaquePaint.h"
#include "controls/Slider.h"

#include <QAbstractButton>

namespace zevtest {
namespace {

using zev::TFormEDPlayerExp;

class EDPlayerExp : public TDataBaseFixture {};

TEST_F(EDPlayerExp, SlidersAndEditsMoveTogether) {
    TFormEDPlayerExp dialog(&Owner);
    dialog.ExpBase = 100;
    dialog.ExpIncrease = 50;
    dialog.ExpCorrection = 10;
    dialog.show();
    EXPECT_EQ(dialog.Slider1->Position(), 100);
    EXPECT_EQ(dialog.DialEdit3->Value(), 10);
    dialog.DialEdit1->SetValue(700);
    EXPECT_EQ(dialog.Slider1->Position(), 700);
    EXPECT_EQ(dialog.ExpBase, 700);
    dialog.Slider2->SetPosition(1500);
    EXPECT_EQ(dialog.DialEdit2->Value(), 1500);
    EXPECT_EQ(dialog.ExpIncrease, 1500);
    dialog.DialEdit3->SetValue(2500); // kept within 0..2000
    EXPECT_EQ(dialog.ExpCorrection, 2000);
    EXPECT_EQ(dialog.Slider3->Position(), 2000);
}

TEST_F(EDPlayerExp, TheGraphDrawsACappedLevelDarkAtFullHeight) {
    TFormEDPlayerExp dialog(&Owner);
    dialog.ExpBase = dialog.ExpIncrease = dialog.ExpCorrection = 2000;
    dialog.show();
    const QImage graph = dialog.ExpGraph->grab().toImage();
    const int h = dialog.ExpGraph->height() - 1;
    EXPECT_EQ(graph.pixelColor(3 * 98, 0), QColor(136, 0, 68)); // level 99: capped
    EXPECT_EQ(graph.pixelColor(3 * 98 + 1, h - 1), QColor(136, 0, 68));
    EXPECT_EQ(graph.pixelColor(3 * 97, 0), QColor(Qt::black)); // level 98 below the cap
    EXPECT_EQ(graph.pixelColor(3 * 97, h - 1), QColor(255, 68, 136));
    EXPECT_EQ(graph.pixelColor(3 * 97 + 2, h - 1), QColor(Qt::black)); // the gap between bars
}

TEST_F(EDPlayerExp, OkHandsTheValuesBackAndHelpOpensItsTopic) {
    TFormEDPlayerExp dialog(&Owner);
    dialog.ExpBase = 120;
    const int result = RunModally<TFormEDPlayerExp>(dialog, [](TFormEDPlayerExp& d) {
        EXPECT_EQ(d.DialEdit1->Value(), 120);
        d.Slider2->SetPosition(900);
        Find<QAbstractButton>(d, "ButtonHelp")->click();
        return ClickOk(d);
    });
    EXPECT_EQ(result, zev::mrOk);
    EXPECT_EQ(dialog.ExpBase, 120);
    EXPECT_EQ(dialog.ExpIncrease, 900);
    EXPECT_EQ(dialog.ExpCorrection, 0);
    EXPECT_EQ(Help.Topics(), std::vector<int>{17});
}

} // namespace
} // namespace zevtest
