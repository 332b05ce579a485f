// Call an event: a common event, a page of a map event chosen here, or an event and
// page taken from variables. The page is kept within the chosen event's pages (at
// least page 1, also for an event without pages).
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "ZEV_RT/DataBaseObj.h"
#include "controls/DialEdits.h"
#include "events/core/SceneCommandRules.h"

#include <algorithm>

namespace zev {

namespace {

using namespace bind;

// Mode selects one pair of the values after it: 0 the common event, which has no page, 1 Event and
// Page, 2 the two variables. The order must match the rows of kValues.
enum { Mode, CommonEvent, Event, Page, EventVariable, PageVariable, ValueCount };

// Both the start value of Event and the Tag of its combo box.
constexpr int32_t kThisEvent = 10005;

constexpr TEvValue kValues[] = {
    {.Start = 0},          // Mode
    {.Start = 1},          // CommonEvent
    {.Start = kThisEvent}, // Event
    {.Start = 1},          // Page
    {.Start = 1},          // EventVariable
    {.Start = 1},          // PageVariable
};
// Checks the number of rows only, not their order.
static_assert(std::size(kValues) == ValueCount);

// clang-format off
constexpr auto kOwnRows = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox1", "呼叫指定事件", {8, 6, 305, 188}, "TabControl1"},
    {TKind::RadioButton, "RadioButton1", "命令事件", {10, 18, 200, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Mode, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBox1", "", {26, 40, 240, 20}, "GroupBox1",
     {.Bind = TableCombo, .Value = CommonEvent, .Enabled = When(Mode, 0), .Table = &TableOf<&DBCommonEvent>}},
    {TKind::RadioButton, "RadioButton2", "地图事件（直接指定）", {10, 68, 200, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Mode, .Tag = 1, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBox2", "", {26, 90, 170, 20}, "GroupBox1",
     {.Bind = IdCombo, .Value = Event, .Tag = kThisEvent, .Enabled = When(Mode, 1), .Flags = efRefresh,
      .Rows = &CallEventRows}},
    {TKind::DialEdit, "DialEdit1", "1..1", {202, 90, 60, 20}, "GroupBox1",
     {.Bind = Dial, .Value = Page, .Enabled = When(Mode, 1)}},
    {TKind::Label, "Label1", "页", {266, 93, 24, 14}, "GroupBox1", {.Enabled = When(Mode, 1)}},
    {TKind::RadioButton, "RadioButton3", "地图事件(由变量指定)", {10, 118, 200, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Mode, .Tag = 2, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox1", "", {26, 140, 90, 20}, "GroupBox1",
     {.Bind = VariableBox, .Value = EventVariable, .Enabled = When(Mode, 2)}},
    {TKind::Label, "Label2", "次的事件", {120, 143, 52, 14}, "GroupBox1", {.Enabled = When(Mode, 2)}},
    {TKind::DashBox, "DashBox2", "", {176, 140, 90, 20}, "GroupBox1",
     {.Bind = VariableBox, .Value = PageVariable, .Enabled = When(Mode, 2)}},
    {TKind::Label, "Label3", "页", {270, 143, 24, 14}, "GroupBox1", {.Enabled = When(Mode, 2)}},
});
// clang-format on

constexpr int kClientWidth = 337, kClientHeight = 249;
// The frame goes first because GroupBox1 has TabControl1 as its parent, which kOwnRows does not
// contain.
constexpr auto kControls = Concat(TabFrame(kClientWidth, kClientHeight), kOwnRows);

// p2 is 0 for a common event.
constexpr TEvParam kParams[] = {{0, Mode},
                                {1, CommonEvent, When(Mode, 0)},
                                {1, Event, When(Mode, 1)},
                                {2, Page, When(Mode, 1)},
                                {1, EventVariable, When(Mode, 2)},
                                {2, PageVariable, When(Mode, 2)}};

// The same kParams serve reading and writing. Mode 1 with event 3 and page 2 gives p0 = 1, p1 = 3,
// p2 = 2.
constexpr TEvCmdDecl kDecl{
    12330, {"呼叫指定事件", kClientWidth, kClientHeight, "确定(&O)"}, kValues, kControls, kParams, kParams};

} // namespace

class TFormEvCmd12330 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd12330(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
        // The dial edit is kept because its declared range, "1..1", is only a start; AfterUpdate
        // sets the real maximum.
        StoreControl(RowNamed(kControls, "DialEdit1"), DialEdit1);
    }

    TDialEdit* DialEdit1 = nullptr;

protected:
    // The page's maximum follows the chosen event; the page is brought within it.
    void AfterUpdate() override {
        // In the other modes the page is neither shown as enabled nor written, so it stays as it
        // is.
        if (Values[Mode] != 1) return;
        // Must be at least 1, as std::clamp below requires an upper bound no lower than its lower
        // one.
        const int32_t maximum = CallEventPageMax(Context, Values[Event]);
        // The maximum is set before the value; otherwise a page such as 3 would lie outside the
        // old range.
        DialEdit1->SetMaxValue(maximum);
        // Changes the working value, not just the display: page 5 becomes 3 for an event with
        // three pages, and going back to a longer event does not restore the 5.
        Values[Page] = std::clamp(Values[Page], 1, maximum);
        // Shows the page again, since the clamp may have changed it after the controls were
        // filled.
        DialEdit1->SetValue(Values[Page]);
    }
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd12330(QWidget* owner) { return std::make_unique<TFormEvCmd12330>(owner); }

} // namespace zev

#include "EvCmd12330.moc"
