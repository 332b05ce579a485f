/*
 * Moves values between controls and the accessors they are bound to. Bind checks and appends a
 * field, and later calls name the field by the index it answers. Values reach the controls through
 * ShowField while the form's Updating flag is held, so that the handlers made by Connect stay
 * quiet. A user's change goes the other way: Read stores it through ReadControl, shows the
 * partners again, then reports a changed database, and the form's own callback comes last. Combo
 * rows and ids have to be in place before ShowAll, because a value without a row can be replaced
 * by its fallback.
 */
#include "controls/FieldBinding.h"

#include "ZEV_RT/Catalog.h"
#include "controls/ColorPicker.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/EditorPaint.h"
#include "controls/MarkListBox.h"
#include "controls/Placement.h"
#include "controls/Slider.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace zev {

namespace {

// Whether the control is of the class the binding kind shows its value with.
bool FitsKind(QWidget* control, TBindKind kind) {
    // The static casts in the rest of the code rely on this check. A null control fails for every
    // kind, since qobject_cast answers null for it.
    switch (kind) {
    case TBindKind::None: return control != nullptr;
    case TBindKind::Radio: return qobject_cast<QRadioButton*>(control) != nullptr;
    case TBindKind::Dial:
    case TBindKind::Minutes:
    case TBindKind::Seconds: return qobject_cast<TDialEdit*>(control) != nullptr;
    case TBindKind::Check: return qobject_cast<QCheckBox*>(control) != nullptr;
    case TBindKind::TableCombo:
    case TBindKind::WordCombo:
    case TBindKind::IdCombo: return qobject_cast<QComboBox*>(control) != nullptr;
    case TBindKind::IdBox:
    case TBindKind::TextBox: return qobject_cast<TDashBox*>(control) != nullptr;
    case TBindKind::Text: return qobject_cast<TOverEdit*>(control) != nullptr;
    case TBindKind::Slider: return qobject_cast<TSlider*>(control) != nullptr;
    case TBindKind::Flags: return qobject_cast<TMarkListBox*>(control) != nullptr;
    case TBindKind::ColorPicker: return qobject_cast<TColorPicker*>(control) != nullptr;
    }
    return false;
}

// Checks or unchecks a radio button. An exclusive button cannot be unchecked by
// itself: no button of its group then stands for the value.
void ShowRadio(QRadioButton& radio, bool checked) {
    if (radio.isChecked() == checked) return;
    if (checked) {
        radio.setChecked(true);
        return;
    }
    radio.setAutoExclusive(false);
    radio.setChecked(false);
    // Restored at once, so that checking another button of the group unchecks this one again.
    radio.setAutoExclusive(true);
}

// Shows a number in a dial edit unless the edit shows that value already. A re-show
// of every field runs after each keystroke of an edit (its change writes the value,
// then the page or dialog shows its fields again): the text being typed, partial or
// below the minimum ("-" on the way to "-7", "2" on the way to "250" with a minimum
// of 10), stays as long as it reads as the value, or the typing would be replaced.
// An emptied edit (disabled with its value emptied) always shows the value again.
void ShowDial(TDialEdit& dial, int value) {
    // The comparison uses the clamped value because the edit cannot read as a value outside its
    // limits; comparing the raw one would replace the text at every showing.
    if (!dial.text().isEmpty() && dial.GetValue() == dial.Clamped(value)) return;
    dial.SetValue(value);
}

void ShowIndex(QComboBox& combo, int index) {
    if (combo.currentIndex() != index) combo.setCurrentIndex(index);
}

// The page option's showing of a combo of ids: the value's row; above every id the
// fallback's row; else none. Nothing is written.
void ShowIdComboUnwritten(QComboBox& combo, std::span<const int32_t> ids, int32_t value, int32_t fallback,
                          bool enabled) {
    auto row = std::find(ids.begin(), ids.end(), value);
    // With the ids 1, 2, 5 and the fallback 1, the value 9 lies above 5 and shows row 0, while 3
    // shows no row. The empty test has to come first, as max_element of an empty range gives an
    // end that must not be read. The ids need not be sorted.
    if (row == ids.end() && !ids.empty() && value > *std::max_element(ids.begin(), ids.end()))
        row = std::find(ids.begin(), ids.end(), fallback);
    const auto index = row == ids.end() ? -1 : int(row - ids.begin());
    // The ids and the combo's rows are filled separately, so a row beyond the combo's count shows
    // as no selection.
    ShowIndex(combo, enabled && index < combo.count() ? index : -1);
}

} // namespace

