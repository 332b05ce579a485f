/*
 * Refuses declared form rows that do not fit their store, and turns row flags into the binding
 * core's flags. CheckRow takes the facts of one row and tests it in steps: control kind, the
 * helpers its kind needs, the key, the member's accessors, the flags, then the rule through
 * CheckRule. The first misfit ends the check, because RefuseRow throws.
 */
#include "controls/FormRow.h"

namespace zev {

// The two flag sets have their own bit values, so each flag is carried over by name. Flags without
// a line here, such as efRefresh, efListLine and the builder's, drop out.
unsigned BindingFlags(unsigned rowFlags) {
    return ((rowFlags & efPlainEnable) ? unsigned(bfPlainEnable) : 0u) |
           ((rowFlags & efKeptEnable) ? unsigned(bfKeptEnable) : 0u) |
           ((rowFlags & efHidden) ? unsigned(bfHidden) : 0u) |
           ((rowFlags & efClampShown) ? unsigned(bfClampShown) : 0u) |
           ((rowFlags & efAlwaysFallBack) ? unsigned(bfAlwaysFallBack) : 0u) |
           ((rowFlags & efKeepMissingId) ? unsigned(bfKeepMissingId) : 0u);
}

void RefuseRow(const TRowScope& scope, const char* row, const char* what) {
    throw EDeclarationError(scope.Owner + ", row " + (row ? row : "?") + ": " + what);
}

namespace {

// Whether the scope has the key: a dialog its working values, a page its record's
// members.
bool Has(const TRowScope& scope, const TKey& key) {
    // A member key leaves Index at -1, so Record has to be tested first. An empty key fails the
    // range test; callers that allow one ask Named() before. With ValueCount 3 the indexes 0 to 2
    // pass.
    if (key.Record) return scope.Members;
    return key.Index >= 0 && key.Index < scope.ValueCount;
}

bool TextKind(TBindKind kind) { return kind == TBindKind::Text || kind == TBindKind::TextBox; }

} // namespace

void CheckRule(const TRowScope& scope, const char* row, const TWhen& when) {
    // A clause without a key always holds, so it is skipped; a rule of one clause has such a
    // Second.
    for (const TClause* clause : {&when.First, &when.Second})
        if (clause->Key.Named() && !Has(scope, clause->Key))
            RefuseRow(scope, row, "the rule names no value of its store");
}

void CheckRow(const TRowScope& scope, const TRowFacts& row) {
    if (!row.Name) RefuseRow(scope, nullptr, "a control without a name");
    const TBindKind kind = row.Bind.Kind;
    if (kind != TBindKind::None && ControlKindOf(kind) != row.Kind)
        RefuseRow(scope, row.Name, "the binding does not fit the control's kind");
    if (kind == TBindKind::IdBox && !row.Bind.Box) RefuseRow(scope, row.Name, "an id box without its kind");
    if (kind == TBindKind::TableCombo && !row.Table) RefuseRow(scope, row.Name, "a table combo box without its table");
    if (kind == TBindKind::IdCombo && !row.Rows) RefuseRow(scope, row.Name, "a combo of ids without its rows");
    if ((kind == TBindKind::Minutes || kind == TBindKind::Seconds) && !row.Bind.Timer)
        RefuseRow(scope, row.Name, "a timer edit without its rule");
    if (kind == TBindKind::TextBox && !row.Handler) RefuseRow(scope, row.Name, "a text box without its picker");
    // A dialog's text controls show its working text and name no value; a page's show
    // a text member.
    if (TextKind(kind) && !row.Value.Named()) {
        if (!scope.Text) RefuseRow(scope, row.Name, "a text control in a store without a text");
    } else if (kind != TBindKind::None && !Has(scope, row.Value)) {
        RefuseRow(scope, row.Name, "the binding names no value of its store");
    }
    // A record's member must reach the value as the kind shows it.
    if (const TMemberKey* member = row.Value.Record; member && kind != TBindKind::None) {
        // MakeMemberKey fills only the accessors of the member's type. A Dial over a std::string
        // member therefore finds GetInt null and is refused.
        const bool fits = TextKind(kind)             ? member->GetText != nullptr
                          : kind == TBindKind::Flags ? member->Array != nullptr
                                                     : member->GetInt != nullptr;
        if (!fits) RefuseRow(scope, row.Name, "the binding's member does not fit its kind");
    }
    if ((row.Flags & efKeepMissingId) && kind != TBindKind::TableCombo)
        RefuseRow(scope, row.Name, "a kept missing id off a table combo");
    if ((row.Flags & efClampShown) && kind != TBindKind::Dial)
        RefuseRow(scope, row.Name, "a clamp on show off a dial edit");
    // Runs for unbound rows too, as they can carry a rule. Enabled is read without a null test;
    // FactsOf points it into the row's binding.
    CheckRule(scope, row.Name, *row.Enabled);
}

} // namespace zev
