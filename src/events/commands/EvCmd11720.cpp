// Change the panorama: the far-view picture of the map and how it loops and scrolls on
// each axis. An automatic scroll is offered only while its axis loops, its speed only
// while both are ticked. The picture is previewed fitted into the frame; OK needs one.
#include "EvCmdDecl.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/BoardImage.h"
#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "editor/SelPicture.h"

#include <QPainter>

namespace zev {

namespace {

using namespace bind;

enum { HLoop, VLoop, HAuto, HSpeed, VAuto, VSpeed, ValueCount };

} // namespace

class TFormEvCmd11720 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11720(QWidget* owner);

    TScrollFrame* ScrollFrame1 = nullptr;
    // The picture named by the working text, and the preview as drawn last.
    TCindralSheet Sheet;
    const TCindralBoard& Preview() const { return FPreview; }

    // Runs the panorama picker on the working text; OK takes the name and reloads.
    void PickPicture() {
        TFormSelPanorama picker(this);
        CenterPickerOnOwner(picker, *this);
        picker.PictureName = Text;
        if (picker.ShowModal() != mrOk) return;
        Text = picker.PictureName;
        LoadPicture();
        UpdateControls();
    }

protected:
    void AfterLoad() override { LoadPicture(); }

private:
    // Only a file that exists is opened: a name from a line is never a path.
    void LoadPicture() {
        const std::string path = LocateMaterialFile(Text, "Panorama", kPictureExtensions);
        Sheet.FreeBuffer();
        if (!path.empty()) Sheet.LoadFromFile(path, false);
        // The frame has no scroll bars: its contents are what the viewport shows.
        const QSize client = ScrollFrame1->contentsRect().size();
        FPreview.SetSize(client.width(), client.height());
        DrawFittedPicture(FPreview, Sheet);
        ScrollFrame1->viewport()->update();
    }

    void ScrollFrame1Paint() {
        QPainter* canvas = ScrollFrame1->Canvas();
        if (canvas && FPreview.Width() > 0) canvas->drawImage(0, 0, BoardImage(FPreview));
    }

    TCindralBoard FPreview;
};

namespace {

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, // HLoop
    {.Start = 0}, // VLoop
    {.Start = 0}, // HAuto
    {.Start = 0}, // HSpeed
    {.Start = 0}, // VAuto
    {.Start = 0}, // VSpeed
};
static_assert(std::size(kValues) == ValueCount);

// The automatic scroll of an axis is offered while it loops (and keeps showing its
// value meanwhile); its speed while both are ticked, empty otherwise.
constexpr TWhen kHAutoOn = WhenNot(HLoop, 0);
constexpr TWhen kHSpeedOn = WhenNot(HLoop, 0).AndNot(HAuto, 0);
constexpr TWhen kVAutoOn = WhenNot(VLoop, 0);
constexpr TWhen kVSpeedOn = WhenNot(VLoop, 0).AndNot(VAuto, 0);

constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 444, 253}},
    {TKind::GroupBox, "GroupBox1", "远景图片", {8, 6, 244, 239}, "TabControl1"},
    {TKind::ScrollFrame, "ScrollFrame1", "", {10, 18, 224, 184}, "GroupBox1"},
    {TKind::Button, "Button1", "设定", {159, 208, 75, 25}, "GroupBox1", {.Handler = &Call<&TFormEvCmd11720::PickPicture>}},
    {TKind::GroupBox, "GroupBox2", "选项", {258, 6, 170, 239}, "TabControl1"},
    {TKind::CheckBox, "CheckBox1", "水平回圈", {12, 20, 150, 18}, "GroupBox2",
     {.Bind = Check, .Value = HLoop, .Flags = efRefresh}},
    {TKind::CheckBox, "CheckBox2", "自动卷动", {28, 44, 130, 18}, "GroupBox2",
     {.Bind = Check, .Value = HAuto, .Enabled = kHAutoOn, .Flags = efRefresh | efPlainEnable}},
    {TKind::Label, "Label1", "速度 :", {28, 72, 44, 14}, "GroupBox2", {.Enabled = kHSpeedOn}},
    {TKind::DialEdit, "DialEdit1", "-8..8", {76, 69, 70, 20}, "GroupBox2",
     {.Bind = Dial, .Value = HSpeed, .Enabled = kHSpeedOn}},
    {TKind::CheckBox, "CheckBox3", "垂直回圈", {12, 124, 150, 18}, "GroupBox2",
     {.Bind = Check, .Value = VLoop, .Flags = efRefresh}},
    {TKind::CheckBox, "CheckBox4", "自动卷动", {28, 148, 130, 18}, "GroupBox2",
     {.Bind = Check, .Value = VAuto, .Enabled = kVAutoOn, .Flags = efRefresh | efPlainEnable}},
    {TKind::Label, "Label2", "速度 :", {28, 176, 44, 14}, "GroupBox2", {.Enabled = kVSpeedOn}},
    {TKind::DialEdit, "DialEdit2", "-8..8", {76, 173, 70, 20}, "GroupBox2",
     {.Bind = Dial, .Value = VSpeed, .Enabled = kVSpeedOn}},
};

constexpr TEvParam kParams[] = {{0, HLoop}, {1, VLoop}, {2, HAuto}, {3, HSpeed}, {4, VAuto}, {5, VSpeed}};

constexpr TEvCmdDecl kDecl{11720, {"更换远景", 460, 300}, kValues, kControls, kParams, kParams,
                           {.Name = "File"}, nullptr, true};
// clang-format on

} // namespace

TFormEvCmd11720::TFormEvCmd11720(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
    StoreControl(RowNamed(kControls, "ScrollFrame1"), ScrollFrame1);
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    ScrollFrame1->SetOpaque(true);
    Sheet.Transparent = true;
    Sheet.AutoSize = true;
    connect(ScrollFrame1, &TScrollFrame::OnPaint, this, [this] { ScrollFrame1Paint(); });
    connect(ScrollFrame1, &TScrollFrame::OnDblClick, this, [this] { Dispatch([this] { PickPicture(); }); });
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd11720(QWidget* owner) { return std::make_unique<TFormEvCmd11720>(owner); }

} // namespace zev

#include "EvCmd11720.moc"
