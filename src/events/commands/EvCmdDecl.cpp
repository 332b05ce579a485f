/*
 * Runs a command dialog from its declaration: checks the tables, builds the window and ties its
 * controls to slots of Values or to Text. Data flows from the remembered record and the first line
 * of Script into those values, from there to the controls and back, and on OK into the record and
 * a rebuilt Script. A dialog with a picker takes the same load and store steps without a window of
 * its own. Load has to run before WriteScript, because it keeps the block bodies that writing
 * clears from Script.
 */
#include "EvCmdDecl.h"

#include "LastUsed.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "controls/TablePicker.h"
#include "events/core/EvCmdCatalog.h"
#include "events/core/PageSettingRules.h"
#include "events/pickers/SelSwitch.h"
#include "events/pickers/SelVariable.h"
#include "platform/qt/QtText.h"

#include <QComboBox>

namespace zev {

namespace {

// The three buttons along the bottom edge, right-aligned: OK, Cancel, Help.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// From one button's left edge to the next: the width of 75 and a gap of 6.
constexpr int kButtonStep = 81;
constexpr int kMargin = 8;

// A switch or variable picker on an id, placed as the binding says (by default
// centred on its owner).
template <class TPicker>
TPickResult PickId(QWidget& owner, int32_t& id, const TPickerPlace& place) {
    TPicker picker(&owner);
    PlacePicker(picker, owner, place);
    picker.SelectedId = id;
    const bool ok = picker.ShowModal() == mrOk;
    // A cancelled picker leaves the id alone, but DbChanged is handed back either way, since names
    // may have been edited before the cancel.
    if (ok) id = picker.SelectedId;
    return {ok, picker.DbChanged};
}

} // namespace

const TIdBox kSwitchIdBox{&SwitchCaption, &PickId<TFormSelSwitch>};
const TIdBox kVariableIdBox{&VariableCaption, &PickId<TFormSelVariable>};
const TTimerRule kTimerRule{[](int32_t seconds) { return SplitTimer(seconds).Minutes; },
                            [](int32_t seconds) { return SplitTimer(seconds).Seconds; }, &TimerWithMinutes,
                            &TimerWithSeconds};

// Runs before any control is built, so a bad table stops the dialog at construction instead of
// failing later on a read or a write.
void CheckEvCmdDecl(const TEvCmdDecl& decl) {
    const TRowScope scope{.Owner = "Command " + std::to_string(decl.Code),
                          .ValueCount = int(decl.Values.size()),
                          .Text = decl.Text.Name != nullptr};
    CheckFormRows(scope, decl.Controls);
    CheckRule(scope, decl.Text.Name, decl.Text.When);
    const auto names = [&](int value) { return value >= 0 && value < scope.ValueCount; };
    for (const auto* table : {&decl.Reading, &decl.Writing})
        for (const TEvParam& param : *table) {
            if (!names(param.Value)) RefuseRow(scope, nullptr, "a parameter row names no working value");
            CheckRule(scope, nullptr, param.When);
        }
    for (const TEvParam& param : decl.Writing)
        if (param.Present >= 0) RefuseRow(scope, nullptr, "a writing row that asks for a parameter's presence");
    // Load looks at Present only on IfPresent rows, so without that form the condition would be
    // silently ignored.
    for (const TEvParam& param : decl.Reading)
        if (param.Present >= 0 && !(param.Form & bind::IfPresent))
            RefuseRow(scope, nullptr, "a reading row names a parameter to be present but is no IfPresent row");
}

// The declaration is held by reference, and the enabling rules refer to its rows, so it must
// outlive the dialog.
TFormEvCmdDecl::TFormEvCmdDecl(QWidget* owner, const TEvCmdDecl& decl)
    : TFormEvCmdBase(owner, decl.Code), Values(decl.Values.size()), FDecl(decl), FBinder(*this) {
    CheckEvCmdDecl(decl);
    std::vector<TRowSpec> rows;
    const auto& controls = decl.Controls;
    // Sized once, up front: the builder rows refer to the elements, and growing the vector later
    // would move them.
    FControls.resize(controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        const TEvControl& c = controls[i];
        std::function<void()> handler;
        if (c.Is.Bind.Kind != TBindKind::None || c.Is.Handler) handler = [this, i] { ControlChange(int(i)); };
        rows.push_back({c.Kind, c.Name, c.Caption, QRect(c.Box.Left, c.Box.Top, c.Box.Width, c.Box.Height),
                        c.Is.Flags & kBuilderFlags, std::move(handler), c.Parent, Into(FControls[i])});
    }
    // A runner gets no buttons, so FButtonOk stays null there.
    if (!decl.Picker) {
        const int w = decl.Head.ClientWidth, h = decl.Head.ClientHeight;
        // For a client area of 300 by 199, top is 166 and the left edges are 217 for Help, 136 for
        // Cancel and 55 for OK.
        const int top = h - kMargin - kButtonHeight;
        const int help = w - kMargin - kButtonWidth;
        rows.push_back({TKind::Button, "ButtonOk", decl.Head.OkCaption,
                        QRect(help - 2 * kButtonStep, top, kButtonWidth, kButtonHeight), cfDefault | cfModalOk,
                        [this] { ButtonOkClick(); }, nullptr, Into(FButtonOk)});
        rows.push_back({TKind::Button, "ButtonCancel", "取消",
                        QRect(help - kButtonStep, top, kButtonWidth, kButtonHeight), cfCancel | cfModalCancel, nullptr,
                        nullptr});
        rows.push_back({TKind::Button, "ButtonHelp", decl.Head.HelpCaption,
                        QRect(help, top, kButtonWidth, kButtonHeight), 0, [this] { ButtonHelpClick(); }, nullptr});
    }
    BuildFormRows(*this, {decl.Head.Caption, decl.Head.ClientWidth, decl.Head.ClientHeight}, rows);
    // Every control is a field of the binder, bound or not, so that a row's index is
    // its field's.
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = FControls[i];
        const TEvBinding& is = controls[i].Is;
        const TBinding binding{.Kind = is.Bind.Kind,
                               .Tag = is.Tag,
                               .Flags = BindingFlags(is.Flags),
                               .Table = is.Table,
                               .Box = is.Bind.Box,
                               .Entries = is.Entries,
                               .Timer = is.Bind.Timer,
                               .Place = is.Place};
        int field;
        if (is.Bind.Kind == TBindKind::Text || is.Bind.Kind == TBindKind::TextBox) {
            field = FBinder.Bind(control, binding,
                                 TTextAccess{[this] { return Text; }, [this](const std::string& v) { Text = v; }});
        } else {
            // An unbound row gets these accessors too; its index is not looked up until one of
            // them is called.
            const auto index = size_t(is.Value.Index);
            field = FBinder.Bind(control, binding,
                                 TIntAccess{[this, index] { return Values.at(index); },
                                            [this, index](int32_t v) { Values.at(index) = v; }});
        }
        if (!is.Enabled.Always()) FBinder.SetRule(field, [this, &is] { return is.Enabled.Holds(Values); });
    }
    // A slider is paired with the dial edit bound to its working value.
    for (size_t i = 0; i < controls.size(); ++i) {
        // The first dial edit with the same value is taken; a slider without one stays unpaired.
        if (controls[i].Is.Bind.Kind != TBindKind::Slider) continue;
        for (size_t j = 0; j < controls.size(); ++j)
            if (controls[j].Is.Bind.Kind == TBindKind::Dial && controls[j].Is.Value == controls[i].Is.Value) {
                FBinder.PairSliderAndDial(int(i), int(j));
                break;
            }
    }
}

