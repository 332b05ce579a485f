// The place and position commands: memorize the place in variables (10820), go to
// the place they hold (10830), put a vehicle (10850) or an event (10860) at a place,
// swap two events (10870), read the terrain id (10910) or the event id (10920) at a
// cell of the open map. The variables holding a place are shared by all of them;
// direct maps, cells and facings are never remembered.
#include "EvCmdGroups.h"
#include "EvCmdPlaceBox.h"
#include "LastUsed.h"
#include "events/core/SceneCommandRules.h"

namespace zev {

namespace {

using namespace bind;

// The labelled variable boxes of a place held in variables, in the group Parent, each
// enabled by When: row i is the label and the box of Values[i].
struct TPlaceVariables {
    // The name of the group box row that holds the labels and boxes; their coordinates count from
    // its corner.
    const char* Parent;
    const char* Labels[3];
    // Indexes of working values, not numbers of variables; -1 fills the entries past the last one
    // used.
    int8_t Values[3];
    TWhen When = {};
};

// Rows are 24 apart, so the label of row 2 sits at 19 + 48 = 67. Starting 3 lower than its box
// centres the 14 high label on the 20 high box: in row 0 both have their middle at 26.
constexpr TEvControl VariableLabel(const TPlaceVariables& g, int i, const char* name) {
    return {TKind::Label, name, g.Labels[i], {10, 19 + 24 * i, 60, 14}, g.Parent, {.Enabled = g.When}};
}
// The box is bound to the working value whose index is Values[i]. It carries the same condition as
// its label, so the two are enabled and disabled together.
constexpr TEvControl VariableBoxRow(const TPlaceVariables& g, int i, const char* name) {
    return {TKind::DashBox,
            name,
            "",
            {72, 16 + 24 * i, 160, 20},
            g.Parent,
            {.Bind = VariableBox, .Value = g.Values[i], .Enabled = g.When}};
}

// A place given directly (mode 0: the place box DashBox1) or by N variables (mode 1:
// the group Group inside Parent with Label1.. and DashBox2..); the radios stand for
// the modes and refresh the view.
template <size_t N>
struct TDirectOrVariables {
    // The caller adds the row of this group itself; the template creates only Group inside it.
    const char* Parent;
    const char* Radios[2];   // the names of the direct and the variables radio
    const char* Captions[2]; // their captions
    const char* Group;
    const char* GroupCaption;
    const char* Labels[N];
    int8_t Mode;
    int8_t Variables[N];
};

// Returns the rows in a fixed order: direct radio, place box, variables radio, group, then a label
// and a box for each variable. That makes 10 rows for N = 3 and 8 for N = 2. The names of the
// place box, the labels and the variable boxes are fixed, so a dialog can use the template once
// and must keep its own rows clear of those names.
template <size_t N>
constexpr std::array<TEvControl, 4 + 2 * N> DirectOrVariables(const TDirectOrVariables<N>& g) {
    constexpr const char* kLabels[] = {"Label1", "Label2", "Label3"};
    constexpr const char* kBoxes[] = {"DashBox2", "DashBox3", "DashBox4"};
    // A fourth variable would run past the name tables and also past the three entries of
    // TPlaceVariables.
    static_assert(N <= std::size(kLabels));
    const TWhen byVariables = When(g.Mode, 1);
    TPlaceVariables vars{g.Group, {}, {-1, -1, -1}, byVariables};
    for (size_t i = 0; i < N; ++i) {
        vars.Labels[i] = g.Labels[i];
        vars.Values[i] = g.Variables[i];
    }
    // The place box has no Bind: its text comes from TFormEvCmdPlace::AfterUpdate and its values
    // change in PickPlace, so a dialog using these rows must derive from that class. The inner
    // group is as tall as the bottom of its last box: for N = 3 that is 16 + 48 + 20 = 84, the
    // same as 12 + 72.
    std::array<TEvControl, 4 + 2 * N> rows{{
        {TKind::RadioButton,
         g.Radios[0],
         g.Captions[0],
         {12, 20, 80, 18},
         g.Parent,
         {.Bind = Radio, .Value = g.Mode, .Tag = 0, .Flags = efRefresh}},
        {TKind::DashBox,
         "DashBox1",
         "",
         {96, 18, 176, 20},
         g.Parent,
         {.Enabled = When(g.Mode, 0), .Flags = efRefresh, .Handler = &TFormEvCmdPlace::PickPlace}},
        {TKind::RadioButton,
         g.Radios[1],
         g.Captions[1],
         {12, 46, 80, 18},
         g.Parent,
         {.Bind = Radio, .Value = g.Mode, .Tag = 1, .Flags = efRefresh}},
        {TKind::GroupBox, g.Group, g.GroupCaption, {28, 68, 244, 12 + 24 * int(N)}, g.Parent, {.Enabled = byVariables}},
    }};
    // Four rows are already set, so the pairs start at 4; for N = 2 they fill rows 4 to 7, the
    // whole rest of the array.
    for (size_t i = 0; i < N; ++i) {
        rows[4 + 2 * i] = VariableLabel(vars, int(i), kLabels[i]);
        rows[5 + 2 * i] = VariableBoxRow(vars, int(i), kBoxes[i]);
    }
    return rows;
}

// ---- 10820, 10830: three variables ---------------------------------------------------

enum { MapVariable, XVariable, YVariable, ThreeCount };

// clang-format off
constexpr TEvValue kThreeValues[] = {
    {.Start = 1, .Shared = &LastPlaceMapVariable},
    {.Start = 1, .Shared = &LastPlaceXVariable},
    {.Start = 1, .Shared = &LastPlaceYVariable},
};
// The enum indexes this table by position, so a value added to one without the other stops the
// build here.
static_assert(std::size(kThreeValues) == ThreeCount);
// Each pair is a parameter's index in the line and a working value. The declarations take the
// table twice, so lines are read and written in the same layout: parameters 7, 8, 9 mean the map
// in variable 7, X in 8 and Y in 9.
constexpr TEvParam kThreeParams[] = {{0, MapVariable}, {1, XVariable}, {2, YVariable}};
// clang-format on

constexpr std::array<TEvControl, 7> ThreeVariableControls(const char* caption) {
    // No condition is given, since these commands have no mode to depend on. The variable boxes
    // start at DashBox1 because there is no place box to take that name.
    const TPlaceVariables g{"GroupBox1", {"地图 ID", "X 座标", "Y 座标"}, {MapVariable, XVariable, YVariable}};
    return {{
        {TKind::GroupBox, "GroupBox1", caption, {8, 8, 245, 98}},
        VariableLabel(g, 0, "Label1"),
        VariableBoxRow(g, 0, "DashBox1"),
        VariableLabel(g, 1, "Label2"),
        VariableBoxRow(g, 1, "DashBox2"),
        VariableLabel(g, 2, "Label3"),
        VariableBoxRow(g, 2, "DashBox3"),
    }};
}

constexpr auto k10820Controls = ThreeVariableControls("场所资料存入变量");
constexpr auto k10830Controls = ThreeVariableControls("变量指定场所资料");
// Shares its values and parameters with k10830; the two differ in code and captions, so a change
// to the layout affects both.
constexpr TEvCmdDecl k10820{10820,       {"记忆现在场所", 261, 149}, kThreeValues, k10820Controls, kThreeParams,
                            kThreeParams};
constexpr TEvCmdDecl k10830{10830,       {"移动记忆的场所", 261, 149}, kThreeValues, k10830Controls, kThreeParams,
                            kThreeParams};

// ---- 10850: a vehicle at a place --------------------------------------------------------

namespace vehicle {

// These names hide the outer ones: MapVariable is 6 here and 0 outside this namespace. The order
// must follow kValues, and the assertion below checks only the count, so two swapped rows would
// still build.
enum { Vehicle, Mode, Map, X, Y, Facing, MapVariable, XVariable, YVariable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, {.Start = 0},                                         // Vehicle, Mode
    {.Start = 0, .Kept = false}, {.Start = 0, .Kept = false},           // Map, X
    {.Start = 0, .Kept = false}, {.Start = 0, .Kept = false},           // Y, Facing
    {.Start = 1, .Shared = &LastPlaceMapVariable},
    {.Start = 1, .Shared = &LastPlaceXVariable},
    {.Start = 1, .Shared = &LastPlaceYVariable},
};
static_assert(std::size(kValues) == ValueCount);

// The two conditions let one parameter feed two values. Parameters 1, 0, 12, 5, 9 give Map 12, X 5
// and Y 9; with mode 1 in the second place, 12, 5 and 9 go to MapVariable, XVariable and YVariable
// instead.
constexpr TWhen kDirect = When(Mode, 0);
constexpr TWhen kByVariables = When(Mode, 1);

// The mode radios are numbered 4 and 5 because the vehicle radios already use 1 to 3. GroupBox2 is
// 162 high to hold the inner group, which ends at 68 + 84 = 152.
constexpr auto kControls = Concat(
    std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBox1", "交通工具模式", {8, 8, 284, 46}},
        {TKind::RadioButton, "RadioButton1", "小型船", {12, 20, 80, 18}, "GroupBox1", {.Bind = Radio, .Value = Vehicle, .Tag = 0}},
        {TKind::RadioButton, "RadioButton2", "大型船", {100, 20, 80, 18}, "GroupBox1", {.Bind = Radio, .Value = Vehicle, .Tag = 1}},
        {TKind::RadioButton, "RadioButton3", "飞行船", {188, 20, 80, 18}, "GroupBox1", {.Bind = Radio, .Value = Vehicle, .Tag = 2}},
        {TKind::GroupBox, "GroupBox2", "场所资料", {8, 60, 284, 162}},
    }),
    DirectOrVariables<3>({.Parent = "GroupBox2", .Radios = {"RadioButton4", "RadioButton5"},
                          .Captions = {"直接指定", "指定变量"}, .Group = "GroupBox3", .GroupCaption = "变量指定场所资料",
                          .Labels = {"地图 ID", "X 座标", "Y 座标"}, .Mode = Mode,
                          .Variables = {MapVariable, XVariable, YVariable}}));

// A line of five parameters reads its facing as 0; the facing is written in both modes.
constexpr TEvParam kParams[] = {
    {0, Vehicle}, {1, Mode},
    {2, Map, kDirect}, {3, X, kDirect}, {4, Y, kDirect},
    {2, MapVariable, kByVariables}, {3, XVariable, kByVariables}, {4, YVariable, kByVariables},
    {5, Facing},
};

// Facing has no row of its own and AfterLoad does not touch it; among these rows only the place
// box, through PickPlace, changes it.
constexpr TEvCmdDecl kDecl{10850, {"交通工具位置", 300, 263}, kValues, kControls, kParams, kParams};
// The row comes out as 6, since five rows of the first list and the direct radio stand before the
// place box. Looking it up by name keeps it right when rows are added. TFormEvCmdPlace holds a
// reference to this object, so it must outlive the dialogs.
constexpr TPlaceBoxDecl kBox{.Row = RowNamed(kControls, "DashBox1"), .Caption = "场所资料",
                             .Start = TPlaceBoxDecl::OpenMap, .Map = Map, .X = X, .Y = Y, .Facing = Facing,
                             .Mode = Mode};
// clang-format on

} // namespace vehicle

