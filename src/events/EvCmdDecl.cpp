/*
 * Turns a constant declaration of values, controls and parameters into a working command dialog.
 * The constructor builds one widget per control row; the first show loads Values and Text, fills
 * the table combos and paints the controls. After that ControlChange copies each edit back into
 * the state and repaints where conditions may have changed. OK records the state as last used and
 * rewrites Script from it. A declaration with a Picker has no bottom buttons and runs the same
 * load, store and write steps around the picker instead.
 */
#include "events/EvCmdDecl.h"

#include "ZEV_RT/DataBaseUtils.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/EditorPaint.h"
#include "controls/TablePicker.h"
#include "events/LastUsed.h"
#include "events/SelSwitch.h"
#include "events/SelVariable.h"
#include "events/core/EvCmdCatalog.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace zev {

namespace {

// The three buttons along the bottom edge, right-aligned: OK, Cancel, Help.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// A 75 pixel button plus a gap of 6.
constexpr int kButtonStep = 81;
constexpr int kMargin = 8;

// The builder's own flags of a declared row.
constexpr unsigned kBuilderFlags = 0xFFFFFF;

// Brings a radio in line with its value, touching it only when the state differs.
void CheckRadio(QRadioButton& radio, bool checked) {
    if (radio.isChecked() == checked) return;
    if (checked) {
        radio.setChecked(true);
        return;
    }
    // An exclusive radio cannot be unchecked by itself; no radio of the group then
    // stands for the value.
    radio.setAutoExclusive(false);
    radio.setChecked(false);
    // Exclusivity comes back on at once, so the next click again clears the other radios of the
    // group.
    radio.setAutoExclusive(true);
}

} // namespace

// A negative Value means no condition. Otherwise one match among the first Count entries of In is
// enough: with Value 1 and In starting with 0, the condition holds while values[1] is 0. An index
// outside the values throws instead of counting as false.
bool TEvWhen::Holds(std::span<const int32_t> values) const {
    if (Value < 0) return true;
    if (size_t(Value) >= values.size()) throw EAssertionFailed(__FILE__, __LINE__);
    for (int i = 0; i < Count; ++i)
        if (values[size_t(Value)] == In[i]) return true;
    return false;
}

TFormEvCmdDecl::TFormEvCmdDecl(QWidget* owner, const TEvCmdDecl& decl)
    : TFormEvCmdBase(owner, decl.Code), Values(decl.Values.size()), FDecl(decl) {
    std::vector<TRowSpec> rows;
    const auto& controls = decl.Controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        const TEvControl& c = controls[i];
        std::function<void()> handler;
        // The handler captures the row number, which finds both the declaration and the widget
        // later. A row with neither a binding nor a handler of its own, such as a plain label,
        // gets none.
        if (c.Bind != TEvBind::None || c.Handler) handler = [this, i] { ControlChange(int(i)); };
        rows.push_back({c.Kind, c.Name, c.Caption, QRect(c.Box.Left, c.Box.Top, c.Box.Width, c.Box.Height),
                        c.Flags & kBuilderFlags, std::move(handler), c.Parent});
    }
    // Positions are counted back from the right and bottom edges. For a 321 x 181 client area the
    // buttons start at y 148, with Help at x 238, Cancel at 157 and OK at 76.
    if (!decl.Picker) {
        const int w = decl.Head.ClientWidth, h = decl.Head.ClientHeight;
        const int top = h - kMargin - kButtonHeight;
        const int help = w - kMargin - kButtonWidth;
        rows.push_back({TKind::Button, "ButtonOk", decl.Head.OkCaption,
                        QRect(help - 2 * kButtonStep, top, kButtonWidth, kButtonHeight), cfDefault | cfModalOk,
                        [this] { ButtonOkClick(); }, nullptr});
        rows.push_back({TKind::Button, "ButtonCancel", "取消",
                        QRect(help - kButtonStep, top, kButtonWidth, kButtonHeight), cfCancel | cfModalCancel, nullptr,
                        nullptr});
        rows.push_back({TKind::Button, "ButtonHelp", "帮助(&H)", QRect(help, top, kButtonWidth, kButtonHeight), 0,
                        [this] { ButtonHelpClick(); }, nullptr});
    }
    BuildFormRows(*this, {decl.Head.Caption, decl.Head.ClientWidth, decl.Head.ClientHeight}, rows);
    // Widgets can be looked up only once the form is built. FControls gets one entry per declared
    // row in the same order, so one index serves both lists; the bottom buttons are not in it.
    for (const TEvControl& c : controls) {
        FControls.push_back(Component<QWidget>(c.Name));
        if (c.Bind == TEvBind::TextEdit && c.Tag > 0) Component<TOverEdit>(c.Name)->SetMaxLength(c.Tag);
    }
}

