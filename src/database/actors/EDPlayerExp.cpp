/*
 * Turns three numbers into an experience curve and shows it at once as a text list and a bar graph
 * of levels 1 to 99. A slider's movement goes into its dial edit, and the dial edit's change
 * stores the number, moves the slider to match and repaints both views. The painters read the
 * stored numbers, not the controls. The numbers change during editing and not on OK, so the code
 * that opens the dialog must check how it closed before taking them.
 */
#include "database/actors/EDPlayerExp.h"

#include "database/core/GrowthRules.h"

#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "controls/OpaquePaint.h"
#include "controls/Slider.h"
#include "platform/qt/Help.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTabBar>

namespace zev {

namespace {

constexpr int kHelpTopic = 17;
// Four columns of 25 lines hold levels 1 to 99, the last column ending a line short. With the
// 2-pixel top margin, 25 lines of 12 pixels take 302 of the list's 304 pixels.
constexpr int kLinesPerColumn = 25;
constexpr int kLinePitch = 12;
// Three pixels a level make 297 for 99 levels, the width the graph is built with, so the two have
// to change together.
constexpr int kGraphLevelWidth = 3;

} // namespace

TFormEDPlayerExp::TFormEDPlayerExp(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormEDPlayerExp;
    // clang-format off
    BuildForm<F>(*this, {"经验值成长曲线", 600, 452}, {
        // kind              name                                   caption                left top  w    h
        {TKind::TabBar,      Stored("TabControl1", &F::TabControl1), "累积经验值\n下一个等级",  8,   8, 384,  22, 0, &F::TabControl1Change},
        {TKind::PaintBox,    Stored("ExpList", &F::ExpList),         "",                      8,  30, 384, 304, 0, &F::ExpListPaint},
        {TKind::PaintBox,    Stored("ExpGraph", &F::ExpGraph),       "",                      8, 342, 297, 101, 0, &F::ExpGraphPaint},
        {TKind::GroupBox,    "GroupBox1",                            "基本值",              400,   8, 192,  74},
        {TKind::Slider,      Stored("Slider1", &F::Slider1),         "1..2000,100",           8,  20, 176,  24, 0, &F::Slider1Change, "GroupBox1"},
        {TKind::DialEdit,    Stored("DialEdit1", &F::DialEdit1),     "1..2000",               8,  46,  80,  20, 0, &F::DialEdit1Change, "GroupBox1"},
        {TKind::GroupBox,    "GroupBox2",                            "增加度",              400,  88, 192,  74},
        {TKind::Slider,      Stored("Slider2", &F::Slider2),         "1..2000,100",           8,  20, 176,  24, 0, &F::Slider2Change, "GroupBox2"},
        {TKind::DialEdit,    Stored("DialEdit2", &F::DialEdit2),     "1..2000",               8,  46,  80,  20, 0, &F::DialEdit2Change, "GroupBox2"},
        {TKind::GroupBox,    "GroupBox3",                            "修正值",              400, 168, 192,  74},
        {TKind::Slider,      Stored("Slider3", &F::Slider3),         "0..2000,100",           8,  20, 176,  24, 0, &F::Slider3Change, "GroupBox3"},
        {TKind::DialEdit,    Stored("DialEdit3", &F::DialEdit3),     "0..2000",               8,  46,  80,  20, 0, &F::DialEdit3Change, "GroupBox3"},
        {TKind::Button,      "ButtonOk",                             "确定(&O)",            400, 418,  60,  25, cfDefault | cfModalOk},
        {TKind::Button,      "ButtonCancel",                         "取消",                466, 418,  60,  25, cfCancel | cfModalCancel},
        {TKind::Button,      "ButtonHelp",                           "帮助(&H)",            532, 418,  60,  25, 0, &F::ButtonHelpClick},
    });
    // clang-format on
    // The list's numbers line up in a fixed-pitch font.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Set in pixels, not points, to stay in proportion to the pixel pitch of the lines at any
    // screen resolution.
    font.setPixelSize(10);
    ExpList->setFont(font);
}

// Loads the controls from the three fields, so the values a caller assigns before showing the
// dialog are the ones that appear.
void TFormEDPlayerExp::showEvent(QShowEvent* event) {
    {
        TUpdating updating(*this);
        const std::pair<TSlider*, TDialEdit*> pairs[] = {
            {Slider1, DialEdit1}, {Slider2, DialEdit2}, {Slider3, DialEdit3}};
        // Copied before a control is touched, and in the order of the pairs above: index i ties a
        // number to its slider and edit.
        const int32_t values[] = {ExpBase, ExpIncrease, ExpCorrection};
        for (int i = 0; i < 3; ++i) {
            pairs[i].first->SetPosition(values[i]);
            pairs[i].second->SetValue(values[i]);
        }
    }
    TFormNoxBase::showEvent(event);
}

// value is one of the dialog's own fields, passed by reference. It is stored before the repaints
// are requested because both painters compute from the fields.
void TFormEDPlayerExp::EditChanged(TDialEdit& edit, TSlider& slider, int32_t& value) {
    value = edit.Value();
    {
        // The slider's own handler writes its position back into the edit that is just being
        // changed, so the form is marked as updating around this move.
        TUpdating updating(*this);
        slider.SetPosition(value);
    }
    ExpList->update();
    ExpGraph->update();
}

void TFormEDPlayerExp::DialEdit1Change() { EditChanged(*DialEdit1, *Slider1, ExpBase); }
void TFormEDPlayerExp::DialEdit2Change() { EditChanged(*DialEdit2, *Slider2, ExpIncrease); }
void TFormEDPlayerExp::DialEdit3Change() { EditChanged(*DialEdit3, *Slider3, ExpCorrection); }
// The slider handlers set the edit alone and leave storing and repainting to the edit's handler: a
// slider moved to 450 reaches ExpBase by way of DialEdit1 and EditChanged.
void TFormEDPlayerExp::Slider1Change() { DialEdit1->SetValue(Slider1->Position()); }
void TFormEDPlayerExp::Slider2Change() { DialEdit2->SetValue(Slider2->Position()); }
void TFormEDPlayerExp::Slider3Change() { DialEdit3->SetValue(Slider3->Position()); }
// The graph shows totals on either tab, so the list alone is repainted.
void TFormEDPlayerExp::TabControl1Change() { ExpList->update(); }
void TFormEDPlayerExp::ButtonHelpClick() { ShowHelp(kHelpTopic); }

void TFormEDPlayerExp::ExpListPaint() {
    QPainter& canvas = *ExpList->Canvas();
    const int w = ExpList->width();
    canvas.fillRect(ExpList->rect(), Qt::black);
    const int tab = TabControl1->currentIndex();
    canvas.setPen(tab == 0 ? QColor(136, 255, 68) : QColor(204, 204, 255));
    const int columns[] = {2, w / 4 + 6, w / 2 + 6, (w / 4) * 3 + 6};
    for (int level = 1; level <= 99; ++level) {
        const int column = (level - 1) / kLinesPerColumn, line = (level - 1) % kLinesPerColumn;
        const QRect place(columns[column], 2 + line * kLinePitch, w / 4, kLinePitch);
        canvas.drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                        QString::fromLatin1(ExpListText(ExpBase, ExpIncrease, ExpCorrection, level, tab)));
    }
}

