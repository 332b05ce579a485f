// The store of a window declared as rows: values by index and a record's members,
// typed and clicked as a user does; rules following each write; mirrors; handlers.
#include "controls/RowStore.h"

#include "ControlTestUtil.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/NoxBase.h"

#include "ZEV_RT/ND_Attrib.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zev {
namespace {

// Declared ahead because the row table needs the type and the handlers' addresses before the
// class, while the class itself builds from the table.
class TRowSample;
// These are positions in the list given to SetValues, so the two orders must agree.
enum TValue { vKind, vCount, vName, kValues };

void CountWritten(TRowSample& form);
void ButtonClick(TRowSample& form);
void PickName(TRowSample& form);

// clang-format off
constexpr TRow<TRowSample> kSampleRows[] = {
    {TKind::RadioButton, "RadioButton1", "a",    {8,   8, 80, 18}, nullptr, {.Bind = bind::Radio, .Value = vKind, .Tag = 0}},
    {TKind::RadioButton, "RadioButton2", "b",    {96,  8, 80, 18}, nullptr, {.Bind = bind::Radio, .Value = vKind, .Tag = 1}},
    {TKind::GroupBox,    "GroupBox1",    "数",   {8,  30, 180, 48}, nullptr, {.Enabled = When(vKind, 1)}},
    {TKind::DialEdit,    "DialEdit1",    "0..999", {8, 20, 80, 20}, "GroupBox1", {.Bind = bind::Dial, .Value = vCount, .Handler = &CountWritten}},
    {TKind::DialEdit,    "DialEdit2",    "0..999", {96, 20, 80, 20}, "GroupBox1", {.Bind = bind::Dial, .Value = vCount}},
    {TKind::Edit,        "OverEdit1",    "",     {8,  84, 180, 20}, nullptr, {.Bind = bind::TextEdit, .Value = vName, .Tag = 8}},
    {TKind::Button,      "Button1",      "按",   {8, 110, 80, 24}, nullptr, {.Handler = &ButtonClick}},
    {TKind::DashBox,     "DashBox1",     "",     {96, 110, 96, 20}, nullptr, {.Bind = bind::TextBox, .Value = vName, .Handler = &PickName}},
};
// clang-format on

class TRowSample : public TFormNoxBase {
public:
    // The accesses are set before Build, which checks the rows against them. The control pointers
    // can be fetched only after Build has made the controls, and ShowAll comes last to put the
    // fields' values into them.
    TRowSample() : TFormNoxBase(nullptr) {
        // One entry per value in TValue's order: Kind, Count and Name. Each gives a getter and a
        // setter, so the store works on the form's own fields and keeps them current as the user
        // types.
        FStore.SetValues({{.Int = {[this] { return Kind; }, [this](int32_t v) { Kind = v; }}},
                          {.Int = {[this] { return Count; }, [this](int32_t v) { Count = v; }}},
                          {.Text = {[this] { return Name; }, [this](const std::string& v) { Name = v; }}}});
        // The number logged is the row's position in kSampleRows, so adding or moving rows changes
        // the expected log texts.
        FStore.SetEvents({.Written = [this](int row) { Log.push_back("written " + std::to_string(row)); },
                          .Changed = [this] { Log.push_back("changed"); }});
        FStore.Build(*this, {"示例", 200, 140}, std::span<const TRow<TRowSample>>(kSampleRows));
        // Controls are looked up by row name, so reordering the table does not break these lines.
        FStore.StoreControl(RowNamed(kSampleRows, "DialEdit1"), Dial1);
        FStore.StoreControl(RowNamed(kSampleRows, "DialEdit2"), Dial2);
        FStore.StoreControl(RowNamed(kSampleRows, "RadioButton2"), Radio2);
        FStore.StoreControl(RowNamed(kSampleRows, "Button1"), Button);
        FStore.StoreControl(RowNamed(kSampleRows, "DashBox1"), Dash);
        FStore.StoreControl(RowNamed(kSampleRows, "OverEdit1"), Edit);
        FStore.ShowAll();
    }
    int32_t Kind = 0;
    int32_t Count = 5;
    std::string Name;
    std::vector<std::string> Log;
    TDialEdit* Dial1 = nullptr;
    TDialEdit* Dial2 = nullptr;
    QRadioButton* Radio2 = nullptr;
    QPushButton* Button = nullptr;
    TDashBox* Dash = nullptr;
    TOverEdit* Edit = nullptr;
    // Declared last, so it is destroyed first and its callbacks, which capture this, do not
    // outlive the fields they use.
    TRowStore FStore{*this, "TRowSample"};
};

void CountWritten(TRowSample& form) { form.Log.push_back("handler"); }
void ButtonClick(TRowSample& form) { form.Log.push_back("click"); }
// Changes only the field and touches no control, so whatever the boxes show afterwards was put
// there by the store.
void PickName(TRowSample& form) { form.Name = "picked"; }

TEST(RowStore, TypedValuesFollowTheRulesAndMirrorsAndStayWhenShownAgain) {
    TRowSample form;
    ASSERT_TRUE(zevtest::ShowActive(form));
    // The dial edit has no rule of its own. It lies inside GroupBox1, whose rule wants Kind 1, and
    // Qt disables the children of a disabled parent.
    EXPECT_FALSE(form.Dial1->isEnabled()); // Kind 0: the group's rule fails
    // Clicks near the left edge, on the button's round mark, since the middle of the control may
    // lie beyond its text.
    QTest::mouseClick(form.Radio2, Qt::LeftButton, {}, QPoint(4, form.Radio2->height() / 2));
    EXPECT_EQ(form.Kind, 1);
    EXPECT_TRUE(form.Dial1->isEnabled()); // shown again after the write
    // The radio button's write has been logged too; without clearing, its entries would come
    // first.
    form.Log.clear();
    form.Dial1->setFocus();
    // The typed digits must replace the 5 shown at the start rather than be added to it.
    form.Dial1->selectAll();
    QTest::keyClicks(form.Dial1, QStringLiteral("123"));
    EXPECT_EQ(form.Count, 123);
    EXPECT_EQ(form.Dial2->GetValue(), 123); // the mirror on one value
    // Each key: the store's Written, the row's handler, then Changed.
    ASSERT_GE(form.Log.size(), 3u);
    // DialEdit1 is the fourth row of the table, so its index is 3. Only the first key's entries
    // are compared; the later keys add their own.
    EXPECT_EQ(form.Log[0], "written 3");
    EXPECT_EQ(form.Log[1], "handler");
    EXPECT_EQ(form.Log[2], "changed");
    // Showing everything again reads from Count, so the typed number must come back unchanged.
    form.FStore.ShowAll();
    EXPECT_EQ(form.Dial1->GetValue(), 123);
}

// On a text box the row's handler acts as the picker: it runs on the box's button and sets Name,
// and the store then shows the new text in both rows bound to vName.
TEST(RowStore, ATextBoxsClickRunsItsPickerAndShowsTheTextAgain) {
    TRowSample form;
    ASSERT_TRUE(zevtest::ShowActive(form));
    QTest::mouseClick(form.Dash->Button(), Qt::LeftButton);
    EXPECT_EQ(form.Name, "picked");
    EXPECT_EQ(form.Dash->Text(), QStringLiteral("picked"));
    EXPECT_EQ(form.Edit->text(), QStringLiteral("picked")); // the edit on the same value
}

// The exact comparison also proves that a row without a value raises neither Written nor Changed.
TEST(RowStore, AnUnboundRowsHandlerRunsOnItsClickOnly) {
    TRowSample form;
    ASSERT_TRUE(zevtest::ShowActive(form));
    QTest::mouseClick(form.Button, Qt::LeftButton);
    EXPECT_EQ(form.Log, std::vector<std::string>{"click"});
}

// A record window: the rows reach an attribute's members.
class TRecordSample;
// clang-format off
constexpr TRow<TRecordSample> kRecordRows[] = {
    {TKind::DialEdit, "DialEdit1", "0..500", {8,  8, 80, 20}, nullptr, {.Bind = bind::Dial, .Value = Member<&TNoxAttribItem::RateA>(), .Enabled = WhenNot(Member<&TNoxAttribItem::AttribKind>(), 1)}},
    {TKind::DialEdit, "DialEdit2", "0..500", {8, 32, 80, 20}, nullptr, {.Bind = bind::Dial, .Value = Member<&TNoxAttribItem::RateA>()}},
    {TKind::CheckBox, "CheckBox1", "k",      {8, 56, 80, 18}, nullptr, {.Bind = bind::Check, .Value = Member<&TNoxAttribItem::AttribKind>()}},
};
// clang-format on

class TRecordSample : public TFormNoxBase {
public:
    // The record is handed over as a function returning a base class pointer, and the rows reach
    // its fields through Member. It must be set before Build and ShowAll use the rows.
    explicit TRecordSample(TNoxAttribItem* record) : TFormNoxBase(nullptr), Record(record) {
        FStore.SetRecord([this]() -> TCatalogBaseItem* { return Record; });
        FStore.Build(*this, {"记录", 100, 80}, std::span<const TRow<TRecordSample>>(kRecordRows));
        FStore.StoreControl(RowNamed(kRecordRows, "DialEdit1"), Dial1);
        FStore.StoreControl(RowNamed(kRecordRows, "DialEdit2"), Dial2);
        FStore.StoreControl(RowNamed(kRecordRows, "CheckBox1"), Check);
        FStore.ShowAll();
    }
    // Borrowed from the caller, which must keep the record alive as long as the form. It may be
    // null.
    TNoxAttribItem* Record;
    TDialEdit* Dial1 = nullptr;
    TDialEdit* Dial2 = nullptr;
    QCheckBox* Check = nullptr;
    TRowStore FStore{*this, "TRecordSample"};
};

TEST(RowStore, RowsOverARecordWriteItsMembersAndFollowItsRules) {
    TNoxAttribItem record;
    // Set before the form is made, so the first showing must already read it from the record.
    record.RateA = 40;
    TRecordSample form(&record);
    ASSERT_TRUE(zevtest::ShowActive(form));
    EXPECT_EQ(form.Dial2->GetValue(), 40);
    form.Dial1->setFocus();
    form.Dial1->selectAll();
    QTest::keyClicks(form.Dial1, QStringLiteral("77"));
    EXPECT_EQ(record.RateA, 77);
    EXPECT_EQ(form.Dial2->GetValue(), 77);
    // Ticking the box writes 1 to AttribKind, the one value at which DialEdit1's rule disables it.
    // DialEdit2 shows the same RateA but has no rule.
    QTest::mouseClick(form.Check, Qt::LeftButton, {}, QPoint(4, form.Check->height() / 2));
    EXPECT_EQ(record.AttribKind, 1);
    EXPECT_FALSE(form.Dial1->isEnabled());
    EXPECT_EQ(record.RateA, 77); // disabled, the value stays
}

// A rule that has no record to read counts as failed, so DialEdit1 is disabled. DialEdit2 carries
// no rule, which lets the test type into it and check that nothing reaches the other dial.
TEST(RowStore, WithoutARecordTheRuledRowsAreDisabledAndTypingWritesNothing) {
    TRecordSample form(nullptr);
    ASSERT_TRUE(zevtest::ShowActive(form));
    EXPECT_FALSE(form.Dial1->isEnabled());
    form.Dial2->setFocus();
    form.Dial2->selectAll();
    QTest::keyClicks(form.Dial2, QStringLiteral("9")); // nothing to write to: no crash, no mirror shown
    EXPECT_NE(form.Dial1->GetValue(), 9);
}

// A value index whose access is of another kind than its row's binding.
class TWrongAccess;
constexpr TRow<TWrongAccess> kWrongRows[] = {
    {TKind::Edit, "OverEdit1", "", {8, 8, 80, 20}, nullptr, {.Bind = bind::TextEdit, .Value = 0}}};
class TWrongAccess : public TFormNoxBase {
public:
    TWrongAccess() : TFormNoxBase(nullptr) {
        // Value 0 offers only an integer access, while the row bound to it is a text edit.
        FStore.SetValues({{.Int = {[] { return 0; }, [](int32_t) {}}}});
        FStore.Build(*this, {"错", 100, 40}, std::span<const TRow<TWrongAccess>>(kWrongRows));
    }
    TRowStore FStore{*this, "TWrongAccess"};
};

// The constructor must throw, so FAIL is reached only if the mismatch went unnoticed. The message
// has to name both the window, taken from the store's second argument, and the row, so that a
// wrong table entry can be found.
TEST(RowStore, AValueWhoseAccessDoesNotFitItsRowIsRefusedWhenTheWindowIsMade) {
    try {
        TWrongAccess form;
        FAIL() << "made";
    } catch (const EDeclarationError& e) {
        EXPECT_NE(std::string(e.what()).find("TWrongAccess, row OverEdit1"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace zev