// With a picker the declared form is not shown. The picker is also told whether Script already
// holds a command to edit; when it answers false, neither Store nor WriteScript runs.
bool TFormEvCmdDecl::Execute() {
    if (!FDecl.Picker) return TFormEvCmdBase::Execute();
    Load();
    if (!FDecl.Picker(*this, Script && Script->Count() > 0)) return false;
    Store();
    WriteScript();
    return true;
}

// FShown limits the loading to the first show, so hiding and showing the form again doesn't
// replace what the user has entered.
void TFormEvCmdDecl::showEvent(QShowEvent* event) {
    TFormEvCmdBase::showEvent(event);
    if (FShown) return;
    FShown = true;
    Dispatch([this] { FormShow(); });
}

// The order matters. The combos need their items before UpdateControls selects one: against an
// empty enabled combo, ShowControl would take actor 5 for an id the table lacks and reset it to 1.
void TFormEvCmdDecl::FormShow() {
    Load();
    FillTableCombos();
    UpdateControls();
}

// Each value starts from its shared store if it has one, else from the last-used record if it is
// Kept and one was stored, else from Start. A command already in Script then overrides these
// through the Reading rows.
void TFormEvCmdDecl::Load() {
    const TLastUsedRecord& record = LastUsedRecord(FDecl.Code);
    for (size_t i = 0; i < FDecl.Values.size(); ++i) {
        const TEvValue& value = FDecl.Values[i];
        if (value.Shared) Values[i] = value.Shared().Value;
        else if (value.Kept && record.Stored && i < record.Values.size()) Values[i] = record.Values[i];
        else Values[i] = value.Start;
    }
    const TEvText& text = FDecl.Text;
    if (text.Name) {
        if (text.Shared) Text = text.Shared().Value;
        else if (text.Kept && record.Stored) Text = record.Text;
        else Text = text.Start;
    }
    FBodies.Clear();
    if (Script && Script->Count() > 0) {
        const TNoxEventScriptLine& line = Script->Lines(0);
        // Conditions are tested against Values as the earlier rows left them, so a row that loads
        // a selector must come before the rows that depend on it.
        for (const TEvParam& row : FDecl.Reading)
            if (row.When.Holds(Values)) Values.at(size_t(row.Value)) = line.GetParam(row.Index);
        if (text.Name) Text = line.Text;
        FBodies.Read(*Script);
    }
    AfterLoad();
}

// The record takes all values, Kept or not; Load decides which of them come back. Shared values
// are also written through to their own store.
void TFormEvCmdDecl::Store() {
    TLastUsedRecord& record = LastUsedRecord(FDecl.Code);
    record.Stored = true;
    record.Values = Values;
    record.Text = Text;
    for (size_t i = 0; i < FDecl.Values.size(); ++i)
        if (FDecl.Values[i].Shared) FDecl.Values[i].Shared().Value = Values[i];
    if (FDecl.Text.Name && FDecl.Text.Shared) FDecl.Text.Shared().Value = Text;
}

// Replaces the whole script with one new command line followed by what FBodies kept from Load. A
// missing catalog row or Script throws before anything is changed.
void TFormEvCmdDecl::WriteScript() {
    const TEvCmdRow* row = FindEvCmd(FDecl.Code);
    if (!row || !Script) throw EAssertionFailed(__FILE__, __LINE__);
    auto line = std::make_unique<TNoxEventScriptLine>();
    line->Code = FDecl.Code;
    line->SetParamCount(row->ParamCount);
    for (int32_t index = 0; index < row->ParamCount; ++index) {
        // The first Writing row that has this index and whose condition holds supplies the
        // parameter. For command 10310 with Kind 1, index 2 skips the Amount row and takes
        // AmountVariable. An index no row matches stays as SetParamCount left it.
        for (const TEvParam& param : FDecl.Writing) {
            if (param.Index != index || !param.When.Holds(Values)) continue;
            line->SetParam(index, Values.at(size_t(param.Value)));
            break;
        }
    }
    if (FDecl.Text.Name) line->Text = Text;
    AfterWrite(*line);
    // The line is moved into Script below, so a copy is kept for FBodies; it is taken after
    // AfterWrite to include that hook's changes.
    const TNoxEventScriptLine command = *line;
    Script->Clear();
    Script->Add(std::move(line));
    FBodies.Write(*Script, command);
}

void TFormEvCmdDecl::ButtonOkClick() {
    Store();
    WriteScript();
}

void TFormEvCmdDecl::FillTableCombos() {
    for (size_t i = 0; i < FDecl.Controls.size(); ++i) {
        const TEvControl& c = FDecl.Controls[i];
        if (c.Bind != TEvBind::TableCombo || !c.Table) continue;
        auto* combo = static_cast<QComboBox*>(FControls[i]);
        // Clearing and filling move the combo's current index, which ControlChange would read back
        // over the loaded value, so both happen inside the updating scope.
        TUpdating updating(*this);
        combo->clear();
        const TCatalog& table = c.Table();
        QStringList names;
        // Item k stands for table id k + 1, the offset that ShowControl and ControlChange rely on.
        for (long k = 0; k < table.Count(); ++k) names << FromCp936(table.Items(k)->Name);
        combo->addItems(names);
    }
}