void TFormEDPlayerExp::ExpGraphPaint() {
    QPainter& canvas = *ExpGraph->Canvas();
    canvas.fillRect(ExpGraph->rect(), Qt::black);
    // The last pixel row, since a QRect made from two points includes both corners: a height of
    // 101 gives 100, and a bar whose top is 100 is still one pixel tall.
    const int h = ExpGraph->height() - 1;
    for (int level = 1; level <= 99; ++level) {
        const int32_t total = ExpForLevel(ExpBase, ExpIncrease, ExpCorrection, level);
        const int left = kGraphLevelWidth * (level - 1);
        // A total at the cap gets a full-height bar in a darker colour, which tells it from a high
        // total still below the cap.
        if (total == kExpCap) {
            canvas.fillRect(QRect(QPoint(left, 0), QPoint(left + kGraphLevelWidth - 2, h)), QColor(136, 0, 68));
            continue;
        }
        const int top = std::clamp(ExpBarTop(total, h), 0, h);
        // The bar is two pixels wide and leaves one black column before the next: level 2 covers
        // columns 3 and 4, and 5 stays black.
        canvas.fillRect(QRect(QPoint(left, top), QPoint(left + kGraphLevelWidth - 2, h)), QColor(255, 68, 136));
    }
}

} // namespace zev
