#pragma once
// Command dialogs declared as data. A dialog is its tables: the working values with
// their start values and where they are remembered, the controls (form builder rows)
// bound to those values with the rules that enable them, and the tables that read the
// command line into the values and write them back. TFormEvCmdDecl runs every
// declaration the same way:
//   show:  values := remembered values; the first line of Script read by the reading
//          table; block bodies kept; the controls filled (UpdateControls);
//   change of a bound control: its value := the control's, then UpdateControls when
//          the row asks for it (efRefresh); a dash box runs its picker;
//   OK:    remembered values := values; Script := the line written by the writing
//          table (parameters of no row, or of a row whose condition fails, are 0), the
//          block companions and bodies after it.
// OK writes the working values, never a control's text, so a value read from a line
// stays as it was until the user changes its control. A dialog class adds hooks only
// for what the tables cannot say.
#include "EvCmdBase.h"
#include "controls/FieldBinding.h"
#include "controls/FormBuilder.h"
#include "controls/FormRow.h"
#include "events/core/EvBlockCodec.h"
#include "events/core/EventRows.h"

#include "ZEV_RT/Catalog.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev {

class TFormEvCmdDecl;
class TLastUsedText;
class TLastUsedValue;

// A working value: its start value and where it is remembered (by default in the
// dialog's own record; Shared names a value shared with other dialogs). The values
// table lists them in the order of the dialog's enum of values.
struct TEvValue {
    int32_t Start;
    TLastUsedValue& (*Shared)() = nullptr;
    bool Kept = true; // false: never remembered, every new command starts at Start
};

// The working text of a command whose line has one (code page 936). When a rule is
// given, the line's text is read into the working text, and written from it, only
// while the rule holds on the values (as read); otherwise the line's text is written
// empty and the working text keeps its remembered value.
struct TEvText {
    const char* Name = nullptr; // null: the command has no text
    const char* Start = "";
    TLastUsedText& (*Shared)() = nullptr;
    bool Kept = true;
    TWhen When = {};
};

// The id boxes of command dialogs: a dash box showing SwitchCaption, whose click runs
// the switch picker; the same with VariableCaption and the variable picker.
extern const TIdBox kSwitchIdBox;
extern const TIdBox kVariableIdBox;
// The minutes and seconds of a timer's seconds value (SplitTimer, TimerWithMinutes,
// TimerWithSeconds).
extern const TTimerRule kTimerRule;

// The id boxes and the timer edits of command dialogs, beside the binding kinds of
// controls/FormRow.h (using namespace bind).
namespace bind {
inline constexpr TBind SwitchBox{TBindKind::IdBox, &kSwitchIdBox};
inline constexpr TBind VariableBox{TBindKind::IdBox, &kVariableIdBox};
// A dial edit of the minutes, or of the seconds, of a value held in seconds.
inline constexpr TBind Minutes{TBindKind::Minutes, nullptr, &kTimerRule};
inline constexpr TBind Seconds{TBindKind::Seconds, nullptr, &kTimerRule};
} // namespace bind

using TEvHandler = void (*)(TFormEvCmdDecl& dialog);

// What a declared control does beyond its builder row, named in the row with
// designated initializers: {.Bind = Radio, .Value = Kind, .Tag = 1, .Flags = efRefresh}.
// The handler runs after the binding's own change; an IdCombo's rows come from the
// dialog's context.
using TEvBinding = TRowBinding<TFormEvCmdDecl, TEvIdRowsFn>;

// One control: a row of controls/FormRow.h keyed by the working values. Disabled by
// its rule, a control is emptied as EnableControls does (combo boxes lose their
// selection, dial edits, edits and dash boxes their text) unless efPlainEnable; the
// value stays. A declaration is checked when its dialog is built (CheckEvCmdDecl).
using TEvControl = TFormRow<TFormEvCmdDecl, TEvIdRowsFn>;

