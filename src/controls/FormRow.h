#pragma once
// One row type for the declared windows: a form builder row (kind, component name,
// caption, place, parent) with the binding of its control, named by designated
// initializers: the kind of the binding core (a `bind::` kind), the key of the value
// it shows, a Tag, the enable rule, flags, a table, a handler and a rows function.
// The key is a working value (its index in the window's enum of values) or a member
// of a record (Member<&R::M>()). The stores over these rows (a window's TRowStore,
// which entry-list pages use over their current entry, and the command dialogs'
// TFormEvCmdDecl) reach their values through the keys, and one checker refuses a row
// that does not fit (CheckFormRows).
//   {TKind::RadioButton, "RadioButton1", "...", {8, 20, 160, 18}, "GroupBox2",
//    {.Bind = bind::Radio, .Value = Kind, .Tag = 1, .Flags = efRefresh}}       a dialog
//   {.Bind = bind::Dial, .Value = Member<&TNoxItemItem::Price>()}              a page
#include "controls/FieldBinding.h"
#include "controls/FormBuilder.h"

#include "ZEV_RT/Catalog.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace zev {

template <class>
class TCountedArray;
using TByteArray = TCountedArray<uint8_t>;

// A member of a record class as a key: how the store reads and writes it. There is
// one object per member, so its address tells rows on one member apart from others.
struct TMemberKey {
    int32_t (*GetInt)(const TCatalogBaseItem&) = nullptr;             // an integral member
    void (*SetInt)(TCatalogBaseItem&, int32_t) = nullptr;             //
    std::string (*GetText)(const TCatalogBaseItem&) = nullptr;        // a text member
    void (*SetText)(TCatalogBaseItem&, const std::string&) = nullptr; //
    TByteArray* (*Array)(TCatalogBaseItem&) = nullptr;                // a flag array member
};

namespace rowdetail {
template <class>
struct TMemberOf;
template <class C, class T>
struct TMemberOf<T C::*> {
    using Class = C;
    using Type = T;
};
template <auto M>
consteval TMemberKey MakeMemberKey() {
    using C = typename TMemberOf<decltype(M)>::Class;
    using T = typename TMemberOf<decltype(M)>::Type;
    TMemberKey key;
    if constexpr (std::is_same_v<T, std::string>) {
        key.GetText = [](const TCatalogBaseItem& r) -> std::string { return static_cast<const C&>(r).*M; };
        key.SetText = [](TCatalogBaseItem& r, const std::string& v) { static_cast<C&>(r).*M = v; };
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        key.GetInt = [](const TCatalogBaseItem& r) { return static_cast<int32_t>(static_cast<const C&>(r).*M); };
        key.SetInt = [](TCatalogBaseItem& r, int32_t v) { static_cast<C&>(r).*M = static_cast<T>(v); };
    } else {
        static_assert(std::is_same_v<T, TByteArray>, "a member of a number, a text or a flag array");
        key.Array = [](TCatalogBaseItem& r) -> TByteArray* { return &(static_cast<C&>(r).*M); };
    }
    return key;
}
template <auto M>
inline constexpr TMemberKey kMemberKey = MakeMemberKey<M>();
} // namespace rowdetail

// The key of a record's member: Member<&TNoxItemItem::Price>().
template <auto M>
constexpr const TMemberKey* Member() {
    return &rowdetail::kMemberKey<M>;
}

// What a row shows: a dialog's working value (by index, from the dialog's enum of
// values) or a member of a page's current record. An empty key names nothing.
struct TKey {
    int16_t Index = -1;
    const TMemberKey* Record = nullptr;
    constexpr TKey() = default;
    constexpr TKey(int index) : Index(int16_t(index)) {}         // NOLINT: rows name values plainly
    constexpr TKey(const TMemberKey* member) : Record(member) {} // NOLINT
    constexpr bool Named() const { return Index >= 0 || Record; }
    constexpr bool operator==(const TKey& other) const { return Index == other.Index && Record == other.Record; }
};