// ---- 10910, 10920: what lies at a cell of the open map ----------------------------------

namespace cell {

// There is no map value, because the cell lies on the open map. Result is the variable that
// receives the id and is not shared with the variables of a place.
enum { Mode, X, Y, XVariable, YVariable, Result, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0},                                               // Mode
    {.Start = 0, .Kept = false}, {.Start = 0, .Kept = false},   // X, Y
    {.Start = 1, .Shared = &LastPlaceXVariable},
    {.Start = 1, .Shared = &LastPlaceYVariable},
    {.Start = 1},                                               // Result
};
static_assert(std::size(kValues) == ValueCount);

// Only the cell depends on the mode: parameters 1, 4, 5, 9 read X from variable 4 and Y from
// variable 5, and 9 is the result variable in either mode.
constexpr TWhen kDirect = When(Mode, 0);
constexpr TWhen kByVariables = When(Mode, 1);

constexpr TEvParam kParams[] = {
    {0, Mode},
    {1, X, kDirect}, {2, Y, kDirect},
    {1, XVariable, kByVariables}, {2, YVariable, kByVariables},
    {3, Result},
};
// clang-format on

// What tells the twins apart.
struct TTwin {
    int32_t Code;
    const char* Caption;
    // Goes on the inner group of variable boxes, while Caption goes on the window.
    const char* VariablesCaption;
    const char* XLabel;
    const char* YLabel;
    const char* ResultCaption;
};

