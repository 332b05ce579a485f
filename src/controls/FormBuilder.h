#pragma once
// Forms are declared, not coded: a form lists its components in a table, one row
// each (kind, name, caption, geometry, flags, the handler it calls, the parent
// group), and BuildForm makes the widgets, names them, places them, chains the
// tab order in row order, marks the default and cancel buttons and connects the
// handlers. Change handlers are skipped while the form's Updating flag is set;
// every handler runs through TFormNoxBase::Dispatch (error box, modal result).
#include "controls/NoxBase.h"

#include <QRect>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <type_traits>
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
//   SpeedButton          click (a checkable tool button, exclusive among its siblings)
//   RowList              (none; hooks RowTexts, EditRow, Changed: a report list of entries)
//   PageControl          the current page changed (change); its pages are TabSheet rows
//   TabSheet             (none; a page of the PageControl its row names as parent,
//                        caption = the tab's text; the page fills the pane, so the
//                        row's geometry is not used)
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
    // A report list of a list's entries (TEntryRowList); caption: "caption:width" per
    // column, one per line.
    RowList,
    // A checkable QToolButton, exclusive among its siblings.
    SpeedButton,
    // A QTabWidget and its pages: each page is a container for the rows naming it.
    PageControl,
    TabSheet,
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

// A checked store of a made component into a field of type W*: the component
// must be a W, else the build of the form raises EInvalidCast naming it, so a
// row whose kind and field disagree fails the first time the form is made.
template <class W>
void StoreComponent(W*& field, QWidget* widget) {
    static_assert(std::is_base_of_v<QObject, W>, "a component field points to a QObject");
    W* typed = dynamic_cast<W*>(widget);
    if (!typed) throw EInvalidCast(widget->objectName());
    field = typed;
}

// The field of a form a row's component is stored into, for rows not tied to a
// form's type (TRowSpec): `Into(ButtonOk)`.
template <class W>
std::function<void(QWidget*)> Into(W*& field) {
    return [&field](QWidget* widget) { StoreComponent(field, widget); };
}

// A row's name with the place its component is stored into (see Stored).
template <class W, class C>
struct TStoredMember {
    const char* Name;
    W* C::*Member;
};
template <class TSlots, class C>
struct TStoredSlot {
    const char* Name;
    TSlots C::*Member; // an array of component pointers
    std::size_t Index;
};
struct TStoredLocal {
    const char* Name;
    std::function<void(QWidget*)> Store;
};

// A row names its component and, with Stored, where the builder stores it:
//   Stored("ButtonOk", &F::ButtonOk)              a member of the form (or of a base)
//   Stored("RadioButton2", &F::RadioButtons, 1)   an element of a member array
//   Stored("GroupBox1", group)                    a local pointer of the constructor
template <class W, class C>
TStoredMember<W, C> Stored(const char* name, W* C::*member) {
    return {name, member};
}
template <class W, class C, std::size_t N>
TStoredSlot<W* [N], C> Stored(const char* name, W* (C::*member)[N], std::size_t index) {
    return {name, member, index};
} template <class W, class C, std::size_t N>
TStoredSlot<std::array<W*, N>, C> Stored(const char* name, std::array<W*, N> C::*member, std::size_t index) {
    return {name, member, index};
}
template <class W>
TStoredLocal Stored(const char* name, W*& local) {
    return {name, Into(local)};
}

// A row's name as the builder takes it: a plain name, or one made by Stored.
template <class TForm>
struct TRowName {
    TRowName(const char* name) : Name(name) {} // NOLINT(google-explicit-constructor): rows name components plainly

    template <class W, class C>
    TRowName(TStoredMember<W, C> stored) // NOLINT(google-explicit-constructor)
        : Name(stored.Name),
          Store([member = stored.Member](TForm& form, QWidget* widget) { StoreComponent(form.*member, widget); }) {
        static_assert(std::is_base_of_v<C, TForm>, "the member is one of the form's");
    }

    template <class TSlots, class C>
    TRowName(TStoredSlot<TSlots, C> stored) // NOLINT(google-explicit-constructor)
        : Name(stored.Name), Store([member = stored.Member, index = stored.Index](TForm& form, QWidget* widget) {
              auto& slots = form.*member;
              if (index >= std::size(slots)) throw EAssertionFailed(__FILE__, __LINE__);
              StoreComponent(slots[index], widget);
          }) {
        static_assert(std::is_base_of_v<C, TForm>, "the member is one of the form's");
    }

    TRowName(TStoredLocal stored) // NOLINT(google-explicit-constructor)
        : Name(stored.Name), Store([store = std::move(stored.Store)](TForm&, QWidget* widget) { store(widget); }) {}

    const char* Name;
    std::function<void(TForm&, QWidget*)> Store;

    // The store for the rows without the form's type (TRowSpec::Store).
    std::function<void(QWidget*)> StoreFor(TForm& form) const {
        if (!Store) return {};
        return [&form, s = Store](QWidget* widget) { s(form, widget); };
    }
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
    TRowName<TForm> Name;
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
    std::function<void(QWidget*)> Store = {}; // stores the made component into a field of the form (Into)
};

void BuildFormRows(TFormNoxBase& form, const TFormHead& head, const std::vector<TRowSpec>& rows);

// The outer size of a page control whose pages are `page` large, with one tab per
// caption (UTF-8), at the application's font: the tab row's height added to the
// pages'. A form that sizes itself around its page control asks it before building.
QSize PageControlSize(QSize page, std::initializer_list<const char*> captions);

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
        specs.push_back({r.Kind, r.Name.Name, r.Caption, QRect(r.Left, r.Top, r.Width, r.Height), r.Flags,
                         std::move(handler), r.Parent, r.Name.StoreFor(form)});
    }
    BuildFormRows(form, head, specs);
}

} // namespace zev