// A rule over the keyed values: a clause "the value of Key is one of In[0..Count)"
// (negated: "is none of them"), and optionally a second clause that must hold as
// well; each clause carries its own negation. A clause of no key always holds, so the
// empty rule is "always". Enable rules, and a dialog's reading and writing rows, take
// the same forms:
//   When(Kind, 0)                      Kind is 0
//   WhenNot(Kind, 0, 7)                Kind is neither 0 nor 7
//   When(Operation, 0).And(Kind, 1)    both
//   When(Operation, 0).AndNot(Kind, 1) Operation is 0 and Kind is not 1
//   When(Member<&R::Kind>(), 1, 2)     a page: the record's Kind is 1 or 2
//   WhenBit(Flags, 4).AndNoBit(Flags, 8) Flags has bit 2 set and bit 3 clear
struct TClause {
    TKey Key = {};
    bool Negated = false;
    uint8_t Count = 0;
    int32_t In[4] = {};
    bool Bits = false; // "the value has a bit of In[0]" in place of "is one of In"
    // Read answers the value of a key.
    template <class TRead>
    bool HoldsBy(const TRead& read) const {
        if (!Key.Named()) return true;
        const int32_t value = read(Key);
        bool listed = Bits && (value & In[0]) != 0;
        for (int i = 0; !Bits && i < Count; ++i)
            if (value == In[i]) listed = true;
        return listed != Negated;
    }
};
template <class... T>
constexpr TClause Clause(bool negated, TKey key, T... in) {
    static_assert(sizeof...(in) >= 1 && sizeof...(in) <= 4);
    return TClause{key, negated, uint8_t(sizeof...(in)), {int32_t(in)...}};
}
constexpr TClause BitClause(bool negated, TKey key, int32_t mask) { return TClause{key, negated, 1, {mask}, true}; }
struct TWhen {
    TClause First = {};
    TClause Second = {};
    template <class... T>
    constexpr TWhen And(TKey key, T... in) const {
        return {First, Clause(false, key, in...)};
    }
    template <class... T>
    constexpr TWhen AndNot(TKey key, T... in) const {
        return {First, Clause(true, key, in...)};
    }
    constexpr TWhen AndBit(TKey key, int32_t mask) const { return {First, BitClause(false, key, mask)}; }
    constexpr TWhen AndNoBit(TKey key, int32_t mask) const { return {First, BitClause(true, key, mask)}; }
    // Read answers the value of a key.
    template <class TRead>
    bool HoldsBy(const TRead& read) const {
        return First.HoldsBy(read) && Second.HoldsBy(read);
    }
    // Over a dialog's working values; a key beyond them is a fault of the caller.
    bool Holds(std::span<const int32_t> values) const {
        return HoldsBy([values](const TKey& key) -> int32_t {
            if (key.Index < 0 || size_t(key.Index) >= values.size()) throw EAssertionFailed(__FILE__, __LINE__);
            return values[size_t(key.Index)];
        });
    }
    constexpr bool Always() const { return !First.Key.Named() && !Second.Key.Named(); }
};
template <class... T>
constexpr TWhen When(TKey key, T... in) {
    return {Clause(false, key, in...)};
}
template <class... T>
constexpr TWhen WhenNot(TKey key, T... in) {
    return {Clause(true, key, in...)};
}
// The value has a bit of the mask (WhenBit), or none of them (WhenNoBit).
constexpr TWhen WhenBit(TKey key, int32_t mask) { return {BitClause(false, key, mask)}; }
constexpr TWhen WhenNoBit(TKey key, int32_t mask) { return {BitClause(true, key, mask)}; }

// How a control shows and sets its value: a kind of the binding core and, for an id
// box, the box's own kind, for the two edits of a timer, the timer's rule.
struct TBind {
    TBindKind Kind = TBindKind::None;
    const TIdBox* Box = nullptr;
    const TTimerRule* Timer = nullptr;
};