std::vector<int32_t> FillIdCombo(QComboBox& combo, const TIdRows& rows) {
    std::vector<int32_t> ids;
    QStringList captions;
    ids.reserve(rows.size());
    captions.reserve(qsizetype(rows.size()));
    for (const TIdRow& row : rows) {
        ids.push_back(row.Id);
        captions << FromCp936(row.Caption);
    }
    // Qt selects row 0 when items are added to an empty combo. Without the blocker that would
    // signal a choice the user never made; the value still has to be shown afterwards.
    const QSignalBlocker quiet(combo);
    combo.clear();
    combo.addItems(captions);
    return ids;
}

int32_t ShowIdCombo(QComboBox& combo, std::span<const int32_t> ids, int32_t value, int32_t fallback, bool enabled) {
    if (!enabled) {
        ShowIndex(combo, -1);
        return value;
    }
    // With the ids 0, 4, 7 and the fallback 0, the value 5 selects row 0 and the answer is 0.
    // Storing the answer is left to the caller.
    auto row = std::find(ids.begin(), ids.end(), value);
    if (row == ids.end()) {
        value = fallback;
        row = std::find(ids.begin(), ids.end(), value);
    }
    // A fallback that is itself not among the ids selects nothing, yet it is still the value
    // answered.
    const auto index = row == ids.end() ? -1 : int(row - ids.begin());
    ShowIndex(combo, enabled && index < combo.count() ? index : -1);
    return value;
}

// Groups the kinds as FitsKind does. A new kind needs a case in both: without one there, Bind
// refuses its control, and without one here, Connect passes on Label.
TKind ControlKindOf(TBindKind kind) {
    switch (kind) {
    case TBindKind::None: break;
    case TBindKind::Radio: return TKind::RadioButton;
    case TBindKind::Dial:
    case TBindKind::Minutes:
    case TBindKind::Seconds: return TKind::DialEdit;
    case TBindKind::Check: return TKind::CheckBox;
    case TBindKind::TableCombo:
    case TBindKind::WordCombo:
    case TBindKind::IdCombo: return TKind::ComboBox;
    case TBindKind::IdBox:
    case TBindKind::TextBox: return TKind::DashBox;
    case TBindKind::Text: return TKind::Edit;
    case TBindKind::Slider: return TKind::Slider;
    case TBindKind::Flags: return TKind::MarkListBox;
    case TBindKind::ColorPicker: return TKind::ColorPicker;
    }
    return TKind::Label;
}

void PlacePicker(QWidget& picker, QWidget& owner, const TPickerPlace& place) {
    if (place.Near) PlaceDialogNearOwner(picker, owner, place.Left, place.Top);
    else CenterPickerOnOwner(picker, owner);
}

// The checks come before the push, so a refused binding leaves the fields and their indices as
// they were. Box and Timer are kept as pointers and used at later shows and reads, so what they
// point to must outlive the binder.
int TFieldBinder::Add(QWidget* control, const TBinding& binding) {
    if (!FitsKind(control, binding.Kind)) throw EInvalidCast();
    if (binding.Kind == TBindKind::IdBox && !binding.Box) throw EAssertionFailed(__FILE__, __LINE__);
    if ((binding.Kind == TBindKind::Minutes || binding.Kind == TBindKind::Seconds) && !binding.Timer)
        throw EAssertionFailed(__FILE__, __LINE__);
    // The entries are copied into the field's own vector and the span is then cleared, so the
    // caller's array may go away after the call.
    TField field{control, binding, {binding.Entries.begin(), binding.Entries.end()}, {}, {}, {}, {}, {}};
    field.Binding.Entries = {};
    FFields.push_back(std::move(field));
    return int(FFields.size()) - 1;
}