// With two variables the template uses DashBox1 to DashBox3, which leaves DashBox4 free for the
// result; a third variable would take that name. The result box has no condition, so the mode does
// not disable it.
constexpr auto Controls(const TTwin& t) {
    return Concat(
        std::to_array<TEvControl>({{TKind::GroupBox, "GroupBox1", "场所位置", {8, 8, 284, 134}}}),
        DirectOrVariables<2>({.Parent = "GroupBox1",
                              .Radios = {"RadioButton1", "RadioButton2"},
                              .Captions = {"直接指定", "变量指定"},
                              .Group = "GroupBox2",
                              .GroupCaption = t.VariablesCaption,
                              .Labels = {t.XLabel, t.YLabel},
                              .Mode = Mode,
                              .Variables = {XVariable, YVariable}}),
        std::to_array<TEvControl>({
            {TKind::GroupBox, "GroupBox3", t.ResultCaption, {8, 148, 284, 46}},
            {TKind::DashBox, "DashBox4", "", {12, 18, 260, 20}, "GroupBox3", {.Bind = VariableBox, .Value = Result}},
        }));
}

// The labels of the twins differ by a space before the colon, which is why they are fields here.
constexpr TTwin kTerrain{10910, "取得指定位置地形 ID", "以变量指定场所座标", "X座标 :", "Y座标 :", "接受地形ID的变量"};
constexpr TTwin kEvent{10920, "取得指定位置事件 ID", "以变量指定场所座标", "X座标:", "Y座标:", "接受事件ID的变量"};
constexpr auto kTerrainControls = Controls(kTerrain);
constexpr auto kEventControls = Controls(kEvent);

