#pragma once
// The store of a window declared as rows (controls/FormRow.h) over the values its rows
// name: a record's members (a database page's current entry, a dialog's working copy,
// the system record) or values by index (a window's own fields, in the order of its
// enum of values). It builds the window from the rows, binds every bound row through
// the binding core, keeps the enable rules, mirrors the rows on one value and runs a
// row's handler after its control wrote the value:
//   a change of a bound control: the value := the control's; then Written(row), the
//     row's handler, every row enabled and shown again when the window has rules or
//     the row asks for it (efRefresh),
//     Changed();
//   a text box's click: the row's handler (the picker that sets the text and reports
//     the change), then the box shows the text again;
//   an unbound row's handler runs on its kind's event (a click, a paint).
// A row reaches its control through its index (RowNamed), never through a name looked
// up at run time.
#include "controls/FieldBinding.h"
#include "controls/FormBuilder.h"
#include "controls/FormRow.h"

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace zev {

// A row of a window whose handlers take the window's class; its combos of ids list
// rows of the database's tables.
template <class TStore>
using TRow = TFormRow<TStore, TIdRowsFn>;

// What a value index reaches: an integer, a text or a flag array.
struct TValueAccess {
    TIntAccess Int = {};
    TTextAccess Text = {};
    TFlagsAccess Flags = {};
};

// What the window adds around a write of a row's control.
struct TRowEvents {
    std::function<void(int row)> Written; // first, before the row's handler
    std::function<void()> Changed;        // last, after the rows were shown again
};

class TRowStore {
public:
    // Owner names the window in a declaration error ("TFormEDSystem").
    TRowStore(TFormNoxBase& form, std::string owner) : FForm(form), FOwner(std::move(owner)), FBinder(form) {}

    // The record the rows' member keys reach (answering null: no record; nothing is
    // written, every row with a rule is disabled, and a window with no record to show
    // calls EnableAll rather than ShowAll, which would show zeros).
    void SetRecord(std::function<TCatalogBaseItem*()> record) { FRecord = std::move(record); }
    // What the rows' value indexes reach, in the order of the window's values.
    void SetValues(std::vector<TValueAccess> values) { FValues = std::move(values); }
    void SetEvents(TRowEvents events) { FEvents = std::move(events); }

    // Checks the rows against the values set, builds the window from them (caption,
    // size, every row's control) and binds them. TStore is the class the rows'
    // handlers take, an object of which `store` is.
    template <class TStore, class TRowsFn>
    void Build(TStore& store, const TFormHead& head, std::span<const TFormRow<TStore, TRowsFn>> rows) {
        Build(store, rows, [this, &head](const std::vector<TRowSpec>& specs) { BuildFormRows(FForm, head, specs); });
    }
    // The same for a window whose base builds it around the rows (a picker placing
    // them beside its lists): `build` is given the rows as the builder takes them and
    // makes every one of them.
    template <class TStore, class TRowsFn>
    void Build(TStore& store, std::span<const TFormRow<TStore, TRowsFn>> rows,
               const std::function<void(const std::vector<TRowSpec>&)>& build) {
        CheckFormRows(Scope(), rows);
        FControls.assign(rows.size(), nullptr);
        std::vector<TRowSpec> specs;
        specs.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            std::function<void()> handler;
            if (r.Is.Bind.Kind == TBindKind::None && r.Is.Handler) handler = [&store, h = r.Is.Handler] { h(store); };
            specs.push_back({r.Kind, r.Name, r.Caption, QRect(r.Box.Left, r.Box.Top, r.Box.Width, r.Box.Height),
                             r.Is.Flags & kBuilderFlags, std::move(handler), r.Parent, Into(FControls[i])});
        }
        build(specs);
        for (size_t i = 0; i < rows.size(); ++i)
            if (!FControls[i]) RefuseRow(Scope(), rows[i].Name, "the window made no control for the row");
        FRows.clear();
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& is = rows[i].Is;
            std::function<void()> handler;
            if (is.Bind.Kind != TBindKind::None && is.Handler) handler = [&store, h = is.Handler] { h(store); };
            TIdRows idRows;
            if constexpr (std::is_same_v<TRowsFn, TIdRowsFn>) {
                if (is.Rows) idRows = is.Rows();
            }
            FRows.push_back({int(i), rows[i].Name, is.Bind, is.Value, is.Tag, is.Enabled, is.Flags, is.Table,
                             is.Entries, is.Place, is.Filter, std::move(handler), std::move(idRows), -1});
        }
        BindRows();
    }

    QWidget* Control(int row) const { return FControls.at(size_t(row)); }
    // Stores the control of a row (RowNamed) into a field of the window's class; a
    // field of another class than the row's control raises EInvalidCast naming it.
    template <class W>
    void StoreControl(int row, W*& field) const {
        StoreComponent(field, Control(row));
    }
    // The binder field of a row (-1: an unbound row without a rule).
    int Field(int row) const { return FRows.at(size_t(row)).Field; }

    // Enables every row by its rule and shows every value (under Updating).
    void ShowAll() { FBinder.ShowAll(); }
    // Enables every row by its rule without showing values (no record to show).
    void EnableAll() { FBinder.EnableAll(); }
    // Fills the combo boxes of tables with the tables' names again.
    void FillTables() { FBinder.FillTables(); }
    TCatalogBaseItem* Record() const { return FRecord ? FRecord() : nullptr; }
    TFieldBinder& Binder() { return FBinder; }

private:
    struct TRowField {
        int Row;
        const char* Name;
        TBind Bind;
        TKey Value;
        int32_t Tag;
        TWhen Enabled;
        unsigned Flags;
        TTableFn Table;
        std::span<const int32_t> Entries;
        TPickerPlace Place;
        int32_t (*Filter)(const TCatalogBaseItem&, int32_t);
        std::function<void()> Handler;
        TIdRows IdRows;
        int Field;
    };
    TRowScope Scope() const;
    // The value a key names now (0 without a record).
    int32_t Read(const TKey& key) const;
    void BindRows();
    int BindRow(const TRowField& row);
    TIntAccess IntAccess(const TRowField& row);
    void RowWritten(const TRowField& row, const TFieldRead& read);

    TFormNoxBase& FForm;
    std::string FOwner;
    TFieldBinder FBinder;
    std::function<TCatalogBaseItem*()> FRecord;
    std::vector<TValueAccess> FValues;
    TRowEvents FEvents;
    std::vector<QWidget*> FControls;
    std::vector<TRowField> FRows;
    bool FHasRules = false;
};

} // namespace zev