namespace {
bool ShowsText(TBindKind kind) { return kind == TBindKind::Text || kind == TBindKind::TextBox; }
} // namespace

int TFieldBinder::Bind(QWidget* control, const TBinding& binding, TIntAccess access) {
    if (ShowsText(binding.Kind) || binding.Kind == TBindKind::Flags) throw EAssertionFailed(__FILE__, __LINE__);
    const int index = Add(control, binding);
    // Add has just appended the field, so back() is the one at index.
    FFields.back().Int = std::move(access);
    return index;
}

int TFieldBinder::Bind(QWidget* control, const TBinding& binding, TTextAccess access) {
    if (!ShowsText(binding.Kind)) throw EAssertionFailed(__FILE__, __LINE__);
    const int index = Add(control, binding);
    FFields.back().Text = std::move(access);
    if (binding.Kind == TBindKind::Text && binding.Tag > 0) static_cast<TOverEdit*>(control)->SetMaxLength(binding.Tag);
    return index;
}

int TFieldBinder::Bind(QWidget* control, const TBinding& binding, TFlagsAccess access) {
    // Only the function is checked here. The array it answers may still be null at any time, which
    // ShowField and ReadControl test for themselves.
    if (binding.Kind != TBindKind::Flags || !access.Array) throw EAssertionFailed(__FILE__, __LINE__);
    const int index = Add(control, binding);
    FFields.back().Flags = std::move(access);
    static_cast<TMarkListBox*>(control)->SetMode(TMarkMode::mmCheck);
    return index;
}

void TFieldBinder::SetRule(int field, std::function<bool()> rule) { FFields.at(size_t(field)).Rule = std::move(rule); }

void TFieldBinder::Connect(int field, std::function<void(const TFieldRead&)> after) {
    const TField& f = FFields.at(size_t(field));
    // The handler keeps the index and not the reference, because a later Bind can move the fields
    // in memory. It also keeps this, so the binder must stay in place for as long as the control
    // can signal.
    auto handler = [this, field, after = std::move(after)] {
        const TFieldRead read = Read(field);
        if (after) after(read);
    };
    if (f.Binding.Kind == TBindKind::Flags) {
        // A mark list's change is a mark the user clicks, not a selection.
        QObject::connect(static_cast<TMarkListBox*>(f.Control), &TMarkListBox::OnClickMark, &FForm,
                         [this, handler = std::move(handler)] {
                             // This signal is connected directly, so the Updating test and the
                             // Dispatch are done here by hand. The form is the connection's
                             // context, which ends the connection when the form is destroyed.
                             if (!FForm.Updating) FForm.Dispatch(handler);
                         });
        return;
    }
    ConnectChange(FForm, f.Control, ControlKindOf(f.Binding.Kind), std::move(handler));
}

void TFieldBinder::PairSliderAndDial(int slider, int dial) {
    TField& s = FFields.at(size_t(slider));
    TField& d = FFields.at(size_t(dial));
    if (s.Binding.Kind != TBindKind::Slider || d.Binding.Kind != TBindKind::Dial)
        throw EAssertionFailed(__FILE__, __LINE__);
    Mirror(slider, dial);
}

void TFieldBinder::Mirror(int a, int b) {
    TField& first = FFields.at(size_t(a));
    TField& second = FFields.at(size_t(b));
    if (a == b) throw EAssertionFailed(__FILE__, __LINE__);
    // Each field holds the other's index once, however often the pair is mirrored. Links are
    // direct: mirroring 0 with 1 and 1 with 2 does not link 0 with 2, so a group of three needs
    // three calls.
    if (std::find(first.Partners.begin(), first.Partners.end(), b) == first.Partners.end()) first.Partners.push_back(b);
    if (std::find(second.Partners.begin(), second.Partners.end(), a) == second.Partners.end())
        second.Partners.push_back(a);
}