// The forms of a parameter row, ORed: LowByte reads the parameter's low 8 bits;
// Bool writes 1 for a non-zero value and 0 otherwise (a flag kept in a byte);
// IfPresent reads the parameter only when the line has it (Index < its parameter
// count): a shorter line leaves the value as it was (the remembered value), where
// reading would give 0.
namespace bind {
enum TEvParamForm : uint8_t { LowByte = 0x01, Bool = 0x02, IfPresent = 0x04 };
} // namespace bind

// A row of the reading or writing table: parameter Index <-> working value Value,
// when the condition holds (checked on the values as they are at that row), in the
// row's forms.
struct TEvParam {
    int8_t Index;
    int8_t Value;
    TWhen When = {};
    uint8_t Form = 0;
    // IfPresent: the parameter whose presence the row asks for (-1: its own). A rule
    // keyed on the line's length reads so: {14, Lower, {}, IfPresent, 15} reads p14
    // only from a line of 16 parameters or more.
    int8_t Present = -1;
};

// A runner: a dialog without a window of its own that runs a picker instead. It is
// given the dialog with its working values loaded (from the line when fromLine) and
// answers whether the picker was confirmed, having put its choice into the values.
using TEvPicker = bool (*)(TFormEvCmdDecl& dialog, bool fromLine);

struct TEvCmdHead {
    const char* Caption;
    int ClientWidth;
    int ClientHeight;
    const char* OkCaption = "确定";
    const char* HelpCaption = "帮助(&H)";
};

struct TEvCmdDecl {
    int32_t Code;
    TEvCmdHead Head;
    std::span<const TEvValue> Values;
    std::span<const TEvControl> Controls;
    std::span<const TEvParam> Reading;
    std::span<const TEvParam> Writing;
    TEvText Text = {};
    TEvPicker Picker = nullptr;
    // OK is enabled only while the working text is not empty (a command that names
    // a file cannot be written without one).
    bool OkNeedsText = false;
};

// Checks a declaration: raises EDeclarationError naming the code and the row when a
// binding does not fit its row's control kind or names no working value.
void CheckEvCmdDecl(const TEvCmdDecl& decl);

class TFormEvCmdDecl : public TFormEvCmdBase {
    Q_OBJECT
public:
    TFormEvCmdDecl(QWidget* owner, const TEvCmdDecl& decl);

    const TEvCmdDecl& Decl() const { return FDecl; }
    // The working values, in the order of the declaration, and the working text.
    std::vector<int32_t> Values;
    std::string Text;
    // The control of a row of the declaration.
    QWidget* Control(int row) const { return FControls[size_t(row)]; }
    // Stores the control of a row (RowNamed) into a field of the dialog's class; a
    // field of another class than the row's control raises EInvalidCast naming it.
    template <class W>
    void StoreControl(int row, W*& field) const {
        StoreComponent(field, Control(row));
    }

    // A runner runs its picker; every other dialog shows its window.
    bool Execute() override;

    // The show: remembered values, the line, the bodies, the combo boxes, the controls.
    void FormShow();
    // Fills the controls from the working values (Updating set meanwhile).
    void UpdateControls();
    // Remembers the values and writes Script.
    void ButtonOkClick();

protected:
    // Hooks, each adding to what the tables do.
    // First thing on OK, before the values are remembered and the line written: a
    // dialog limits a value that its controls let through.
    virtual void BeforeOk() {}
    // The values loaded (the line read, the bodies kept), before the controls are
    // filled: lists of their own are filled here.
    virtual void AfterLoad() {}
    virtual void AfterUpdate() {}                    // end of UpdateControls, still updating
    virtual void AfterWrite(TNoxEventScriptLine&) {} // the line written, before it is added
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    void FillIdRows();
    void Store();
    void WriteScript();
    void ControlChange(int row);
    void EnableOk();

    const TEvCmdDecl& FDecl;
    std::vector<QWidget*> FControls;
    QWidget* FButtonOk = nullptr;
    TFieldBinder FBinder;
    TEvBlockBodies FBodies;
    bool FShown = false;
};

} // namespace zev
