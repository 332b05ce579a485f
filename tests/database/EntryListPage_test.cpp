// The entry-list base's loading: a page's repairs before the bindings show, and the
// page option of its combo rows (showing never writes).
#include "database/EntryListPage.h"

#include "database/DataBaseFixture.h"

#include "controls/MarkListBox.h"
#include "controls/SmartListBox.h"

#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/ND_CommonEvent.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_Switch.h"

#include <QCheckBox>
#include <QComboBox>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zevtest {
namespace {

using zev::TCatalog;
using zev::TNoxCommonEventItem;
using R = TNoxCommonEventItem;

// A page over the common events: its start kind in a combo of listed values, its
// switch in a combo of the switches.
TCatalog& CommonEvents() { return zev::DBCommonEvent(); }
TCatalog& Switches() { return zev::DBSwitch(); }
constexpr int32_t kTriggers[] = {5, 3, 4};
// clang-format off
constexpr zev::TPageFormRow kEventRows[] = {
    {zev::TKind::SmartListBox, "DataList",  "",                       {  8,  8, 180, 200}},
    {zev::TKind::ComboBox,     "ComboBox1", "called\nauto\nparallel", {196,  8, 150,  20}, nullptr, {.Bind = zev::bind::WordCombo, .Value = zev::Member<&R::Trigger>(), .Entries = kTriggers}},
    {zev::TKind::ComboBox,     "ComboBox2", "",                       {196, 40, 150,  20}, nullptr, {.Bind = zev::bind::TableCombo, .Value = zev::Member<&R::SwitchId>(), .Table = &Switches}},
};
// clang-format on

const zev::TEntryListDecl kList{.Table = &CommonEvents,
                                .Format = 584,
                                .Menu = {"复制", "粘贴", "删除", "剪切", "多重复制"},
                                .MaxCaption = "变更最大值",
                                .Head = {"page", 400, 300},
                                .ListRow = zev::RowNamed(kEventRows, "DataList")};

// The same list with a remembered position, as every page of the window has: the
// page opens on an entry and loads it while it fills.
zev::TListMemory gRemembered;
const zev::TEntryListDecl kRememberedList{.Table = &CommonEvents,
                                          .Format = 584,
                                          .Memory = &gRemembered,
                                          .Menu = kList.Menu,
                                          .MaxCaption = kList.MaxCaption,
                                          .Head = kList.Head,
                                          .ListRow = kList.ListRow};

// A page over the common events whose repair turns a start kind above 5 into 5 and
// notes whether it ran under Updating; an entry of start kind kUnreadable fails to load.
constexpr uint8_t kUnreadable = 99;

class TRepairingPage : public zev::TEntryListPage {
public:
    explicit TRepairingPage(QWidget* owner, const zev::TEntryListDecl& list = kList)
        : TEntryListPage(owner, list, kEventRows) {
        OnDataChanged = [this](zev::TFormDataBaseBase*) { ++Changes; };
        Start();
    }
    int Changes = 0;
    std::vector<bool> RepairsUnderUpdating;

protected:
    void BeforeLoad() override {
        RepairsUnderUpdating.push_back(Updating);
        if (Current() && static_cast<R*>(Current())->Trigger == kUnreadable)
            throw std::runtime_error("the entry cannot be read");
        if (Current() && static_cast<R*>(Current())->Trigger > 5) static_cast<R*>(Current())->Trigger = 5;
    }
};

class EntryListPageLoading : public TDataBaseFixture {
protected:
    EntryListPageLoading() {
        zev::DBCommonEvent().Reset(3);
        zev::DBSwitch().Reset(4);
    }
    static R& Event(int id) { return *zev::DBCommonEvent().GetById(id); }
};

TEST_F(EntryListPageLoading, TheRepairRunsUnderUpdatingBeforeTheControlsShow) {
    Event(1).Trigger = 7;
    TRepairingPage page(&Owner);
    Select(page, 0);
    auto* kind = page.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_FALSE(page.RepairsUnderUpdating.empty());
    EXPECT_TRUE(page.RepairsUnderUpdating.back());
    EXPECT_EQ(Event(1).Trigger, 5);
    EXPECT_EQ(kind->currentIndex(), 0); // the repaired value is what shows
    EXPECT_EQ(page.Changes, 0);         // a repair is no edit
    EXPECT_FALSE(page.Updating);
}

// An entry that fails to load while the page fills: one error box says why, the page
// opens with its whole list, and the other entries still load.
TEST_F(EntryListPageLoading, AFillThatFailsSaysSoOnceAndThePageGoesOn) {
    Event(1).Trigger = kUnreadable;
    gRemembered = {};
    TRepairingPage page(&Owner, kRememberedList);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"the entry cannot be read"});
    EXPECT_EQ(page.DataList->count(), 3);
    Event(2).Trigger = 7;
    Select(page, 1);
    EXPECT_EQ(Event(2).Trigger, 5);
    EXPECT_EQ(Boxes.Texts().size(), 1u);
}

