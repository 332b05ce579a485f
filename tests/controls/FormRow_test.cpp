// The rows of the declared windows: one checker for the stores of dialogs and pages,
// member keys read and written through the record, rules keyed by values or members.
#include "controls/FormRow.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Attrib.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

// Declares small row tables and passes them to CheckFormRows, which throws EDeclarationError when
// a row breaks a rule of its scope. The scope decides how a row names its data: by an index into a
// list of values, or by a key to a member of a record. The last tests leave the checker and use
// the keys and the conditions directly, on a record or a vector of values. The store type is only
// declared, as the rows need it just as a template argument.
class TSampleStore;
using TRow = TFormRow<TSampleStore, TIdRowsFn>;

// The last enumerator is the number of values, 2, and serves as the limit in kDialog. A new value
// must go before it.
enum TValue { Kind, Count, ValueCount };

const TRowScope kDialog{.Owner = "Dialog", .ValueCount = ValueCount};
const TRowScope kPage{.Owner = "Page", .Members = true};

// The table is constexpr so that a row can be looked up in a static_assert. The dial's rule
// enables it while the value at Kind is 1.
constexpr TRow kRows[] = {
    {TKind::RadioButton, "RadioButton1", "a", {8, 8, 80, 18}, nullptr, {.Bind = {TBindKind::Radio}, .Value = Kind}},
    {TKind::DialEdit,
     "DialEdit1",
     "0..9",
     {8, 30, 80, 20},
     nullptr,
     {.Bind = {TBindKind::Dial}, .Value = Count, .Enabled = When(Kind, 1)}},
};

TEST(FormRowTest, RowNamedFindsTheRowWhileCompiling) {
    static_assert(RowNamed(kRows, "DialEdit1") == 1);
    EXPECT_NO_THROW(CheckFormRows(kDialog, std::span<const TRow>(kRows)));
}

TEST(FormRowTest, ABindingThatDoesNotFitItsControlKindIsRefused) {
    const TRow rows[] = {
        {TKind::CheckBox, "CheckBox1", "", {0, 0, 9, 9}, nullptr, {.Bind = {TBindKind::Dial}, .Value = Count}}};
    EXPECT_THROW(CheckFormRows(kDialog, std::span<const TRow>(rows)), EDeclarationError);
}

TEST(FormRowTest, AFlagOfAnotherKindIsRefused) {
    const TRow keptOnDial[] = {{TKind::DialEdit,
                                "DialEdit1",
                                "0..9",
                                {0, 0, 9, 9},
                                nullptr,
                                {.Bind = {TBindKind::Dial}, .Value = Count, .Flags = efKeepMissingId}}};
    EXPECT_THROW(CheckFormRows(kDialog, std::span<const TRow>(keptOnDial)), EDeclarationError);
    // The same flag is accepted here, on a combo box bound to a table.
    const TRow keptOnTable[] = {
        {TKind::ComboBox,
         "ComboBox1",
         "",
         {0, 0, 9, 9},
         nullptr,
         {.Bind = {TBindKind::TableCombo}, .Value = Count, .Flags = efKeepMissingId, .Table = &TableOf<&DBAttrib>}}};
    EXPECT_NO_THROW(CheckFormRows(kDialog, std::span<const TRow>(keptOnTable)));
}

TEST(FormRowTest, AMemberKeyOnADialogStoreIsRefused) {
    const TRow value[] = {{TKind::DialEdit,
                           "DialEdit1",
                           "0..9",
                           {0, 0, 9, 9},
                           nullptr,
                           {.Bind = {TBindKind::Dial}, .Value = Member<&TNoxAttribItem::RateA>()}}};
    EXPECT_THROW(CheckFormRows(kDialog, std::span<const TRow>(value)), EDeclarationError);
    EXPECT_NO_THROW(CheckFormRows(kPage, std::span<const TRow>(value)));
    // The row's own value is a valid index this time. Only the key inside its Enabled rule is of
    // the wrong sort, so rules are checked as well as values.
    const TRow rule[] = {
        {TKind::DialEdit,
         "DialEdit1",
         "0..9",
         {0, 0, 9, 9},
         nullptr,
         {.Bind = {TBindKind::Dial}, .Value = Count, .Enabled = When(Member<&TNoxAttribItem::AttribKind>(), 1)}}};
    EXPECT_THROW(CheckFormRows(kDialog, std::span<const TRow>(rule)), EDeclarationError);
}

TEST(FormRowTest, AValueIndexOnAPageStoreIsRefused) {
    // The same rows pass in the dialog scope above, so the scope alone makes the difference.
    EXPECT_THROW(CheckFormRows(kPage, std::span<const TRow>(kRows)), EDeclarationError);
}

TEST(FormRowTest, AValueIndexBeyondTheValuesIsRefused) {
    // ValueCount is 2 and the last valid index is Count, 1, so this is the first index out of
    // range.
    const TRow rows[] = {{TKind::DialEdit,
                          "DialEdit1",
                          "0..9",
                          {0, 0, 9, 9},
                          nullptr,
                          {.Bind = {TBindKind::Dial}, .Value = ValueCount}}};
    EXPECT_THROW(CheckFormRows(kDialog, std::span<const TRow>(rows)), EDeclarationError);
}

TEST(FormRowTest, AMemberKeyReadsAndWritesItsMember) {
    TNoxAttribItem record;
    const TMemberKey& rate = *Member<&TNoxAttribItem::RateB>();
    rate.SetInt(record, 250);
    EXPECT_EQ(record.RateB, 250);
    EXPECT_EQ(rate.GetInt(record), 250);
    // Asking again gives the same address, so two keys can be compared by pointer.
    EXPECT_EQ(Member<&TNoxAttribItem::RateB>(), &rate); // one key per member
    EXPECT_NE(Member<&TNoxAttribItem::RateA>(), &rate);
    // The key is taken through TCatalogItem, yet it writes the Name of a TNoxAttribItem.
    const TMemberKey& name = *Member<&TCatalogItem::Name>();
    name.SetText(record, "abc");
    EXPECT_EQ(record.Name, "abc");
}

TEST(FormRowTest, ARuleOverAMemberReadsTheRecord) {
    TNoxAttribItem record;
    // HoldsBy gets its values from this reader, so the same rule gives a new answer once the
    // record changes.
    const auto read = [&record](const TKey& key) { return key.Record->GetInt(record); };
    const TWhen magic = When(Member<&TNoxAttribItem::AttribKind>(), 1);
    EXPECT_FALSE(magic.HoldsBy(read));
    record.AttribKind = 1;
    EXPECT_TRUE(magic.HoldsBy(read));
    EXPECT_FALSE(WhenNot(Member<&TNoxAttribItem::AttribKind>(), 1).HoldsBy(read));
    // The vector is indexed by TValue: Kind is 1 and Count is 4. The first rule accepts a Count of
    // 4, while AndNot(Count, 4) rejects it.
    const std::vector<int32_t> values = {1, 4};
    EXPECT_TRUE(When(Kind, 1).And(Count, 3, 4).Holds(values));
    EXPECT_FALSE(When(Kind, 1).AndNot(Count, 4).Holds(values));
}

} // namespace
} // namespace zev