void TFormEvCmdDecl::UpdateControls() {
    TUpdating updating(*this);
    for (size_t i = 0; i < FDecl.Controls.size(); ++i) {
        const TEvControl& c = FDecl.Controls[i];
        const bool enabled = c.Enabled.Holds(Values);
        if (c.Enabled.Value >= 0) {
            // A disabled row with efPlainEnable still shows its value. Other disabled rows go
            // through EnableControls and are not given their value until they are enabled again.
            if (c.Flags & efPlainEnable) FControls[i]->setEnabled(enabled);
            else EnableControls(enabled, {FControls[i]});
        }
        if (c.Bind == TEvBind::Radio) {
            // The radio whose Tag equals the value is checked, enabled or not; a value that
            // matches no Tag leaves the group without a checked radio.
            CheckRadio(*static_cast<QRadioButton*>(FControls[i]), Values.at(size_t(c.Value)) == c.Tag);
            continue;
        }
        if (enabled || (c.Flags & efPlainEnable)) ShowControl(int(i), enabled);
    }
    AfterUpdate();
}

void TFormEvCmdDecl::ShowControl(int row, bool enabled) {
    const TEvControl& c = FDecl.Controls[size_t(row)];
    QWidget* w = FControls[size_t(row)];
    if (c.Bind == TEvBind::None) return;
    if (c.Bind == TEvBind::TextEdit) {
        static_cast<TOverEdit*>(w)->SetText(FromCp936(Text));
        return;
    }
    // A reference, so the fallback for a missing table id below changes the stored value as well
    // as the display, and OK then writes the corrected id.
    int32_t& value = Values.at(size_t(c.Value));
    switch (c.Bind) {
    case TEvBind::Dial: static_cast<TDialEdit*>(w)->SetValue(value); break;
    case TEvBind::Check: static_cast<QCheckBox*>(w)->setChecked(value != 0); break;
    case TEvBind::TableCombo: {
        auto* combo = static_cast<QComboBox*>(w);
        if (enabled && value > combo->count()) value = 1; // an id the table lacks falls back to the first
        // Id 3 selects index 2; zero, a negative id or one past the end selects nothing.
        combo->setCurrentIndex(value >= 1 && value <= combo->count() ? value - 1 : -1);
        break;
    }
    // Word combos store the index itself, from 0, unlike the 1-based table combos.
    case TEvBind::WordCombo: {
        auto* combo = static_cast<QComboBox*>(w);
        combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
        break;
    }
    case TEvBind::SwitchBox: static_cast<TDashBox*>(w)->SetText(FromCp936(SwitchCaption(value))); break;
    case TEvBind::VariableBox: static_cast<TDashBox*>(w)->SetText(FromCp936(VariableCaption(value))); break;
    default: break;
    }
}

void TFormEvCmdDecl::ControlChange(int row) {
    const TEvControl& c = FDecl.Controls[size_t(row)];
    QWidget* w = FControls[size_t(row)];
    bool refresh = (c.Flags & efRefresh) != 0;
    switch (c.Bind) {
    case TEvBind::None: break;
    case TEvBind::Radio: Values.at(size_t(c.Value)) = c.Tag; break;
    case TEvBind::Dial: Values.at(size_t(c.Value)) = static_cast<TDialEdit*>(w)->GetValue(); break;
    case TEvBind::Check: Values.at(size_t(c.Value)) = static_cast<QCheckBox*>(w)->isChecked() ? 1 : 0; break;
    // An empty selection has index -1 and so becomes id 0.
    case TEvBind::TableCombo: Values.at(size_t(c.Value)) = static_cast<QComboBox*>(w)->currentIndex() + 1; break;
    case TEvBind::WordCombo: Values.at(size_t(c.Value)) = static_cast<QComboBox*>(w)->currentIndex(); break;
    case TEvBind::SwitchBox:
        // The picker exchange: its id only on OK, its DbChanged whatever the result.
        if (RunTablePicker<TFormSelSwitch>(*this, Values.at(size_t(c.Value)))) DbChanged = true;
        // The picker changes only the id; the refresh redraws the box's caption, which may differ
        // even for the same id after a rename.
        refresh = true;
        break;
    case TEvBind::VariableBox:
        if (RunTablePicker<TFormSelVariable>(*this, Values.at(size_t(c.Value)))) DbChanged = true;
        refresh = true;
        break;
    case TEvBind::TextEdit: Text = ToCp936(static_cast<TOverEdit*>(w)->text()); break;
    }
    // The row's own handler runs before the refresh, so values it changes are painted in the same
    // pass.
    if (c.Handler) c.Handler(*this);
    if (refresh) UpdateControls();
}

} // namespace zev
