// The further display properties of a picture: the tone rows (a slider of tens paired
// with a dial edit), the sample of colour bars, the effect boxes and their rows, and
// fields that change only when the user moves their row.
#include "events/commands/EvPictureEx.h"

#include "controls/DialEdits.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <initializer_list>
#include <ostream>

using namespace zev;
using zevtest::ClickCancel;
using zevtest::ClickOk;
using zevtest::RunModally;

namespace {

// The seven values the dialog edits, held as one comparable record. The defaulted == covers them
// all, so a case that moves one field also fails if another one shifts. The case tables fill it by
// position, so reordering the members would silently change what each brace list means.
struct TFields {
    int32_t Red, Green, Blue, Saturation, Effect, Speed, Strength;
    friend bool operator==(const TFields&, const TFields&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TFields& f) {
        return out << f.Red << "," << f.Green << "," << f.Blue << "," << f.Saturation << " effect " << f.Effect << " "
                   << f.Speed << "/" << f.Strength;
    }
};

// Writes straight into the form's fields, so it belongs before RunModally, while the dialog has
// yet to open.
void Put(TFormEvPictureEx& form, const TFields& f) {
    form.Red = f.Red, form.Green = f.Green, form.Blue = f.Blue, form.Saturation = f.Saturation;
    form.Effect = f.Effect, form.RotationSpeed = f.Speed, form.WaveStrength = f.Strength;
}

// Lists the fields in the order TFields declares them. All are int32_t, so two swapped here would
// still compile.
TFields Taken(const TFormEvPictureEx& form) {
    return {form.Red, form.Green, form.Blue, form.Saturation, form.Effect, form.RotationSpeed, form.WaveStrength};
}

// The sample a colour bar toned so draws.
TCindralBoard Expected(int r, int g, int b, int s) {
    TColorBar bar;
    bar.SetTone(r, g, b, s);
    TCindralBoard board;
    // The board needs exactly the bars' size, because SameBoard takes a difference in size as a
    // mismatch before it looks at a pixel.
    board.SetSize(TColorBar::BarCount * TColorBar::BarWidth, TColorBar::BarHeight);
    bar.DrawTo(board.Surface());
    return board;
}

bool SameBoard(const TCindralBoard& a, const TCindralBoard& b) {
    // Comparing the sizes first keeps the loops from reading past the rows or columns of a smaller
    // second board.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.ScanLine(y)[x] != b.ScanLine(y)[x]) return false;
    return true;
}

TEST(EvPictureEx, TheLayoutTakesTheCaptionsAndLimits) {
    TFormEvPictureEx form;
    EXPECT_EQ(form.windowTitle().toStdString(), "其它的显示属性");
    EXPECT_EQ(form.ScrollFrame1->size(), QSize(360, 16));
    // Rows 0 to 3 are the tones. Twenty slider steps of ten give 200, so the slider and its edit
    // reach their ends together.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(form.Sliders[row]->Max(), 20) << row;
        EXPECT_EQ(form.DialEdits[row]->MaxValue(), 200) << row;
        EXPECT_EQ(form.DialEdits[row]->Increment(), 10) << row;
    }
    // Rows 4 and 5, speed and strength, run one to one: slider and edit share the limit 9.
    for (int row = 4; row < 6; ++row) {
        EXPECT_EQ(form.Sliders[row]->Min(), 1) << row;
        EXPECT_EQ(form.Sliders[row]->Max(), 9) << row;
        EXPECT_EQ(form.DialEdits[row]->MaxValue(), 9) << row;
    }
    EXPECT_EQ(form.CheckBox1->text().toStdString(), "旋转");
    EXPECT_EQ(form.CheckBox2->text().toStdString(), "波浪");
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("ButtonHelp")), nullptr);
}

