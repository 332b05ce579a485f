// Play a movie: the movie file, the size it is shown at and its top-left corner, by
// value or from two variables. OK needs a file.
#include "EvCmdDecl.h"

#include "controls/DialEdits.h"
#include "controls/Placement.h"
#include "events/pickers/SelMovie.h"

namespace zev {

namespace {

using namespace bind;

// Edits the movie's name as the dialog's Text and the other settings as indexed values, both
// described by tables for the base class. Mode decides which pair of position values is enabled
// and which pair goes into the line, while the size applies in both modes. Clicking through the
// file box runs PickMovie, which exchanges the name with a modal picker.
enum { Mode, X, Y, XVariable, YVariable, Width, Height, ValueCount };

// Declared ahead because kControls takes its address, while its body comes after the tables.
void PickMovie(TFormEvCmdDecl& dialog);

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0},   // Mode: 0 by value, 1 from variables
    {.Start = 0},   // X
    {.Start = 0},   // Y
    {.Start = 1},   // XVariable
    {.Start = 1},   // YVariable
    {.Start = 320}, // Width
    {.Start = 240}, // Height
};
static_assert(std::size(kValues) == ValueCount);

// The fixed position and the variables are bound to separate values, so switching Mode back and
// forth loses neither pair. The conditions use the same 0 and 1 as the radio buttons' Tags.
constexpr TEvControl kControls[] = {
    {TKind::GroupBox, "GroupBox1", "文件", {8, 8, 265, 46}},
    {TKind::DashBox, "DashBox1", "", {8, 18, 249, 20}, "GroupBox1", {.Bind = TextBox, .Handler = &PickMovie}},
    {TKind::GroupBox, "GroupBox2", "显示尺寸", {8, 60, 265, 46}},
    {TKind::Label, "Label1", "宽 :", {10, 21, 30, 14}, "GroupBox2"},
    {TKind::DialEdit, "DialEdit1", "1..320", {40, 18, 80, 20}, "GroupBox2", {.Bind = Dial, .Value = Width}},
    {TKind::Label, "Label2", "高 :", {138, 21, 30, 14}, "GroupBox2"},
    {TKind::DialEdit, "DialEdit2", "1..240", {168, 18, 80, 20}, "GroupBox2", {.Bind = Dial, .Value = Height}},
    {TKind::GroupBox, "GroupBox3", "显示位置 (左上座标)", {8, 112, 265, 76}},
    {TKind::RadioButton, "RadioButton1", "数值", {10, 20, 56, 18}, "GroupBox3",
     {.Bind = Radio, .Value = Mode, .Tag = 0, .Flags = efRefresh}},
    {TKind::Label, "Label3", "X :", {70, 21, 24, 14}, "GroupBox3", {.Enabled = When(Mode, 0)}},
    {TKind::DialEdit, "DialEdit3", "0..320", {94, 18, 66, 20}, "GroupBox3",
     {.Bind = Dial, .Value = X, .Enabled = When(Mode, 0)}},
    {TKind::Label, "Label4", "Y :", {166, 21, 24, 14}, "GroupBox3", {.Enabled = When(Mode, 0)}},
    {TKind::DialEdit, "DialEdit4", "0..240", {190, 18, 66, 20}, "GroupBox3",
     {.Bind = Dial, .Value = Y, .Enabled = When(Mode, 0)}},
    {TKind::RadioButton, "RadioButton2", "变量", {10, 48, 56, 18}, "GroupBox3",
     {.Bind = Radio, .Value = Mode, .Tag = 1, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox2", "", {70, 46, 90, 20}, "GroupBox3",
     {.Bind = VariableBox, .Value = XVariable, .Enabled = When(Mode, 1)}},
    {TKind::DashBox, "DashBox3", "", {166, 46, 90, 20}, "GroupBox3",
     {.Bind = VariableBox, .Value = YVariable, .Enabled = When(Mode, 1)}},
};

// Parameters 1 and 2 have two meanings, and Mode, listed first, picks one. A line of 1, 5, 6, 320,
// 240 puts 5 and 6 into XVariable and YVariable and leaves X and Y alone; with 0 in front they go
// into X and Y.
constexpr TEvParam kParams[] = {
    {0, Mode},
    {1, X, When(Mode, 0)}, {2, Y, When(Mode, 0)},
    {1, XVariable, When(Mode, 1)}, {2, YVariable, When(Mode, 1)},
    {3, Width}, {4, Height},
};

constexpr TEvCmdDecl kDecl{11560, {"播放视频动画", 281, 229, "确定(&O)"}, kValues, kControls, kParams, kParams,
                           {.Name = "FileName"}, nullptr, true};
// clang-format on

// The movie picker, owned by the dialog and centred on it, at the working file; its
// OK takes the chosen name.
void PickMovie(TFormEvCmdDecl& dialog) {
    // A local object, so it is destroyed on return although the dialog is its owner.
    TFormSelMovie picker(&dialog);
    CenterPickerOnOwner(picker, dialog);
    picker.FileName = dialog.Text;
    // Any other result leaves the dialog's Text as it was, since the picker works on its own
    // FileName.
    if (picker.ShowModal() == mrOk) dialog.Text = picker.FileName;
}

} // namespace

class TFormEvCmd11560 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11560(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
        // Only the width and height dials step by 5; the position dials keep their default
        // increment. The rows are found by name, so their place in kControls does not matter.
        for (const int row : {RowNamed(kControls, "DialEdit1"), RowNamed(kControls, "DialEdit2")}) {
            TDialEdit* size = nullptr;
            StoreControl(row, size);
            size->SetIncrement(5);
        }
    }
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11560(QWidget* owner) { return std::make_unique<TFormEvCmd11560>(owner); }

} // namespace zev

#include "EvCmd11560.moc"
