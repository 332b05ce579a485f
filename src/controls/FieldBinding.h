#pragma once
// The one place where a control is bound to a value. A binding names the kind of
// the control's showing (a radio button standing for one value, a dial edit, a
// check box, a combo box of a table's ids or of words, an id box, a byte-limited
// edit), and an accessor reaches the value: a command dialog's working values, the
// current record of a database page, a dialog's working copy. TFieldBinder shows the
// values (under the form's Updating flag, a control changing only where the value it
// shows differs), reads a changed control back through the accessor and keeps the
// enable rules. Forms add what the kinds cannot say in the callback after a read.
#include "controls/FormBuilder.h"

#include "ZEV_RT/DataBaseUtils.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace zev {

class TCatalog;
template <class>
class TCountedArray;
using TByteArray = TCountedArray<uint8_t>;

enum class TBindKind : uint8_t {
    None,        // not bound
    Radio,       // checked while the value equals Tag (no button of its group checked for a value none
                 // stands for); choosing it sets the value to Tag
    Dial,        // a dial edit (limits in the form's row, or the maximum Table's count, at least 1);
                 // shows the value + Tag (the offset) within its limits and writes the edit's
                 // value - Tag
    Check,       // Tag 0: the value 0 / 1; else the bits of Tag in a flag set
    TableCombo,  // the names of Table; value = row + 1
    WordCombo,   // the caption's words; value = row + Tag, or the entry's value of Entries
    IdBox,       // a dash box showing Box->Caption of the id; its click runs Box->Pick
    Text,        // a text edit; Tag = its limit in code page 936 bytes (0: none)
    IdCombo,     // a combo box of rows that each stand for an id (SetIdRows); value = the row's id, a
                 // value no row carries becomes Tag (the fallback) at every showing while enabled
    Minutes,     // a dial edit showing the minutes of a seconds value (Timer->Minutes); a change
                 // sets the value with Timer->WithMinutes, the seconds part kept
    Seconds,     // the same for the seconds part (Timer->Seconds, Timer->WithSeconds)
    Slider,      // a slider; Tag = the scale (0 or 1: one to one). It shows value div scale within
                 // its own limits, never changing the value; moving it sets position x scale
    TextBox,     // a dash box showing a text (code page 936); its click changes nothing by itself:
                 // the form's callback runs the picker that sets the text, then shows it again
    Flags,       // a mark list in check mode over a byte array: line i shows flag i + 1 (outside
                 // the array its default); a mark click resizes the array to the line count, new
                 // entries 0, and writes every line. Table, when given, names the lines
    ColorPicker, // a colour picker of a colour index: the index's entry, none for an index
                 // outside its colours (the value kept); choosing an entry sets its index
};

// The control kind of the form builder a binding kind takes (TKind::Label for None:
// any control).
TKind ControlKindOf(TBindKind kind);

// What a picker run from an id box answers: whether it was confirmed (and the id
// taken), and whether it changed the database's names or counts whatever its result.
struct TPickResult {
    bool Ok = false;
    bool DbChanged = false;
};

// Where a picker run from an id box opens: centred on its owner's window (the
// default), or, Near, at (Left, Top) from the owner window's corner, kept on the
// screen.
struct TPickerPlace {
    bool Near = false;
    int Left = 0;
    int Top = 0;
};
// Places a picker so (the owner being the window the box is on).
void PlacePicker(QWidget& picker, QWidget& owner, const TPickerPlace& place);

// An id box's own kind: the caption of an id (code page 936) and the picker that
// chooses one, placed as the binding says. A layer above the controls gives its
// boxes (switches, variables) so.
struct TIdBox {
    std::string (*Caption)(int32_t id);
    TPickResult (*Pick)(QWidget& owner, int32_t& id, const TPickerPlace& place);
};

// How a seconds value splits into the minutes and seconds its two edits show, and
// how each edit's change sets it. A layer above the controls gives the rule.
struct TTimerRule {
    int32_t (*Minutes)(int32_t seconds);
    int32_t (*Seconds)(int32_t seconds);
    int32_t (*WithMinutes)(int32_t seconds, int32_t minutes);
    int32_t (*WithSeconds)(int32_t seconds, int32_t newSeconds);
};

// Shows a combo box of ids whose rows stand for Ids (in row order): enabled, a value
// no row carries becomes Fallback and the combo selects the value's row; disabled it
// shows none (as EnableControls empties it) and the value stays as it is, to come
// back when the control is enabled again. Answers the value after the fallback.
// Every combo of ids is shown by this routine, bound or filled by a form's own hook.
int32_t ShowIdCombo(QComboBox& combo, std::span<const int32_t> ids, int32_t value, int32_t fallback, bool enabled);
// Fills a combo of ids with rows (captions converted, no change signalled) and
// answers their ids in row order, for SetIdRows: the bound combos of ids are filled
// so, and a hook that shows a combo of ids itself fills it so and shows it through
// ShowIdCombo.
std::vector<int32_t> FillIdCombo(QComboBox& combo, const TIdRows& rows);