TEST(EvPictureEx, ValuesShowWithinTheirRowsAndOnlyAMovedRowChanges) {
    struct TCase {
        const char* What;
        TFields In;
        std::function<void(TFormEvPictureEx&)> Act;
        int Row;           // the row whose slider and dial edit are checked
        int Position;      // its slider
        const char* Shows; // its dial edit
        TFields Out;
    };
    // Effect 0 with both effect rows at 5: the starting point for cases that touch nothing but a
    // tone.
    const TFields plain{100, 100, 100, 100, 0, 5, 5};
    // For cases where the user moves nothing: confirming alone must write no clamped value back.
    const auto none = [](TFormEvPictureEx&) {};
    // Typing 87 puts the slider at 87 div 10 = 8, yet the edit and the field keep 87: the slider's
    // move must not come back as 80. Damaged values separate what is shown from what is kept: a
    // speed of 77 shows as 9 and is still 77 after OK. The last case moves row 0 but checks row 3,
    // whose 999 shows as 200 and stays 999.
    const TCase cases[] = {
        {"a tone slider moves its edit ten a step",
         plain,
         [](TFormEvPictureEx& f) { f.Sliders[1]->SetPosition(13); },
         1,
         13,
         "130",
         {100, 130, 100, 100, 0, 5, 5}},
        {"a typed tone moves its slider to the value div 10",
         plain,
         [](TFormEvPictureEx& f) { f.DialEdits[2]->setText(QStringLiteral("87")); },
         2,
         8,
         "87",
         {100, 100, 87, 100, 0, 5, 5}},
        {"a slider of 7 sets the edit to 70",
         plain,
         [](TFormEvPictureEx& f) { f.Sliders[0]->SetPosition(7); },
         0,
         7,
         "70",
         {70, 100, 100, 100, 0, 5, 5}},
        {"the speed row follows one to one",
         {100, 100, 100, 100, 1, 5, 5},
         [](TFormEvPictureEx& f) { f.Sliders[4]->SetPosition(8); },
         4,
         8,
         "8",
         {100, 100, 100, 100, 1, 8, 5}},
        {"damaged tones show clamped and stay",
         {INT32_MAX, -40, 100, 250, 0, 5, 5},
         none,
         0,
         20,
         "200",
         {INT32_MAX, -40, 100, 250, 0, 5, 5}},
        {"a damaged speed shows clamped and stays",
         {100, 100, 100, 100, 1, 77, 0},
         none,
         4,
         9,
         "9",
         {100, 100, 100, 100, 1, 77, 0}},
        {"moving one row leaves another's damaged value",
         {100, 100, 100, 999, 0, 5, 5},
         [](TFormEvPictureEx& f) { f.Sliders[0]->SetPosition(2); },
         3,
         20,
         "200",
         {20, 100, 100, 999, 0, 5, 5}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TFormEvPictureEx form;
        Put(form, c.In);
        // The act and the widget checks run while the dialog is open. The fields are compared
        // after it has closed with OK, so a write made on closing would be caught too.
        EXPECT_EQ(RunModally<TFormEvPictureEx>(form,
                                               [&](TFormEvPictureEx& f) {
                                                   c.Act(f);
                                                   EXPECT_EQ(f.Sliders[c.Row]->Position(), c.Position);
                                                   EXPECT_EQ(f.DialEdits[c.Row]->text().toStdString(), c.Shows);
                                                   return ClickOk(f);
                                               }),
                  mrOk);
        EXPECT_EQ(Taken(form), c.Out);
    }
}

TEST(EvPictureEx, TheEffectBoxesTickOneAndEnableItsRowPlainly) {
    struct TCase {
        const char* What;
        int32_t Effect;
        // Pointers to members let the table name a box before any form exists; each case applies
        // them to its own form.
        std::vector<QCheckBox * TFormEvPictureEx::*> Clicks;
        int32_t After;
        bool Rotation, Wave; // ticked
    };
    using F = TFormEvPictureEx;
    // Effect 1 is the rotation and 2 the wave. Ticking the second box unticks the first, and
    // unticking the ticked one returns to 0. A damaged 7 survives until a box is clicked.
    const TCase cases[] = {
        {"none", 0, {}, 0, false, false},
        {"rotation ticked", 0, {&F::CheckBox1}, 1, true, false},
        {"rotation, then wave: only the wave", 0, {&F::CheckBox1, &F::CheckBox2}, 2, false, true},
        {"the wave unticked", 2, {&F::CheckBox2}, 0, false, false},
        {"a damaged effect ticks neither", 7, {}, 7, false, false},
        {"a damaged effect, then rotation", 7, {&F::CheckBox1}, 1, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TFormEvPictureEx form;
        // Speed 3 and strength 6 differ, so rows wired the wrong way round would show.
        Put(form, {100, 100, 100, 100, c.Effect, 3, 6});
        RunModally<TFormEvPictureEx>(form, [&](TFormEvPictureEx& f) {
            for (auto box : c.Clicks) (f.*box)->click();
            // Read before OK: the click itself changes the field.
            EXPECT_EQ(f.Effect, c.After);
            EXPECT_EQ(f.CheckBox1->isChecked(), c.Rotation);
            EXPECT_EQ(f.CheckBox2->isChecked(), c.Wave);
            // The slider, the edit and the caption follow the effect together. With effect 0 or 7
            // both rows are disabled.
            for (QWidget* w : std::initializer_list<QWidget*>{f.Sliders[4], f.DialEdits[4], f.Label12})
                EXPECT_EQ(w->isEnabled(), c.After == 1);
            for (QWidget* w : std::initializer_list<QWidget*>{f.Sliders[5], f.DialEdits[5], f.Label13})
                EXPECT_EQ(w->isEnabled(), c.After == 2);
            // Disabled rows keep showing their values.
            EXPECT_EQ(f.DialEdits[4]->text().toStdString(), "3");
            EXPECT_EQ(f.DialEdits[5]->text().toStdString(), "6");
            EXPECT_EQ(f.Sliders[5]->Position(), 6);
            return ClickOk(f);
        });
        EXPECT_EQ(form.Effect, c.After);
    }
}

TEST(EvPictureEx, TheSampleIsTheColourBarToldTheShownTone) {
    TFormEvPictureEx form;
    Put(form, {INT32_MAX, 100, 100, 100, 0, 5, 5});
    RunModally<TFormEvPictureEx>(form, [](TFormEvPictureEx& f) {
        // A damaged tone paints as its limit.
        EXPECT_TRUE(SameBoard(f.Sample(), Expected(200, 100, 100, 100)));
        // Typing into the edit and, below, moving a slider must both repaint the sample.
        f.DialEdits[0]->setText(QStringLiteral("50"));
        EXPECT_TRUE(SameBoard(f.Sample(), Expected(50, 100, 100, 100)));
        f.Sliders[3]->SetPosition(0);
        EXPECT_TRUE(SameBoard(f.Sample(), Expected(50, 100, 100, 0)));
        // Proves that the saturation matters to the picture; without it, a bar that ignored the
        // fourth tone would pass the check above.
        EXPECT_FALSE(SameBoard(f.Sample(), Expected(50, 100, 100, 100)));
        // The frame shows the sample from its corner.
        const QImage shown = f.ScrollFrame1->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB16);
        // The board's pixel is wrapped in a 1 by 1 RGB16 image so that both sides go through the
        // same widening to 32 bits. Equal positions in the viewport and the board mean the sample
        // is drawn unshifted.
        EXPECT_EQ(shown.pixel(22, 8),
                  QImage(reinterpret_cast<const uchar*>(f.Sample().ScanLine(8) + 22), 1, 1, QImage::Format_RGB16)
                      .pixel(0, 0));
        return ClickCancel(f);
    });
}

} // namespace