// The span only views the rows, so the array passed in must live as long as the declaration, as
// the two constants above do. Values and parameters are the same tables for both twins.
constexpr TEvCmdDecl Decl(const TTwin& t, std::span<const TEvControl> controls) {
    return {t.Code, {t.Caption, 300, 235}, kValues, controls, kParams, kParams};
}
constexpr TEvCmdDecl kTerrainDecl = Decl(kTerrain, kTerrainControls);
constexpr TEvCmdDecl kEventDecl = Decl(kEvent, kEventControls);
// The picker gets no facing and gives none back.
constexpr TPlaceBoxDecl kBox{.Row = RowNamed(kTerrainControls, "DashBox1"),
                             .Caption = "场所位置",
                             .Start = TPlaceBoxDecl::LockedOnMap,
                             .X = X,
                             .Y = Y,
                             .Mode = Mode};
// kBox takes its row from the terrain rows but serves the event dialog too, so the place box must
// have the same index in both, which is 2 here.
static_assert(RowNamed(kTerrainControls, "DashBox1") == RowNamed(kEventControls, "DashBox1"));

} // namespace cell

// ---- 10860: an event at a cell of the open map; 10870: two events swap places ---------

namespace event {

// The first five values have the same numbers as their parameters, but XVariable is 5 and is read
// from parameter 2, and YVariable is 6 and is read from parameter 3.
enum { Event, Mode, X, Y, Facing, XVariable, YVariable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 10005}, {.Start = 0},                           // Event, Mode
    {.Start = 0, .Kept = false}, {.Start = 0, .Kept = false}, // X, Y
    {.Start = 0, .Kept = false},                              // Facing
    {.Start = 1, .Shared = &LastPlaceXVariable},
    {.Start = 1, .Shared = &LastPlaceYVariable},
};
static_assert(std::size(kValues) == ValueCount);

// Parameters 10005, 0, 12, 7, 2 give the cell 12, 7 with facing 2. With mode 1 the same 12 and 7
// are variables, and the facing is still read from parameter 4.
constexpr TWhen kDirect = When(Mode, 0);
constexpr TWhen kByVariables = When(Mode, 1);

// An event the list lacks becomes "这个事件".
constexpr auto kControls = Concat(
    std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBox1", "操作目标", {8, 8, 284, 46}},
        {TKind::ComboBox, "ComboBox1", "", {12, 18, 260, 20}, "GroupBox1",
         {.Bind = IdCombo, .Value = Event, .Tag = 10005, .Rows = &CallEventRows}},
        {TKind::GroupBox, "GroupBox2", "场所位置", {8, 60, 284, 134}},
    }),
    DirectOrVariables<2>({.Parent = "GroupBox2", .Radios = {"RadioButton1", "RadioButton2"},
                          .Captions = {"直接指定", "变量指定"}, .Group = "GroupBox3",
                          .GroupCaption = "以变量指定场所位置", .Labels = {"X座标 :", "Y座标 ::"}, .Mode = Mode,
                          .Variables = {XVariable, YVariable}}));

// A line of four parameters reads its facing as 0.
constexpr TEvParam kParams[] = {
    {0, Event}, {1, Mode},
    {2, X, kDirect}, {3, Y, kDirect},
    {2, XVariable, kByVariables}, {3, YVariable, kByVariables},
    {4, Facing},
};

constexpr TEvCmdDecl kDecl{10860, {"设定事件位置", 300, 235}, kValues, kControls, kParams, kParams};
// Map stays at -1, which the constructor accepts only with LockedOnMap. Naming Facing passes it to
// the picker and takes it back, unlike the box in the cell namespace.
constexpr TPlaceBoxDecl kBox{.Row = RowNamed(kControls, "DashBox1"), .Caption = "场所位置",
                             .Start = TPlaceBoxDecl::LockedOnMap, .X = X, .Y = Y, .Facing = Facing, .Mode = Mode};

