// Show choices: up to four choices, each with the lines it runs, and what Cancel
// does. A re-edit keeps every branch's lines; the heads, the bodies one level
// deeper and the closing line are written after the command line.
#include "EvCmdDecl.h"

#include "controls/DialEdits.h"
#include "events/core/MessageCodec.h"
#include "platform/qt/QtText.h"
#include <array>

namespace zev {

namespace {

using namespace bind;

enum { Cancel, ValueCount };

// A choice edit takes this many bytes of code page 936.
constexpr int kChoiceBytes = 32;

} // namespace

class TFormEvCmd10140 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10140(QWidget* owner);

    std::array<TOverEdit*, 4> OverEdits{};
    // The working choices; the cancel value is the working value Cancel.
    TChoiceSet Choices;

    void ChoicesChanged() {
        for (size_t i = 0; i < OverEdits.size(); ++i) Choices.Texts[i] = ToCp936(OverEdits[i]->text());
    }

protected:
    // The texts come from the branch heads, not from the command line.
    void AfterLoad() override { Choices = Script && Script->Count() > 0 ? ReadChoiceSet(*Script) : NewChoiceSet(); }
    void AfterUpdate() override {
        for (size_t i = 0; i < OverEdits.size(); ++i) OverEdits[i]->SetText(FromCp936(Choices.Texts[i]));
    }
    void AfterWrite(TNoxEventScriptLine& line) override {
        Choices.Cancel = Values[Cancel];
        line = ChoiceCommandLine(Choices);
    }
};

namespace {

// Every choice edit keeps the working choices.
constexpr TEvHandler kChoiceChange = &Call<&TFormEvCmd10140::ChoicesChanged>;

// clang-format off
// A new command starts from the fixed choices; nothing is remembered.
constexpr TEvValue kValues[] = {
    {.Start = 2, .Kept = false}, // Cancel
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 369, 174}},
    {TKind::GroupBox, "GroupBox1", "选项 1", {8, 6, 173, 46}, "TabControl1"},
    {TKind::Edit, "OverEdit1", "", {10, 18, 153, 20}, "GroupBox1", {.Handler = kChoiceChange}},
    {TKind::GroupBox, "GroupBox2", "选项 2", {188, 6, 173, 46}, "TabControl1"},
    {TKind::Edit, "OverEdit2", "", {10, 18, 153, 20}, "GroupBox2", {.Handler = kChoiceChange}},
    {TKind::GroupBox, "GroupBox3", "选项 3", {8, 58, 173, 46}, "TabControl1"},
    {TKind::Edit, "OverEdit3", "", {10, 18, 153, 20}, "GroupBox3", {.Handler = kChoiceChange}},
    {TKind::GroupBox, "GroupBox4", "选项 4", {188, 58, 173, 46}, "TabControl1"},
    {TKind::Edit, "OverEdit4", "", {10, 18, 153, 20}, "GroupBox4", {.Handler = kChoiceChange}},
    {TKind::GroupBox, "GroupBox5", "取消的场合", {8, 110, 353, 58}, "TabControl1"},
    {TKind::RadioButton, "RadioButton1", "不能取消", {10, 16, 80, 18}, "GroupBox5", {.Bind = Radio, .Value = Cancel}},
    {TKind::RadioButton, "RadioButton2", "选项 1", {96, 16, 80, 18}, "GroupBox5",
     {.Bind = Radio, .Value = Cancel, .Tag = 1}},
    {TKind::RadioButton, "RadioButton3", "选项 2", {182, 16, 80, 18}, "GroupBox5",
     {.Bind = Radio, .Value = Cancel, .Tag = 2}},
    {TKind::RadioButton, "RadioButton4", "选项 3", {268, 16, 80, 18}, "GroupBox5",
     {.Bind = Radio, .Value = Cancel, .Tag = 3}},
    {TKind::RadioButton, "RadioButton5", "选项 4", {96, 36, 80, 18}, "GroupBox5",
     {.Bind = Radio, .Value = Cancel, .Tag = 4}},
    {TKind::RadioButton, "RadioButton6", "独立分岐", {182, 36, 80, 18}, "GroupBox5",
     {.Bind = Radio, .Value = Cancel, .Tag = 5}},
};

constexpr TEvParam kParams[] = {{0, Cancel}};

constexpr TEvCmdDecl kDecl{10140, {"显示选择项目", 385, 223}, kValues, kControls, kParams, kParams};
// clang-format on

constexpr int kEditRows[] = {RowNamed(kControls, "OverEdit1"), RowNamed(kControls, "OverEdit2"),
                             RowNamed(kControls, "OverEdit3"), RowNamed(kControls, "OverEdit4")};

} // namespace

TFormEvCmd10140::TFormEvCmd10140(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
    for (size_t i = 0; i < std::size(kEditRows); ++i) {
        StoreControl(kEditRows[i], OverEdits[i]);
        OverEdits[i]->SetMaxLength(kChoiceBytes);
    }
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd10140(QWidget* owner) { return std::make_unique<TFormEvCmd10140>(owner); }

} // namespace zev

#include "EvCmd10140.moc"