// The binding kinds as rows name them ({.Bind = bind::Radio}, or Radio under
// `using namespace bind`). An id box's kind and a timer's rule come from the layer
// that owns the picker (bind::SwitchBox and the like).
namespace bind {
inline constexpr TBind Radio{TBindKind::Radio};           // Tag: the value the button stands for
inline constexpr TBind Dial{TBindKind::Dial};             // limits in the caption; Tag: the offset shown;
                                                          // .Table: its count the maximum
inline constexpr TBind Check{TBindKind::Check};           // 0 / 1; Tag: the bits of a flag set
inline constexpr TBind TableCombo{TBindKind::TableCombo}; // Table's names; value = row + 1
inline constexpr TBind WordCombo{TBindKind::WordCombo};   // the caption's words; value = row + Tag, or
                                                          // the entry's value of Entries
inline constexpr TBind TextEdit{TBindKind::Text};         // a text; Tag = its byte limit (0: none)
// A dash box showing a text; its click runs the row's Handler (a picker that sets
// the text), then the controls are filled again.
inline constexpr TBind TextBox{TBindKind::TextBox};
// The rows of the row's Rows function; value = the chosen row's id. A dialog: a
// value no row carries becomes Tag (the fallback) at every showing; a page: a value
// above every row's id shows the fallback's row, and the value is kept.
inline constexpr TBind IdCombo{TBindKind::IdCombo};
// A slider; Tag = the scale (0 or 1: one to one, 10: a tone row's ten per cent a
// step). Shown at value div scale within its limits, the value unchanged; moved, the
// value := position x scale. A slider and a dial edit on one value are a pair: a
// change of either shows the new value in the other, whose own change then does
// nothing.
inline constexpr TBind Slider{TBindKind::Slider};
// A check-mode mark list over a flag array member: line i shows flag i + 1. The
// lines are the names of .Table when given, else the form fills them.
inline constexpr TBind Flags{TBindKind::Flags};
// A colour picker of a colour index; an index outside its colours shows none and is
// kept.
inline constexpr TBind ColorPicker{TBindKind::ColorPicker};
// An id box of the box given: a dash box showing its caption, whose click runs its
// picker.
constexpr TBind IdBox(const TIdBox* box) { return {TBindKind::IdBox, box}; }
} // namespace bind

// Flags of a row, beside the builder's (cfDefault ... cfAlignClient, below 0x1000000).
enum : unsigned {
    efRefresh = 0x1000000,         // the store shows every control again after the control's change
                                   // (a row store does so after every write once it has rules)
    efPlainEnable = 0x2000000,     // disabled by its rule but still showing its value
    efHidden = 0x10000000,         // hidden, not disabled, while its rule fails (a group and
                                   // its controls go out of view together)
    efClampShown = 0x20000000,     // a dial edit: showing the value stores it clamped to the edit's limits
    efAlwaysFallBack = 0x40000000, // a combo of ids: its fallback applies disabled too
    efKeepMissingId = 0x80000000,  // a table combo: an id the table lacks shows the first entry and
                                   // is kept until the user chooses
    efListLine = 0x4000000,        // a page's record name: the entry's list line follows a change
    efKeptEnable = 0x8000000,      // disabled by its rule but still showing its value, on the
                                   // disabled background
};
// The builder's own flags of a row.
inline constexpr unsigned kBuilderFlags = 0xFFFFFF;
// The binding core's flags (bfPlainEnable ...) of a row's flags.
unsigned BindingFlags(unsigned rowFlags);

// The table function of a database table: TableOf<&DBItem>.
using TTableFn = TCatalog& (*)();
template <auto Table>
TCatalog& TableOf() {
    return Table();
}