bool TFormEvCmdDecl::Execute() {
    if (!FDecl.Picker) return TFormEvCmdBase::Execute();
    Load();
    // When the picker is cancelled, neither the remembered values nor Script has been touched.
    if (!FDecl.Picker(*this, Script && Script->Count() > 0)) return false;
    Store();
    WriteScript();
    return true;
}

void TFormEvCmdDecl::showEvent(QShowEvent* event) {
    TFormEvCmdBase::showEvent(event);
    // Qt sends a show event again when a hidden or minimised window returns; loading a second time
    // would discard the user's edits.
    if (FShown) return;
    FShown = true;
    Dispatch([this] { FormShow(); });
}

void TFormEvCmdDecl::FormShow() {
    Load();
    FBinder.FillTables();
    FillIdRows();
    // Comes last because a combo box can select a row only once its list is filled.
    UpdateControls();
}

void TFormEvCmdDecl::FillIdRows() {
    for (size_t i = 0; i < FDecl.Controls.size(); ++i) {
        const TEvBinding& is = FDecl.Controls[i].Is;
        if (is.Bind.Kind != TBindKind::IdCombo) continue;
        FBinder.SetIdRows(int(i), FillIdCombo(*static_cast<QComboBox*>(FControls[i]), is.Rows(Context)));
    }
}