// Binding flags.
enum : unsigned {
    // Disabled by its rule, the control still shows its value (by default it is
    // emptied as EnableControls empties it, and keeps its value meanwhile).
    bfPlainEnable = 0x01,
    // TableCombo: an id the table lacks shows the first entry and stays as it is
    // (by default, shown while enabled, it falls back to 1; disabled it shows none).
    bfKeepMissingId = 0x02,
    // The page option of the combo kinds (TableCombo, WordCombo, IdCombo): showing
    // never writes. A value no row stands for shows no selection; an IdCombo's value
    // above every row's id shows its fallback row instead. The value is kept until
    // the user chooses.
    bfShowOnly = 0x04,
    // Failing its rule, the control is hidden rather than disabled: it stays enabled
    // and shows its value, and comes back into view once the rule holds again.
    bfHidden = 0x20,
    // Dial: showing the value also stores it as the edit shows it, within the limits
    // (a value read from a line is clamped the moment it is shown).
    bfClampShown = 0x08,
    // IdCombo: a value no row carries becomes the fallback disabled too (by default a
    // disabled combo of ids is only emptied and its value kept until it is enabled).
    bfAlwaysFallBack = 0x40,
    // Disabled by its rule, the control still shows its value and takes the disabled
    // background as EnableControls(…, TDisabledValue::Kept) gives it; so do the
    // editing controls inside a group that carries the rule.
    bfKeptEnable = 0x80,
};

// A binding as data.
struct TBinding {
    TBindKind Kind = TBindKind::None;
    int32_t Tag = 0;
    unsigned Flags = 0;
    TCatalog& (*Table)() = nullptr;        // TableCombo: filled by FillTables when given; Dial: the
                                           // table whose count is the maximum
    const TIdBox* Box = nullptr;           // IdBox
    std::span<const int32_t> Entries = {}; // WordCombo: the value of each entry, in order
    const TTimerRule* Timer = nullptr;     // Minutes, Seconds
    TPickerPlace Place = {};               // IdBox: where its picker opens
};

// How the binder reaches a value: an integer or a text (code page 936). An
// integer's Filter, when given, answers the value to store for the control's value
// (a limit that depends on other values); when the two differ the control is set
// back to the stored value.
struct TIntAccess {
    std::function<int32_t()> Get;
    std::function<void(int32_t)> Set;
    std::function<int32_t(int32_t)> Filter = {};
};
struct TTextAccess {
    std::function<std::string()> Get;
    std::function<void(const std::string&)> Set;
};
// A flag array's access: the array shown and written (null: nothing to show).
struct TFlagsAccess {
    std::function<TByteArray*()> Array;
};

// What a read did: the value written (a picker confirmed), the database changed.
struct TFieldRead {
    bool Written = false;
    bool DbChanged = false;
};

class TFieldBinder {
public:
    explicit TFieldBinder(TFormNoxBase& form) : FForm(form) {}

    // Binds a control; raises EInvalidCast when the control is not of the kind's
    // class. A text edit takes its byte limit; a text edit and a text box take a
    // text access, every other kind an integer one. Answers the field's index.
    int Bind(QWidget* control, const TBinding& binding, TIntAccess access);
    int Bind(QWidget* control, const TBinding& binding, TTextAccess access);
    // A mark list of flags: set to check mode.
    int Bind(QWidget* control, const TBinding& binding, TFlagsAccess access);
    // The field is enabled while the rule holds; an empty rule: always.
    void SetRule(int field, std::function<bool()> rule);
    // Connects the control's change as the form builder connects a handler (skipped
    // while Updating, run through Dispatch): the read, then After.
    void Connect(int field, std::function<void(const TFieldRead&)> after = {});
    // Called after a read whose picker changed the database's names or counts
    // (whatever the picker's result), before the field's After.
    void SetDbChanged(std::function<void()> dbChanged) { FDbChanged = std::move(dbChanged); }

    int Count() const { return int(FFields.size()); }
    QWidget* Control(int field) const { return FFields[size_t(field)].Control; }

    // Pairs a slider field and a dial edit field bound to the same value: a change of
    // one, once read, shows the new value in the other under Updating, so that the
    // other's own change does nothing. Raises EAssertionFailed for fields of other kinds.
    void PairSliderAndDial(int slider, int dial);
    // Mirrors two fields bound to the same value (any kinds): a change of one, once
    // read, shows the value in the other under Updating. Mirroring a field with more
    // than one other keeps a whole group in step.
    void Mirror(int a, int b);

    // Fills the combo boxes of tables with the tables' names (under Updating).
    void FillTables();
    // The ids a combo of ids' rows stand for, in row order (the form fills the rows).
    void SetIdRows(int field, std::vector<int32_t> ids);
    // Enables each field by its rule and shows its value (under Updating). A radio
    // button shows whether or not enabled; another field disabled by its rule is
    // emptied and not shown, unless bfPlainEnable (a combo of ids still applies its
    // fallback to the value).
    void ShowAll();
    // Enables each field by its rule without showing a value (a form with nothing
    // to show, such as a page without entries).
    void EnableAll();
    // Shows one field's value (under Updating).
    void Show(int field);
    // The control's state into the value; an id box runs its picker and then shows
    // its id again (the picker may have renamed it). Through a Filter, a value equal
    // to the one stored is not written again.
    TFieldRead Read(int field);

private:
    struct TField {
        QWidget* Control;
        TBinding Binding;
        std::vector<int32_t> Entries;
        TIntAccess Int;
        TTextAccess Text;
        TFlagsAccess Flags;
        std::function<bool()> Rule;
        std::vector<int> Partners; // the paired or mirrored fields shown again after a read
    };
    void ShowPartners(const TField& field);
    int Add(QWidget* control, const TBinding& binding);
    bool Enabled(const TField& field) const { return !field.Rule || field.Rule(); }
    // Enables a field by its rule; answers whether it is enabled.
    bool ApplyRule(const TField& field);
    void ShowField(const TField& field, bool enabled);
    TFieldRead ReadControl(const TField& field, int index);

    TFormNoxBase& FForm;
    std::vector<TField> FFields;
    std::function<void()> FDbChanged;
};

} // namespace zev