// What a row does beyond its builder row. TStore is the class its handler takes (the
// store, or the form the store serves), TRowsFn the store's rows function of a combo
// of ids.
template <class TStore, class TRowsFn>
struct TRowBinding {
    TBind Bind = {};
    TKey Value = {}; // the value shown (a dialog's text controls: none, the working text)
    int32_t Tag = 0;
    TWhen Enabled = {};
    unsigned Flags = 0;                    // the builder's and the above
    TTableFn Table = nullptr;              // TableCombo, Flags: the lines; Dial: its count the maximum (at least 1)
    void (*Handler)(TStore&) = nullptr;    // runs after the binding's own change (unbound: on the kind's event)
    TRowsFn Rows = nullptr;                // IdCombo: its rows
    std::span<const int32_t> Entries = {}; // WordCombo: the value of each entry, in order
    TPickerPlace Place = {};               // IdBox: where its picker opens
    // The value to store for the control's value, given the record (a limit that
    // depends on other members); a page's rows only.
    int32_t (*Filter)(const TCatalogBaseItem&, int32_t) = nullptr;
};

struct TRowBox {
    int Left, Top, Width, Height;
};

// One row: the builder's row and its binding.
template <class TStore, class TRowsFn>
struct TFormRow {
    TKind Kind;
    const char* Name;
    const char* Caption;
    TRowBox Box;
    const char* Parent = nullptr; // a group or frame listed above; the form when null
    TRowBinding<TStore, TRowsFn> Is = {};
};

// The index of the row named `name`, found while compiling: a name no row has does not
// compile. A store's class reaches a control of its rows through it (StoreControl), so
// a renamed row fails the build.
template <class TRows>
consteval int RowNamed(const TRows& rows, std::string_view name) {
    int i = 0;
    for (const auto& row : rows) {
        if (row.Name && std::string_view(row.Name) == name) return i;
        ++i;
    }
    throw "no row of that name";
}

// A declaration that does not fit: raised when a store is built, naming its owner
// and the row.
class EDeclarationError : public Exception {
public:
    using Exception::Exception;
};

// What a store offers its rows' keys: the number of working values (a dialog), record
// members (a page), a working text (a dialog with a text).
struct TRowScope {
    std::string Owner; // "Command 10110", "TFormEDItem": named in the error
    int ValueCount = 0;
    bool Members = false;
    bool Text = false;
};

// The facts of one row the checker reads, whatever its store.
struct TRowFacts {
    TKind Kind;
    const char* Name;
    TBind Bind;
    TKey Value;
    const TWhen* Enabled;
    unsigned Flags;
    bool Table, Handler, Rows;
};
template <class TStore, class TRowsFn>
TRowFacts FactsOf(TKind kind, const char* name, const TRowBinding<TStore, TRowsFn>& b) {
    return {
        kind, name, b.Bind, b.Value, &b.Enabled, b.Flags, b.Table != nullptr, b.Handler != nullptr, b.Rows != nullptr};
}

// Refuses (EDeclarationError naming the owner and the row) a row whose binding kind
// does not take its control kind, a kind without what it needs (an id box's kind, a
// table combo's table, a combo of ids' rows, a timer's rule, a text box's picker), a
// key the scope does not have (a value index beyond the values, a member in a dialog,
// a value index in a page, a text control without a text), a rule naming such a key,
// or a clamp on show off a dial edit.
void CheckRow(const TRowScope& scope, const TRowFacts& row);
// Refuses a rule whose keys the scope does not have (`what` names it in the error).
void CheckRule(const TRowScope& scope, const char* row, const TWhen& when);
[[noreturn]] void RefuseRow(const TRowScope& scope, const char* row, const char* what);

template <class TStore, class TRowsFn>
void CheckFormRows(const TRowScope& scope, std::span<const TFormRow<TStore, TRowsFn>> rows) {
    for (const auto& row : rows) CheckRow(scope, FactsOf(row.Kind, row.Name, row.Is));
}

// A row's handler that runs a member function of the store's class (the class taken
// from the member): {.Handler = &Call<&TFormEDItem::RadioButton5Click>}. Values after
// the member are its arguments: &Call<&TFormEvCmd11750::PickTile, 0>.
template <class Member>
struct TMemberClass;
template <class C, class R, class... A>
struct TMemberClass<R (C::*)(A...)> {
    using Class = C;
};
template <auto Member, auto... Args, class TStore>
void Call(TStore& store) {
    (static_cast<typename TMemberClass<decltype(Member)>::Class&>(store).*Member)(Args...);
}

} // namespace zev
