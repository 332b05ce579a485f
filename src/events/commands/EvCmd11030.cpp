// Screen tint: four tone rows of a slider paired with a dial edit (the slider in
// steps of ten per cent), the time and the shared wait option, and a sample of the
// tone drawn by the colour bar.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "LastUsed.h"

#include "ZEV_RT/ColorBar.h"
#include "controls/ScrollFrame.h"

#include <QImage>
#include <QPainter>

namespace zev {

namespace {

using namespace bind;

// The order matches the rows of kValues, and the first four are also parameters 0 to 3 of the
// line.
enum { Red, Green, Blue, Saturation, Time, Wait, ValueCount };

} // namespace

// Declared before the control table because the tone rows take the address of UpdatePreview; the
// constructor follows the table, which it searches for ScrollFrame1.
class TFormEvCmd11030 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11030(QWidget* owner);

    TScrollFrame* ScrollFrame1 = nullptr;

    // The tone of the four values onto the sample, then the frame repainted.
    void UpdatePreview() {
        // Runs both as the handler of each slider and dial edit and from AfterUpdate, so the
        // sample follows single edits as well as full refreshes.
        FBar.SetTone(Values[Red], Values[Green], Values[Blue], Values[Saturation]);
        // The format has 16 bits a pixel, which is what makes the uint16_t view of its bits valid.
        // The row pitch is passed in bytes from bytesPerLine, because QImage may pad its rows.
        FSample = QImage(TColorBar::BoardWidth, TColorBar::BoardHeight, QImage::Format_RGB16);
        FBar.DrawTo({reinterpret_cast<uint16_t*>(FSample.bits()), ptrdiff_t(FSample.bytesPerLine()), FSample.width(),
                     FSample.height()});
        // This only schedules a paint; the finished sample is drawn later by ScrollFrame1Paint.
        ScrollFrame1->viewport()->update();
    }

protected:
    void AfterUpdate() override { UpdatePreview(); }

private:
    // There may be no canvas, and the sample is null until UpdatePreview has run once; in either
    // case nothing is drawn.
    void ScrollFrame1Paint() {
        if (QPainter* canvas = ScrollFrame1->Canvas(); canvas && !FSample.isNull()) canvas->drawImage(0, 0, FSample);
    }

    TColorBar FBar;
    QImage FSample;
};

namespace {

// The tones start at 100, the middle of the 0 to 200 range. Wait has a start of 1 but is tied to
// LastWaitOption, which it shares with other commands.
constexpr TEvValue kValues[] = {
    {.Start = 100},
    {.Start = 100},
    {.Start = 100},
    {.Start = 100},                          // Red, Green, Blue, Saturation
    {.Start = 10},                           // Time
    {.Start = 1, .Shared = &LastWaitOption}, // Wait
};
static_assert(std::size(kValues) == ValueCount);

// One tone row: caption, slider (ten per cent a step), dial edit clamping what it shows, "%".
constexpr std::array<TEvControl, 4> ToneRow(const char* label, const char* caption, const char* slider,
                                            const char* dial, const char* percent, int8_t value, int top) {
    // The slider and the dial edit bind the same value. The slider has positions 0 to 20 and a tag
    // of 10, so position 7 stands for 70, while the dial edit can hold values between the steps,
    // such as 75.
    return {{
        {TKind::Label, label, caption, {10, top + 4, 52, 14}, "GroupBox1"},
        {TKind::Slider,
         slider,
         "0..20,1",
         {64, top, 200, 22},
         "GroupBox1",
         {.Bind = Slider, .Value = value, .Tag = 10, .Handler = &Call<&TFormEvCmd11030::UpdatePreview>}},
        {TKind::DialEdit,
         dial,
         "0..200,10",
         {272, top + 1, 64, 20},
         "GroupBox1",
         {.Bind = Dial, .Value = value, .Flags = efClampShown, .Handler = &Call<&TFormEvCmd11030::UpdatePreview>}},
        {TKind::Label, percent, "%", {340, top + 4, 14, 14}, "GroupBox1"},
    }};
}

// clang-format off
constexpr auto kControls = Concat(
    TabFrame(425, 281),
    std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBox1", "色调", {8, 4, 393, 172}, "TabControl1"},
        {TKind::Label, "Label7", "0%", {66, 14, 30, 14}, "GroupBox1"},
        {TKind::Label, "Label8", "100%", {152, 14, 36, 14}, "GroupBox1"},
        {TKind::Label, "Label9", "200%", {238, 14, 36, 14}, "GroupBox1"},
    }),
    ToneRow("Label10", "红色(R)", "Slider1", "DialEdit1", "Label1", Red, 30),
    ToneRow("Label11", "绿色(G)", "Slider2", "DialEdit2", "Label3", Green, 52),
    ToneRow("Label12", "蓝色(B)", "Slider3", "DialEdit3", "Label4", Blue, 74),
    ToneRow("Label13", "彩度(S)", "Slider4", "DialEdit4", "Label5", Saturation, 96),
    std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBox2", "预览", {8, 122, 377, 44}, "GroupBox1"},
        {TKind::ScrollFrame, "ScrollFrame1", "", {6, 17, 364, 20}, "GroupBox2"}, // a client of 360 x 16
        {TKind::GroupBox, "GroupBox3", "设定所需时间", {8, 180, 240, 46}, "TabControl1"},
        {TKind::DialEdit, "DialEdit5", "0..1000", {12, 18, 80, 20}, "GroupBox3", {.Bind = Dial, .Value = Time}},
        {TKind::Label, "Label2", "×0.1 秒", {98, 21, 60, 14}, "GroupBox3"},
        {TKind::GroupBox, "GroupBox4", "选项", {254, 180, 147, 46}, "TabControl1"},
        {TKind::CheckBox, "CheckBox1", "等待设定结束", {12, 20, 128, 18}, "GroupBox4", {.Bind = Check, .Value = Wait}},
    }));
// clang-format on

constexpr TEvParam kReading[] = {{0, Red}, {1, Green}, {2, Blue}, {3, Saturation}, {4, Time}, {5, Wait, {}, LowByte}};
// Differs from kReading only at p5: Wait is read through LowByte and written through Bool, so a
// stored 2 left alone is written as 1.
constexpr TEvParam kWriting[] = {{0, Red}, {1, Green}, {2, Blue}, {3, Saturation}, {4, Time}, {5, Wait, {}, Bool}};

// The size repeats the one given to TabFrame in kControls; change both together.
constexpr TEvCmdDecl kDecl{11030, {"设定画面色调", 425, 281, "确定(&O)"}, kValues, kControls, kReading, kWriting};

} // namespace

// The pointer must be stored first, as the lines after it and UpdatePreview use it unchecked. The
// bars are hidden so that they take no room from the 16 pixel high client.
TFormEvCmd11030::TFormEvCmd11030(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
    StoreControl(RowNamed(kControls, "ScrollFrame1"), ScrollFrame1);
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    ScrollFrame1->SetColor(palette().color(QPalette::Dark)); // clAppWorkSpace
    connect(ScrollFrame1, &TScrollFrame::OnPaint, this, [this] { ScrollFrame1Paint(); });
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd11030(QWidget* owner) { return std::make_unique<TFormEvCmd11030>(owner); }

} // namespace zev

#include "EvCmd11030.moc"