TEST_F(EntryListPageLoading, ACombosValueNoLineStandsForShowsNoneAndIsKeptUntilChosen) {
    Event(1).SwitchId = 2;
    Event(2).SwitchId = 9; // beyond the four switches
    Event(3).SwitchId = 0;
    TRepairingPage page(&Owner);
    auto* combo = page.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    for (int row : {0, 1, 2}) {
        Select(page, row);
        EXPECT_EQ(combo->currentIndex(), row == 0 ? 1 : -1) << "row " << row;
    }
    EXPECT_EQ(Event(2).SwitchId, 9);
    EXPECT_EQ(Event(3).SwitchId, 0);
    EXPECT_EQ(page.Changes, 0);
    // The user's choice writes.
    Choose(combo, 3);
    EXPECT_EQ(Event(3).SwitchId, 4);
    EXPECT_EQ(page.Changes, 1);
}

using I = zev::TNoxItemItem;
TCatalog& Items() { return zev::DBItem(); }
TCatalog& Conditions() { return zev::DBStatus(); }

// A page over the items whose conditions show in two mark lists and whose "cursed"
// option in two check boxes: rows on one member, mirrored by the page.
// clang-format off
constexpr zev::TPageFormRow kItemRows[] = {
    {zev::TKind::SmartListBox, "DataList",     "",     {  8,   8, 180, 200}},
    {zev::TKind::MarkListBox,  "MarkListBox1", "",     {196,   8,  90,  80}, nullptr, {.Bind = zev::bind::Flags, .Value = zev::Member<&I::StateFlags>(), .Table = &Conditions}},
    {zev::TKind::MarkListBox,  "MarkListBox2", "",     {296,   8,  90,  80}, nullptr, {.Bind = zev::bind::Flags, .Value = zev::Member<&I::StateFlags>(), .Table = &Conditions}},
    {zev::TKind::CheckBox,     "CheckBox1",    "a",    {196, 100,  90,  20}, nullptr, {.Bind = zev::bind::Check, .Value = zev::Member<&I::Cursed>()}},
    {zev::TKind::CheckBox,     "CheckBox2",    "b",    {296, 100,  90,  20}, nullptr, {.Bind = zev::bind::Check, .Value = zev::Member<&I::Cursed>()}},
    {zev::TKind::MarkListBox,  "MarkListBox3", "x\ny", {196, 130,  90,  60}, nullptr, {.Bind = zev::bind::Flags, .Value = zev::Member<&I::AttribFlags>()}},
};
// clang-format on

const zev::TEntryListDecl kItems{.Table = &Items,
                                 .Format = 576,
                                 .Menu = {"复制", "粘贴", "删除", "剪切", "多重复制"},
                                 .MaxCaption = "变更最大值",
                                 .Head = {"page", 500, 300},
                                 .ListRow = zev::RowNamed(kItemRows, "DataList")};

class TMirrorPage : public zev::TEntryListPage {
public:
    explicit TMirrorPage(QWidget* owner) : TEntryListPage(owner, kItems, kItemRows) {
        StoreControl(zev::RowNamed(kItemRows, "MarkListBox1"), List1);
        StoreControl(zev::RowNamed(kItemRows, "MarkListBox2"), List2);
        StoreControl(zev::RowNamed(kItemRows, "MarkListBox3"), List3);
        StoreControl(zev::RowNamed(kItemRows, "CheckBox1"), Check1);
        StoreControl(zev::RowNamed(kItemRows, "CheckBox2"), Check2);
        OnDataChanged = [this](zev::TFormDataBaseBase*) { ++Changes; };
        Start();
    }
    zev::TMarkListBox* List1 = nullptr;
    zev::TMarkListBox* List2 = nullptr;
    zev::TMarkListBox* List3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    int Changes = 0;
};