// Shows values only: the partners' rules are not applied to their controls, and the caller must
// already hold Updating. A partner with bfHidden counts as enabled, since it keeps its value while
// out of view.
void TFieldBinder::ShowPartners(const TField& field) {
    for (int partner : field.Partners) {
        const TField& p = FFields[size_t(partner)];
        ShowField(p, Enabled(p) || (p.Binding.Flags & bfHidden) != 0);
    }
}

void TFieldBinder::FillTables() {
    TUpdating updating(FForm);
    for (const TField& f : FFields) {
        const TBindKind kind = f.Binding.Kind;
        // A Dial may have a table too, but only for its maximum, which ShowField takes; it has no
        // rows to fill.
        if ((kind != TBindKind::TableCombo && kind != TBindKind::Flags) || !f.Binding.Table) continue;
        const TCatalog& table = f.Binding.Table();
        QStringList names;
        for (long k = 0; k < table.Count(); ++k) names << FromCp936(table.Items(k)->Name);
        if (kind == TBindKind::Flags) {
            auto* list = static_cast<TMarkListBox*>(f.Control);
            list->clear();
            list->addItems(names);
            continue;
        }
        auto* combo = static_cast<QComboBox*>(f.Control);
        // Refilling leaves Qt's own selection, row 0, whatever the value is. Updating keeps it
        // from being read back as the value 1, and the field has to be shown again afterwards.
        combo->clear();
        combo->addItems(names);
    }
}

void TFieldBinder::SetIdRows(int field, std::vector<int32_t> ids) {
    TField& f = FFields.at(size_t(field));
    // Only replaces the ids; the combo changes at the next showing. Their order must match the
    // rows, as both showing and reading go by position.
    if (f.Binding.Kind != TBindKind::IdCombo) throw EAssertionFailed(__FILE__, __LINE__);
    f.Entries = std::move(ids);
}

bool TFieldBinder::ApplyRule(const TField& f) {
    const unsigned flags = f.Binding.Flags;
    const bool enabled = Enabled(f);
    // Without a rule the control is left alone, so an enabled state set by the form itself stands.
    if (!f.Rule) return enabled;
    // The flags are tested in order: bfHidden wins over bfKeptEnable, and that over bfPlainEnable.
    // With none of them, disabling also empties the control.
    if (flags & bfHidden) f.Control->setHidden(!enabled);
    else if (flags & bfKeptEnable) {
        // A group disabled as a whole shows its editing controls on the disabled
        // background too.
        EnableControls(enabled, {f.Control}, TDisabledValue::Kept);
        PaintEnabledBases(*f.Control);
    } else if (flags & bfPlainEnable) f.Control->setEnabled(enabled);
    else EnableControls(enabled, {f.Control});
    return enabled;
}

void TFieldBinder::EnableAll() {
    TUpdating updating(FForm);
    for (const TField& f : FFields) ApplyRule(f);
}

void TFieldBinder::ShowAll() {
    TUpdating updating(FForm);
    for (const TField& f : FFields) {
        const bool hidden = (f.Binding.Flags & bfHidden) != 0;
        const bool plain = (f.Binding.Flags & (bfPlainEnable | bfKeptEnable)) != 0 || hidden;
        // The rule is applied before the value is shown, since disabling may empty the control and
        // a plain field must get its value back. Each rule runs just before its own field, so it
        // sees what the fallback or clamp of an earlier field has stored.
        const bool enabled = ApplyRule(f);
        const TBindKind kind = f.Binding.Kind;
        // A disabled IdCombo is passed on as well, so that bfAlwaysFallBack can still correct its
        // value. Other disabled fields without a flag stay as the rule left them.
        if (enabled || plain || kind == TBindKind::Radio || kind == TBindKind::IdCombo) ShowField(f, enabled || hidden);
    }
}