void TFormEvCmdDecl::Load() {
    const TLastUsedRecord& record = LastUsedRecord(FDecl.Code);
    for (size_t i = 0; i < FDecl.Values.size(); ++i) {
        const TEvValue& value = FDecl.Values[i];
        // A shared value wins over the dialog's own record, and the record over Start. The size
        // test covers a record holding fewer values than the declaration.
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
        // Row order matters: each condition sees the values read so far. In 11810 a line with p0 =
        // 1 sets Operation to 1, so the row for p4 fails and Flag keeps its remembered value.
        for (const TEvParam& row : FDecl.Reading)
            if (row.When.Holds(Values)) {
                const int asked = row.Present >= 0 ? row.Present : row.Index;
                if ((row.Form & bind::IfPresent) && asked >= line.ParamCount()) continue;
                const int32_t param = line.GetParam(row.Index);
                // With LowByte, -1 is read as 255 and 256 as 0.
                Values.at(size_t(row.Value)) = (row.Form & bind::LowByte) ? (param & 0xFF) : param;
            }
        if (text.Name && text.When.Holds(Values)) Text = line.Text;
        FBodies.Read(*Script);
    }
    AfterLoad();
}

void TFormEvCmdDecl::Store() {
    TLastUsedRecord& record = LastUsedRecord(FDecl.Code);
    record.Stored = true;
    // Values that are not Kept are stored as well; Load passes over them.
    record.Values = Values;
    record.Text = Text;
    for (size_t i = 0; i < FDecl.Values.size(); ++i)
        if (FDecl.Values[i].Shared) FDecl.Values[i].Shared().Value = Values[i];
    if (FDecl.Text.Name && FDecl.Text.Shared) FDecl.Text.Shared().Value = Text;
}

void TFormEvCmdDecl::WriteScript() {
    const TEvCmdRow* row = FindEvCmd(FDecl.Code);
    // Checked before Script is changed, so a failure leaves the old lines in place.
    if (!row || !Script) throw EAssertionFailed(__FILE__, __LINE__);
    auto line = std::make_unique<TNoxEventScriptLine>();
    line->Code = FDecl.Code;
    line->SetParamCount(row->ParamCount);
    for (int32_t index = 0; index < row->ParamCount; ++index) {
        // The first row whose condition holds supplies the parameter. In a branch p3 has two rows:
        // with Kind 1 and OperandKind 1 the Number row fails and OperandVariable is written.
        for (const TEvParam& param : FDecl.Writing) {
            if (param.Index != index || !param.When.Holds(Values)) continue;
            const int32_t value = Values.at(size_t(param.Value));
            line->SetParam(index, (param.Form & bind::Bool) ? int32_t(value != 0) : value);
            break;
        }
    }
    if (FDecl.Text.Name && FDecl.Text.When.Holds(Values)) line->Text = Text;
    AfterWrite(*line);
    // Copied after AfterWrite, so the bodies are written against the final line, and before the
    // move below empties the pointer.
    const TNoxEventScriptLine command = *line;
    Script->Clear();
    Script->Add(std::move(line));
    FBodies.Write(*Script, command);
}

void TFormEvCmdDecl::ButtonOkClick() {
    BeforeOk();
    Store();
    WriteScript();
}

void TFormEvCmdDecl::UpdateControls() {
    TUpdating updating(*this);
    FBinder.ShowAll();
    AfterUpdate();
    EnableOk();
}

void TFormEvCmdDecl::EnableOk() {
    // Also reached from changes that ask for no refresh, so typing the first character enables OK
    // at once.
    if (FDecl.OkNeedsText && FButtonOk) FButtonOk->setEnabled(!Text.empty());
}

void TFormEvCmdDecl::ControlChange(int row) {
    const TEvControl& c = FDecl.Controls[size_t(row)];
    // The value is stored first, so the handler and the refresh below work with the new one. The
    // row number serves as the field number, as the constructor arranged.
    const TFieldRead read = FBinder.Read(row);
    if (read.DbChanged) DbChanged = true;
    if (c.Is.Handler) c.Is.Handler(*this);
    // A picker's exchange refreshes whatever its result.
    const TBindKind kind = c.Is.Bind.Kind;
    if ((c.Is.Flags & efRefresh) || kind == TBindKind::IdBox || kind == TBindKind::TextBox) UpdateControls();
    else EnableOk();
}

} // namespace zev