class EntryListPageFlags : public TDataBaseFixture {
protected:
    EntryListPageFlags() {
        zev::DBItem().Reset(2);
        zev::DBStatus().Reset(3);
        for (int i = 0; i < 3; ++i) zev::DBStatus().Items(i)->Name = "s" + std::to_string(i + 1);
    }
    static zev::TNoxItemItem& Item(int id) { return *zev::DBItem().GetById(id); }
    static std::vector<bool> Marks(zev::TMarkListBox& list) {
        std::vector<bool> marks;
        for (int i = 0; i < list.count(); ++i) marks.push_back(list.GetChecked(i));
        return marks;
    }
};

TEST_F(EntryListPageFlags, AMarkClickWritesTheArrayAndItsMirrorFollows) {
    Item(2).SetStateCount(1);
    Item(2).SetStateFlag(1, 1);
    TMirrorPage page(&Owner);
    ASSERT_EQ(page.List1->count(), 3); // named by the table
    EXPECT_EQ(page.List1->item(2)->text(), QStringLiteral("s3"));
    Select(page, 1);
    EXPECT_EQ(Marks(*page.List1), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Marks(*page.List2), Marks(*page.List1));
    EXPECT_EQ(Item(2).StateFlags.Count(), 1); // loading writes nothing
    EXPECT_EQ(page.Changes, 0);

    page.List2->ClickMark(2, true);
    EXPECT_EQ(Item(2).StateFlags.Count(), 3);
    EXPECT_EQ(Item(2).GetStateFlag(1), 1);
    EXPECT_EQ(Item(2).GetStateFlag(2), 0);
    EXPECT_EQ(Item(2).GetStateFlag(3), 1);
    EXPECT_EQ(Marks(*page.List1), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Item(2).AttribFlags.Count(), 0); // another member's list is no mirror
    EXPECT_EQ(page.Changes, 1);

    page.Check1->click();
    EXPECT_EQ(Item(2).Cursed, 1);
    EXPECT_TRUE(page.Check2->isChecked());
    page.Check2->click();
    EXPECT_EQ(Item(2).Cursed, 0);
    EXPECT_FALSE(page.Check1->isChecked());
    EXPECT_EQ(page.Changes, 3);

    // Another entry shows its own flags in both lists.
    Select(page, 0);
    EXPECT_EQ(Marks(*page.List2), (std::vector<bool>{false, false, false}));
}

} // namespace

namespace {

// A page whose switch combo is enabled only while its record uses the switch: a rule
// over a member of the record.
// clang-format off
constexpr zev::TPageFormRow kRuleRows[] = {
    {zev::TKind::SmartListBox, "DataList",  "",       {  8,  8, 180, 200}},
    {zev::TKind::CheckBox,     "CheckBox1", "switch", {196,  8, 150,  20}, nullptr, {.Bind = zev::bind::Check, .Value = zev::Member<&R::SwitchUsed>()}},
    {zev::TKind::ComboBox,     "ComboBox2", "",       {196, 40, 150,  20}, nullptr, {.Bind = zev::bind::TableCombo, .Value = zev::Member<&R::SwitchId>(), .Enabled = zev::When(zev::Member<&R::SwitchUsed>(), 1), .Table = &Switches}},
};
// A text member bound as a combo of ids.
constexpr zev::TPageFormRow kWrongRows[] = {
    {zev::TKind::SmartListBox, "DataList",  "", {  8,  8, 180, 200}},
    {zev::TKind::ComboBox,     "ComboBox2", "", {196, 40, 150,  20}, nullptr, {.Bind = zev::bind::IdCombo, .Value = zev::Member<&R::Name>(), .Rows = &zev::ClassOrNoneRows}},
};
// clang-format on

class TRulePage : public zev::TEntryListPage {
public:
    TRulePage(QWidget* owner, std::span<const zev::TPageFormRow> rows) : TEntryListPage(owner, kList, rows) { Start(); }
};

} // namespace

TEST_F(EntryListPageLoading, ARuleOverAMemberEnablesItsControlWithTheRecord) {
    Event(1).SwitchUsed = 0;
    TRulePage page(&Owner, kRuleRows);
    Select(page, 0);
    auto* used = page.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
    auto* combo = page.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    EXPECT_FALSE(combo->isEnabled());
    used->click();
    EXPECT_EQ(Event(1).SwitchUsed, 1);
    EXPECT_TRUE(combo->isEnabled());
}

TEST_F(EntryListPageLoading, AKeyThatCannotShowItsKindIsRefusedWhenThePageIsMade) {
    try {
        TRulePage page(&Owner, kWrongRows);
        FAIL() << "made";
    } catch (const zev::EDeclarationError& e) {
        EXPECT_NE(std::string(e.what()).find("ComboBox2: the binding's member does not fit its kind"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace zevtest
