#pragma once
// Forms are declared, not coded: a form lists its components in a table, one row
// each (kind, name, caption, geometry, flags, the handler it calls, the parent
// group), and BuildForm makes the widgets, names them, places them, chains the
// tab order in row order, marks the default and cancel buttons and connects the
// handlers. Change handlers are skipped while the form's Updating flag is set;
// every handler runs through TFormNoxBase::Dispatch (error box, modal result).
#include "controls/NoxBase.h"

#include <QRect>

#include <functional>
#include <initializer_list>
#include <vector>

namespace zev {

// The kinds of components and the event of each that a row's handler takes:
//   Label, GroupBox      (none)
//   Button               click                      DashBox     OnClick
//   CheckBox             toggled (change)           RadioButton checked (change)
//   Edit (TOverEdit)     text changed (change)      DialEdit    OnChange (change)
//   ComboBox             an entry chosen by the user ListBox    current row changed (change)
//   PaintBox             OnPaint                    ScrollFrame OnPaint
//   ScriptList           OnDblClick
//   ColorPicker          an entry chosen by the user (change; caption = the items, colour numbers)
//   SmartTree            the current node changed (change)
//   TabControl           (none; a container for the rows that name it as their parent)
//   ButtonList           OnButtonClick (the handler reads FocusIndex())
//   Slider               OnChange (change)          FixedMemo   text changed (change)
//   MarkListBox, SmartListBox, IconListBox   OnClick (a selection the user makes)
//   MenuButton, ImageButton   click             FolderView  OnChange (change)
//   SmartSplitter        OnMoved                    SpeedDivider, DeluxeLabel, Panel (none)
//   TabBar               the current tab changed (change; caption = the tab texts, one per line)
// GroupBox makes a TFakeGroupBox. Panel is a container whose children follow
// their alignment flags (cfAlignTop .. cfAlignClient); a row with an alignment
// flag on a parent without an align layout gives that parent one.
enum class TKind {
    Label,
    Button,
    CheckBox,
    RadioButton,
    GroupBox,
    Edit,
    DialEdit,
    DashBox,
    ComboBox,
    ListBox,
    PaintBox,
    ScrollFrame,
    ScriptList,
    // Colour picker, smart tree and the tab pane.
    ColorPicker,
    SmartTree,
    TabControl,
    ButtonList,
    Slider,
    MarkListBox,
    SmartListBox,
    IconListBox,
    FixedMemo,
    SpeedDivider,
    MenuButton,
    ImageButton,
    DeluxeLabel,
    FolderView,
    Panel,
    SmartSplitter,
    // A bare QTabBar: tabs without a pane, so that Ctrl+Tab stays the window's.
    TabBar,
};

// Row flags.
enum : unsigned {
    cfDefault = 0x01,     // the default button (Enter)
    cfCancel = 0x02,      // the cancel button (Escape)
    cfModalOk = 0x04,     // the button ends the modal run with mrOk (after its handler)
    cfModalCancel = 0x08, // ... with mrCancel
    cfDisabled = 0x10,
    cfHidden = 0x20,
    cfChecked = 0x40,       // check box or radio button checked
    cfWhileUpdating = 0x80, // a change handler that runs even while the form's Updating flag is set
    // The alignment of a component in its parent (see TAlignLayout).
    cfAlignTop = 0x1000,
    cfAlignBottom = 0x2000,
    cfAlignLeft = 0x4000,
    cfAlignRight = 0x8000,
    cfAlignClient = 0x10000,
};

// One component. Caption is UTF-8: the text of labels, buttons, check boxes,
// radio buttons and group boxes, the first text of edits and dash boxes, the
// lines of combo and list boxes separated by '\n', and for dial edits the limits
// "min..max" with an optional ",increment". Button lists take their items one per
// line, sliders "min..max" with an optional ",page", mark, smart and icon lists
// their lines, fixed memos their text, deluxe labels their caption.
template <class TForm>
struct TControlRow {
    TKind Kind;
    const char* Name;
    const char* Caption;
    int Left, Top, Width, Height;
    unsigned Flags = 0;
    void (TForm::*Handler)() = nullptr;
    const char* Parent = nullptr; // the name of a group box listed above; the form when null
};

// The form itself: its caption and client size (the form is not resizable).
struct TFormHead {
    const char* Caption;
    int ClientWidth;
    int ClientHeight;
};

// The row without the form's type, as the shared builder takes it.
struct TRowSpec {
    TKind Kind;
    const char* Name;
    const char* Caption;
    QRect Geometry;
    unsigned Flags;
    std::function<void()> Handler;
    const char* Parent;
};

void BuildFormRows(TFormNoxBase& form, const TFormHead& head, const std::vector<TRowSpec>& rows);

// Connects a handler to the event a row of the kind takes, as the builder connects
// a row's handler: a change handler is skipped while the form's Updating flag is set,
// and the handler runs through Dispatch.
void ConnectChange(TFormNoxBase& form, QWidget* widget, TKind kind, std::function<void()> handler);

template <class TForm>
void BuildForm(TForm& form, const TFormHead& head, std::initializer_list<TControlRow<TForm>> rows) {
    std::vector<TRowSpec> specs;
    specs.reserve(rows.size());
    for (const auto& r : rows) {
        std::function<void()> handler;
        if (r.Handler) handler = [&form, h = r.Handler] { (form.*h)(); };
        specs.push_back({r.Kind, r.Name, r.Caption, QRect(r.Left, r.Top, r.Width, r.Height), r.Flags,
                         std::move(handler), r.Parent});
    }
    BuildFormRows(form, head, specs);
}

} // namespace zev
