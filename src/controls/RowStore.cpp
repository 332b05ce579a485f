#include "controls/RowStore.h"

#include <QComboBox>

#include <algorithm>

namespace zev {

namespace {

bool TextBinding(TBindKind kind) { return kind == TBindKind::Text || kind == TBindKind::TextBox; }

} // namespace

TRowScope TRowStore::Scope() const {
    return {.Owner = FOwner, .ValueCount = int(FValues.size()), .Members = bool(FRecord)};
}

int32_t TRowStore::Read(const TKey& key) const {
    if (key.Record) {
        const TCatalogBaseItem* record = Record();
        return record && key.Record->GetInt ? key.Record->GetInt(*record) : 0;
    }
    const TValueAccess& access = FValues.at(size_t(key.Index));
    return access.Int.Get ? access.Int.Get() : 0;
}

void TRowStore::BindRows() {
    for (TRowField& row : FRows) row.Field = BindRow(row);
    // Rows on one value are mirrors of each other.
    for (size_t i = 0; i < FRows.size(); ++i)
        for (size_t j = i + 1; j < FRows.size(); ++j) {
            const TRowField& a = FRows[i];
            const TRowField& b = FRows[j];
            if (a.Field >= 0 && b.Field >= 0 && a.Value.Named() && a.Value == b.Value) FBinder.Mirror(a.Field, b.Field);
        }
}

TIntAccess TRowStore::IntAccess(const TRowField& row) {
    if (const TMemberKey* key = row.Value.Record) {
        TIntAccess access{[this, key] {
                              const TCatalogBaseItem* record = Record();
                              return record ? key->GetInt(*record) : 0;
                          },
                          [this, key](int32_t value) {
                              if (TCatalogBaseItem* record = Record()) key->SetInt(*record, value);
                          }};
        if (row.Filter)
            access.Filter = [this, filter = row.Filter](int32_t value) {
                const TCatalogBaseItem* record = Record();
                return record ? filter(*record, value) : value;
            };
        return access;
    }
    const TValueAccess& value = FValues.at(size_t(row.Value.Index));
    if (!value.Int.Get || !value.Int.Set) RefuseRow(Scope(), row.Name, "the value's access does not fit its kind");
    return value.Int;
}

int TRowStore::BindRow(const TRowField& row) {
    const TBindKind kind = row.Bind.Kind;
    if (kind == TBindKind::None && row.Enabled.Always()) return -1;
    QWidget* control = Control(row.Row);
    TBinding binding{.Kind = kind,
                     .Tag = row.Tag,
                     .Flags = BindingFlags(row.Flags),
                     .Table = row.Table,
                     .Box = row.Bind.Box,
                     .Entries = row.Entries,
                     .Timer = row.Bind.Timer,
                     .Place = row.Place};
    // A record's combo boxes only show: showing an entry never writes it (a kept
    // missing id never writes either, and shows the first entry).
    if (row.Value.Record && !(binding.Flags & bfKeepMissingId) &&
        (kind == TBindKind::TableCombo || kind == TBindKind::WordCombo || kind == TBindKind::IdCombo))
        binding.Flags |= bfShowOnly;
    const TMemberKey* key = row.Value.Record;
    int field;
    if (kind == TBindKind::None) {
        field = FBinder.Bind(control, binding, TIntAccess{});
    } else if (kind == TBindKind::Flags) {
        TFlagsAccess access;
        if (key) {
            access.Array = [this, key]() -> TByteArray* {
                TCatalogBaseItem* record = Record();
                return record ? key->Array(*record) : nullptr;
            };
        } else {
            access = FValues.at(size_t(row.Value.Index)).Flags;
            if (!access.Array) RefuseRow(Scope(), row.Name, "the value's access does not fit its kind");
        }
        field = FBinder.Bind(control, binding, std::move(access));
    } else if (TextBinding(kind)) {
        TTextAccess access;
        if (key) {
            access = {[this, key] {
                          const TCatalogBaseItem* record = Record();
                          return record ? key->GetText(*record) : std::string();
                      },
                      [this, key](const std::string& value) {
                          if (TCatalogBaseItem* record = Record()) key->SetText(*record, value);
                      }};
        } else {
            access = FValues.at(size_t(row.Value.Index)).Text;
            if (!access.Get || !access.Set) RefuseRow(Scope(), row.Name, "the value's access does not fit its kind");
        }
        field = FBinder.Bind(control, binding, std::move(access));
    } else {
        field = FBinder.Bind(control, binding, IntAccess(row));
    }
    if (!row.Enabled.Always()) {
        FHasRules = true;
        FBinder.SetRule(field, [this, &row] {
            // Without a record to read, every ruled row is disabled: it has nothing to edit.
            if (FRecord && !Record()) return false;
            return row.Enabled.HoldsBy([this](const TKey& k) { return Read(k); });
        });
    }
    if (kind == TBindKind::None) return field;
    if (kind == TBindKind::IdCombo && !row.IdRows.empty())
        FBinder.SetIdRows(field, FillIdCombo(*static_cast<QComboBox*>(control), row.IdRows));
    FBinder.Connect(field, [this, &row](const TFieldRead& read) { RowWritten(row, read); });
    return field;
}

void TRowStore::RowWritten(const TRowField& row, const TFieldRead& read) {
    if (FRecord && !Record()) return;
    if (row.Bind.Kind == TBindKind::TextBox) {
        // A text box's click writes nothing by itself: its handler runs the picker that
        // sets the text (and reports the change), then every row shows its value again.
        if (row.Handler) row.Handler();
        FBinder.ShowAll(); // the box, the rows on its value and the rules
        return;
    }
    if (!read.Written) return;
    if (FEvents.Written) FEvents.Written(row.Row);
    if (row.Handler) row.Handler();
    // The rules follow the values, and a row may ask for it: every row is enabled and
    // shown again.
    if (FHasRules || (row.Flags & efRefresh)) FBinder.ShowAll();
    if (FEvents.Changed) FEvents.Changed();
}

} // namespace zev
