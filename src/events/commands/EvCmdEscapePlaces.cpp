// The places the party may teleport to (11810: add one, or remove one) and the place
// an escape leads to (11830), each with the switch turned ON on arrival. A place may
// be a map or an area; map and cell are never remembered, a new command starts on the
// map tree's current map at the default cell.
#include "EvCmdPlaceBox.h"

namespace zev {

namespace {

using namespace bind;

// ---- 11810 ---------------------------------------------------------------------------

namespace teleport {

enum { Operation, Map, X, Y, Flag, Switch, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0},                                             // Operation
    {.Start = 0, .Kept = false}, {.Start = 0, .Kept = false}, // Map, X
    {.Start = 0, .Kept = false},                              // Y
    {.Start = 0}, {.Start = 1},                               // Flag, Switch
};
static_assert(std::size(kValues) == ValueCount);

// A flag counts as set when it is not 0, as the check box shows it.
constexpr TWhen kAdding = When(Operation, 0);
constexpr TWhen kSwitchOn = When(Operation, 0).AndNot(Flag, 0);

constexpr auto kControls = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox1", "操作内容", {8, 8, 284, 46}},
    {TKind::RadioButton, "RadioButton1", "增加传送位置", {12, 20, 120, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Operation, .Tag = 0, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButton2", "移除传送位置", {150, 20, 120, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Operation, .Tag = 1, .Flags = efRefresh}},
    {TKind::GroupBox, "GroupBox2", "传送位置", {8, 60, 284, 46}},
    {TKind::DashBox, "DashBox1", "", {12, 18, 260, 20}, "GroupBox2",
     {.Flags = efRefresh, .Handler = &TFormEvCmdPlace::PickPlace}},
    {TKind::GroupBox, "GroupBox3", "传送后开关变为 ON", {8, 112, 284, 46}, nullptr, {.Enabled = kAdding}},
    {TKind::CheckBox, "CheckBox1", "开启", {12, 20, 60, 18}, "GroupBox3",
     {.Bind = Check, .Value = Flag, .Enabled = kAdding, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox2", "", {80, 18, 192, 20}, "GroupBox3",
     {.Bind = SwitchBox, .Value = Switch, .Enabled = kSwitchOn}},
});

constexpr TEvParam kReading[] = {
    {0, Operation}, {1, Map}, {2, X}, {3, Y}, {4, Flag, kAdding}, {5, Switch, kSwitchOn},
};
// Both operations write the flag and switch the dialog holds.
constexpr TEvParam kWriting[] = {{0, Operation}, {1, Map}, {2, X}, {3, Y}, {4, Flag}, {5, Switch}};

constexpr TEvCmdDecl kDecl{11810, {"增减传送位置", 300, 199}, kValues, kControls, kReading, kWriting};
constexpr TPlaceBoxDecl kBox{.Row = RowNamed(kControls, "DashBox1"), .Caption = "传送位置",
                             .Start = TPlaceBoxDecl::CurrentNode, .Map = Map, .X = X, .Y = Y,
                             .Operation = Operation, .AllowAreas = true};
// clang-format on

} // namespace teleport

// ---- 11830 ---------------------------------------------------------------------------

namespace escape {

enum { Map, X, Y, Flag, Switch, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0, .Kept = false}, {.Start = 0, .Kept = false}, // Map, X
    {.Start = 0, .Kept = false},                              // Y
    {.Start = 0}, {.Start = 1},                               // Flag, Switch
};
static_assert(std::size(kValues) == ValueCount);

constexpr TWhen kSwitchOn = WhenNot(Flag, 0);

constexpr auto kControls = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox1", "逃走位置", {8, 8, 284, 46}},
    {TKind::DashBox, "DashBox1", "", {12, 18, 260, 20}, "GroupBox1",
     {.Flags = efRefresh, .Handler = &TFormEvCmdPlace::PickPlace}},
    {TKind::GroupBox, "GroupBox2", "逃走后开关变为 ON", {8, 60, 284, 46}},
    {TKind::CheckBox, "CheckBox1", "开启", {12, 20, 60, 18}, "GroupBox2",
     {.Bind = Check, .Value = Flag, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox2", "", {80, 18, 192, 20}, "GroupBox2",
     {.Bind = SwitchBox, .Value = Switch, .Enabled = kSwitchOn}},
});

constexpr TEvParam kReading[] = {{0, Map}, {1, X}, {2, Y}, {3, Flag}, {4, Switch, kSwitchOn}};
constexpr TEvParam kWriting[] = {{0, Map}, {1, X}, {2, Y}, {3, Flag}, {4, Switch}};

constexpr TEvCmdDecl kDecl{11830, {"设定逃走位置", 300, 147}, kValues, kControls, kReading, kWriting};
constexpr TPlaceBoxDecl kBox{.Row = RowNamed(kControls, "DashBox1"), .Caption = "逃走位置",
                             .Start = TPlaceBoxDecl::CurrentNode, .Map = Map, .X = X, .Y = Y,
                             .AllowAreas = true};
// clang-format on

} // namespace escape

} // namespace

class TFormEvCmd11810 final : public TFormEvCmdPlace {
    Q_OBJECT
public:
    explicit TFormEvCmd11810(QWidget* owner) : TFormEvCmdPlace(owner, teleport::kDecl, teleport::kBox) {}
};

class TFormEvCmd11830 final : public TFormEvCmdPlace {
    Q_OBJECT
public:
    explicit TFormEvCmd11830(QWidget* owner) : TFormEvCmdPlace(owner, escape::kDecl, escape::kBox) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11810(QWidget* owner) { return std::make_unique<TFormEvCmd11810>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11830(QWidget* owner) { return std::make_unique<TFormEvCmd11830>(owner); }

} // namespace zev

#include "EvCmdEscapePlaces.moc"