void TFieldBinder::Show(int field) {
    TUpdating updating(FForm);
    const TField& f = FFields.at(size_t(field));
    ShowField(f, Enabled(f) || (f.Binding.Flags & bfHidden) != 0);
}

// The enabled argument matters only to IdCombo and TableCombo; the other kinds show their value
// either way. The caller must hold Updating, or the changes made here would be read back as the
// user's.
void TFieldBinder::ShowField(const TField& f, bool enabled) {
    const TBinding& b = f.Binding;
    if (b.Kind == TBindKind::None) return;
    if (b.Kind == TBindKind::Text) {
        auto* edit = static_cast<TOverEdit*>(f.Control);
        const QString text = FromCp936(f.Text.Get());
        if (edit->text() != text) edit->SetText(text);
        return;
    }
    if (b.Kind == TBindKind::TextBox) {
        auto* box = static_cast<TDashBox*>(f.Control);
        const QString text = FromCp936(f.Text.Get());
        if (box->Text() != text) box->SetText(text);
        return;
    }
    if (b.Kind == TBindKind::Flags) {
        auto* list = static_cast<TMarkListBox*>(f.Control);
        const TByteArray* flags = f.Flags.Array();
        for (int i = 0; i < list->count(); ++i) {
            const bool on = flags && flags->Get(i + 1) != 0;
            if (list->GetChecked(i) != on) list->SetChecked(i, on);
        }
        return;
    }
    const int32_t value = f.Int.Get();
    switch (b.Kind) {
    case TBindKind::Radio: ShowRadio(*static_cast<QRadioButton*>(f.Control), value == b.Tag); break;
    case TBindKind::Dial: {
        auto* dial = static_cast<TDialEdit*>(f.Control);
        // Taken anew at each showing, so the maximum follows entries added to or removed from the
        // table.
        if (b.Table) dial->SetMaxValue(int(std::clamp<long>(b.Table().Count(), 1, INT32_MAX)));
        // Added in 64 bits, as a value near the end of the range plus Tag could overflow. With Tag
        // 1 the value 5 shows as 6, and reading 6 gives back 5.
        const int64_t shown = std::clamp<int64_t>(int64_t(value) + b.Tag, INT32_MIN, INT32_MAX);
        ShowDial(*dial, int32_t(shown));
        // With Tag 0 and a maximum of 99, the value 120 shows as 99 and 99 is stored. Partners
        // shown earlier still hold 120, so they are shown again.
        if ((b.Flags & bfClampShown) && dial->GetValue() != shown) {
            f.Int.Set(int32_t(std::clamp<int64_t>(int64_t(dial->GetValue()) - b.Tag, INT32_MIN, INT32_MAX)));
            ShowPartners(f);
        }
        break;
    }
    case TBindKind::Slider: {
        // Truncated toward zero, as the integer division of the value by the scale.
        static_cast<TSlider*>(f.Control)->SetPosition(int(value / std::max(b.Tag, 1)));
        break;
    }
    case TBindKind::Minutes: ShowDial(*static_cast<TDialEdit*>(f.Control), b.Timer->Minutes(value)); break;
    case TBindKind::Seconds: ShowDial(*static_cast<TDialEdit*>(f.Control), b.Timer->Seconds(value)); break;
    case TBindKind::IdCombo: {
        auto* combo = static_cast<QComboBox*>(f.Control);
        if (b.Flags & bfShowOnly) {
            // Showing never writes, so a combo disabled but still showing its value
            // (bfPlainEnable, bfKeptEnable) shows it as an enabled one does.
            ShowIdComboUnwritten(*combo, f.Entries, value, b.Tag,
                                 enabled || (b.Flags & (bfPlainEnable | bfKeptEnable)));
            break;
        }
        const bool fallBack = enabled || (b.Flags & bfAlwaysFallBack) != 0;
        const int32_t shown = ShowIdCombo(*combo, f.Entries, value, b.Tag, fallBack);
        // With bfAlwaysFallBack a disabled combo has just been given a row, so it is emptied here;
        // only the corrected value remains.
        if (!enabled) ShowIndex(*combo, -1);
        if (shown != value) f.Int.Set(shown);
        break;
    }
    case TBindKind::Check: {
        auto* check = static_cast<QCheckBox*>(f.Control);
        // With Tag 4 the value 6 shows checked and 3 unchecked. A Tag of several bits shows
        // checked as soon as one of them is set.
        const bool on = b.Tag != 0 ? (value & b.Tag) != 0 : value != 0;
        if (check->isChecked() != on) check->setChecked(on);
        break;
    }
    case TBindKind::TableCombo: {
        auto* combo = static_cast<QComboBox*>(f.Control);
        const bool present = value >= 1 && value <= combo->count();
        if (b.Flags & bfShowOnly) {
            ShowIndex(*combo, (enabled || (b.Flags & (bfPlainEnable | bfKeptEnable))) && present ? value - 1 : -1);
        } else if (b.Flags & bfKeepMissingId) {
            ShowIndex(*combo, present ? value - 1 : 0);
        } else if (enabled && value > combo->count()) {
            f.Int.Set(1); // an id the table lacks falls back to the first
            ShowIndex(*combo, combo->count() > 0 ? 0 : -1);
        } else {
            // Values below 1 come here too and are not replaced. With five names, an enabled 7 has
            // become 1 above, while 0 selects nothing and stays 0.
            ShowIndex(*combo, present ? value - 1 : -1);
        }
        break;
    }
    case TBindKind::ColorPicker: {
        auto* picker = static_cast<QComboBox*>(f.Control);
        ShowIndex(*picker, value >= 0 && value < picker->count() ? int(value) : -1);
        break;
    }
    case TBindKind::WordCombo: {
        auto* combo = static_cast<QComboBox*>(f.Control);
        if (f.Entries.empty()) {
            // With Tag 10 the value 12 selects row 2. The 64-bit subtraction cannot overflow.
            const int64_t row = int64_t(value) - b.Tag;
            ShowIndex(*combo, row >= 0 && row < combo->count() ? int(row) : -1);
            break;
        }
        int index = -1;
        // The loop runs to the end, so of equal entries the last one is selected: 3 among 0, 3, 3
        // gives row 2.
        for (size_t i = 0; i < f.Entries.size(); ++i)
            if (f.Entries[i] == value) index = int(i);
        ShowIndex(*combo, index);
        break;
    }
    case TBindKind::IdBox: {
        auto* box = static_cast<TDashBox*>(f.Control);
        const QString caption = FromCp936(b.Box->Caption(value));
        if (box->Text() != caption) box->SetText(caption);
        break;
    }
    default: break;
    }
}