namespace swap {

// ValueCount is 2 here and hides the 7 of the enclosing namespace, so the assertion below checks
// this table and not the other.
enum { First, Second, ValueCount };

constexpr TEvValue kValues[] = {{.Start = 10005}, {.Start = 10005}};
static_assert(std::size(kValues) == ValueCount);

// Both combos take their rows from CallEventRows and differ only in the value they set. There is
// no mode and no place box, so the plain form is enough for this dialog.
constexpr auto kControls = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox1", "事件 1", {8, 8, 284, 46}},
    {TKind::ComboBox, "ComboBox1", "", {12, 18, 260, 20}, "GroupBox1",
     {.Bind = IdCombo, .Value = First, .Tag = 10005, .Rows = &CallEventRows}},
    {TKind::GroupBox, "GroupBox2", "事件 2", {8, 60, 284, 46}},
    {TKind::ComboBox, "ComboBox2", "", {12, 18, 260, 20}, "GroupBox2",
     {.Bind = IdCombo, .Value = Second, .Tag = 10005, .Rows = &CallEventRows}},
});
constexpr TEvParam kParams[] = {{0, First}, {1, Second}};

constexpr TEvCmdDecl kDecl{10870, {"交换事件位置", 300, 147}, kValues, kControls, kParams, kParams};

} // namespace swap
// clang-format on

} // namespace event

} // namespace

// Q_OBJECT in a source file needs the include of EvCmdPlaces.moc at the end; without it the
// meta-object code of these classes would be undefined at link time.
class TFormEvCmd10820 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10820(QWidget* owner) : TFormEvCmdDecl(owner, k10820) {}
};

class TFormEvCmd10830 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10830(QWidget* owner) : TFormEvCmdDecl(owner, k10830) {}
};

// Must derive from TFormEvCmdPlace, because the handler of its DashBox1 casts the dialog to that
// class.
class TFormEvCmd10850 final : public TFormEvCmdPlace {
    Q_OBJECT
public:
    explicit TFormEvCmd10850(QWidget* owner) : TFormEvCmdPlace(owner, vehicle::kDecl, vehicle::kBox) {}
};

class TFormEvCmd10860 final : public TFormEvCmdPlace {
    Q_OBJECT
public:
    explicit TFormEvCmd10860(QWidget* owner) : TFormEvCmdPlace(owner, event::kDecl, event::kBox) {}
};

// Built on the plain form: its rows have no place box, so there is nothing for PickPlace or the
// place hooks to work on.
class TFormEvCmd10870 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10870(QWidget* owner) : TFormEvCmdDecl(owner, event::swap::kDecl) {}
};

class TFormEvCmd10910 final : public TFormEvCmdPlace {
    Q_OBJECT
public:
    explicit TFormEvCmd10910(QWidget* owner) : TFormEvCmdPlace(owner, cell::kTerrainDecl, cell::kBox) {}
};

// Differs from TFormEvCmd10910 only in its declaration; both use cell::kBox, so a change to that
// box reaches both dialogs.
class TFormEvCmd10920 final : public TFormEvCmdPlace {
    Q_OBJECT
public:
    explicit TFormEvCmd10920(QWidget* owner) : TFormEvCmdPlace(owner, cell::kEventDecl, cell::kBox) {}
};

// The dialog classes have no declaration in a header, so callers create them through these
// functions and hold them as the base type.
std::unique_ptr<TFormEvCmdBase> NewEvCmd10820(QWidget* owner) { return std::make_unique<TFormEvCmd10820>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd10830(QWidget* owner) { return std::make_unique<TFormEvCmd10830>(owner); }
// For the four place dialogs the constructor checks kBox against its declaration, so an index that
// does not fit leaves here as an EDeclarationError and no dialog is returned.
std::unique_ptr<TFormEvCmdBase> NewEvCmd10850(QWidget* owner) { return std::make_unique<TFormEvCmd10850>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd10860(QWidget* owner) { return std::make_unique<TFormEvCmd10860>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd10870(QWidget* owner) { return std::make_unique<TFormEvCmd10870>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd10910(QWidget* owner) { return std::make_unique<TFormEvCmd10910>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd10920(QWidget* owner) { return std::make_unique<TFormEvCmd10920>(owner); }

} // namespace zev

#include "EvCmdPlaces.moc"
