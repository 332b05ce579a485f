// Message options: the window's look and place, whether it moves out of the hero's
// way, and whether other events go on while it waits.
#include "EvCmdDecl.h"

namespace zev {

namespace {

using namespace bind;

enum { Window, Position, AutoPlace, EventsContinue, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, // Window
    {.Start = 2}, // Position
    {.Start = 1}, // AutoPlace
    {.Start = 0}, // EventsContinue
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 265, 186}},
    {TKind::GroupBox, "GroupBoxA", "视窗显示方式", {8, 6, 249, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "一般", {16, 20, 80, 18}, "GroupBoxA", {.Bind = Radio, .Value = Window}},
    {TKind::RadioButton, "RadioButtonA2", "透明", {120, 20, 80, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Window, .Tag = 1}},
    {TKind::GroupBox, "GroupBoxB", "视窗显示位置", {8, 58, 249, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonB1", "上", {16, 20, 60, 18}, "GroupBoxB", {.Bind = Radio, .Value = Position}},
    {TKind::RadioButton, "RadioButtonB2", "中", {96, 20, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Position, .Tag = 1}},
    {TKind::RadioButton, "RadioButtonB3", "下", {176, 20, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Position, .Tag = 2}},
    {TKind::GroupBox, "GroupBoxC", "选项", {8, 110, 249, 68}, "TabControl1"},
    {TKind::CheckBox, "CheckBox1", "自动分配位置(不挡住主角)", {16, 20, 225, 18}, "GroupBoxC",
     {.Bind = Check, .Value = AutoPlace}},
    {TKind::CheckBox, "CheckBox2", "等待中让其他事件继续", {16, 42, 225, 18}, "GroupBoxC",
     {.Bind = Check, .Value = EventsContinue}},
};

constexpr TEvParam kParams[] = {{0, Window}, {1, Position}, {2, AutoPlace}, {3, EventsContinue}};

constexpr TEvCmdDecl kDecl{10120, {"更改文章选项", 281, 235}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10120 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10120(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10120(QWidget* owner) { return std::make_unique<TFormEvCmd10120>(owner); }

} // namespace zev

#include "EvCmd10120.moc"