TFieldRead TFieldBinder::Read(int field) {
    const TField& f = FFields.at(size_t(field));
    // The value must be stored before the partners are shown, because they fetch it through their
    // own accessors.
    const TFieldRead read = ReadControl(f, field);
    if (!f.Partners.empty()) {
        TUpdating updating(FForm);
        ShowPartners(f);
    }
    if (f.Binding.Kind == TBindKind::IdBox) Show(field);
    if (read.DbChanged && FDbChanged) FDbChanged();
    return read;
}

// An empty answer means that nothing was written. Kinds that only set wanted go on to the common
// store at the end; IdBox, Text and Flags store for themselves and return, so a Filter does not
// apply to them.
TFieldRead TFieldBinder::ReadControl(const TField& f, int field) {
    const TBinding& b = f.Binding;
    QWidget* w = f.Control;
    int32_t wanted = 0;
    switch (b.Kind) {
    case TBindKind::None: return {};
    case TBindKind::Radio:
        // In a group, the button that loses its mark must not write over the value of the one that
        // gains it.
        if (!static_cast<QRadioButton*>(w)->isChecked()) return {};
        wanted = b.Tag;
        break;
    case TBindKind::Dial:
        wanted =
            int32_t(std::clamp<int64_t>(int64_t(static_cast<TDialEdit*>(w)->GetValue()) - b.Tag, INT32_MIN, INT32_MAX));
        break;
    case TBindKind::ColorPicker: {
        const int index = static_cast<QComboBox*>(w)->currentIndex();
        if (index < 0) return {};
        wanted = index;
        break;
    }
    case TBindKind::Minutes: wanted = b.Timer->WithMinutes(f.Int.Get(), static_cast<TDialEdit*>(w)->GetValue()); break;
    case TBindKind::Seconds: wanted = b.Timer->WithSeconds(f.Int.Get(), static_cast<TDialEdit*>(w)->GetValue()); break;
    case TBindKind::IdCombo: {
        const int index = static_cast<QComboBox*>(w)->currentIndex();
        // Covers no selection as well as a row without an id; the value then stays.
        if (index < 0 || index >= int(f.Entries.size())) return {};
        wanted = f.Entries[size_t(index)];
        break;
    }
    case TBindKind::Check: {
        const bool on = static_cast<QCheckBox*>(w)->isChecked();
        // With Tag 4, checking turns 3 into 7 and unchecking turns 7 into 3; the bits outside Tag
        // are kept.
        if (b.Tag == 0) wanted = on ? 1 : 0;
        else wanted = on ? (f.Int.Get() | b.Tag) : (f.Int.Get() & ~b.Tag);
        break;
    }
    // Row 2 gives 3, and no selection, -1, gives 0.
    case TBindKind::TableCombo: wanted = static_cast<QComboBox*>(w)->currentIndex() + 1; break;
    case TBindKind::WordCombo: {
        const int index = static_cast<QComboBox*>(w)->currentIndex();
        if (f.Entries.empty()) {
            wanted = index + b.Tag;
            break;
        }
        if (index < 0 || index >= int(f.Entries.size())) return {};
        wanted = f.Entries[size_t(index)];
        break;
    }
    case TBindKind::IdBox: {
        // The picker works on a copy, so a cancelled pick leaves the stored id alone, even if the
        // copy was changed.
        int32_t id = f.Int.Get();
        const TPickResult picked = b.Box->Pick(*w->window(), id, b.Place);
        if (picked.Ok) f.Int.Set(id);
        return {picked.Ok, picked.DbChanged};
    }
    case TBindKind::Text: f.Text.Set(ToCp936(static_cast<TOverEdit*>(w)->text())); return {true, false};
    case TBindKind::Slider: {
        // Multiplied in 64 bits and then clamped, so a large scale cannot overflow. Position 5
        // with Tag 10 gives 50.
        const int64_t scaled = int64_t(static_cast<TSlider*>(w)->Position()) * std::max(b.Tag, 1);
        wanted = int32_t(std::clamp<int64_t>(scaled, INT32_MIN, INT32_MAX));
        break;
    }
    case TBindKind::TextBox: return {};
    case TBindKind::Flags: {
        TByteArray* flags = f.Flags.Array();
        if (!flags) return {};
        auto* list = static_cast<TMarkListBox*>(w);
        // The array is brought to the line count first, so that each index from 1 to the count
        // exists when it is set.
        flags->Resize(list->count(), 0);
        for (int i = 0; i < list->count(); ++i) flags->Set(i + 1, list->GetChecked(i) ? 1 : 0);
        return {true, false};
    }
    }
    if (!f.Int.Filter) {
        f.Int.Set(wanted);
        return {true, false};
    }
    // A filtered value: stored only when it differs, the control set back to it.
    const int32_t stored = f.Int.Filter(wanted);
    // Say the value is 20 and the filter allows at most 20. A typed 30 gives 20, which is already
    // stored, so nothing is written and Written stays false; but 20 differs from the 30 in the
    // control, so Show sets it back.
    const bool written = stored != f.Int.Get();
    if (written) f.Int.Set(stored);
    if (stored != wanted) Show(field);
    return {written, false};
}

} // namespace zev
