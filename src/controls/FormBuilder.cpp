/*
 * Turns a form's table of rows into live widgets. A lookup table gives each kind three functions:
 * one makes the widget, one applies its caption and one connects its event. BuildFormRows takes
 * the rows in order and sets up each widget completely before connecting its handler, so captions,
 * items and checks applied during the build don't call that row's handler. Row order also matters
 * because a parent is looked up by name among the widgets already made, and the tab chain follows
 * the rows. ConnectChange makes the same kind of connection for a widget outside a row.
 */
#include "controls/FormBuilder.h"

#include "controls/AlignLayout.h"
#include "controls/ButtonList.h"
#include "controls/ColorPicker.h"
#include "controls/DashBox.h"
#include "controls/DeluxeLabel.h"
#include "controls/DialEdits.h"
#include "controls/EntryRowList.h"
#include "controls/FakeGroupBox.h"
#include "controls/FixedMemo.h"
#include "controls/FolderView.h"
#include "controls/IconListBox.h"
#include "controls/ImageButton.h"
#include "controls/MarkListBox.h"
#include "controls/MenuButton.h"
#include "controls/OpaquePaint.h"
#include "controls/ScriptList.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"
#include "controls/SmartListBox.h"
#include "controls/SmartSplitter.h"
#include "controls/SmartTree.h"
#include "controls/SpeedDivider.h"
#include "controls/TabControl.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace zev {

namespace {

using TCall = std::function<void()>;

// What the builder knows of a kind: how to make it, how its caption is shown and
// which of its signals the row's handler takes.
struct TKindInfo {
    TKind Kind;
    // The parent passed here owns the result, so the builder never deletes a widget.
    QWidget* (*Create)(QWidget* parent);
    // What the text means depends on the kind: a label shows it, a list splits it into items, a
    // slider reads its limits from it.
    void (*SetCaption)(QWidget* widget, const QString& caption);
    // The call is connected without a receiver object, so the connection lasts as long as the
    // widget does.
    void (*Bind)(QWidget* widget, TCall call);
    bool Change; // a change handler: skipped while the form is updating
};

// Gives every widget class a maker with the same plain signature, so its address fits the Create
// field. Kinds that need more than a constructor call have their own maker.
template <class W>
QWidget* Make(QWidget* parent) {
    return new W(parent);
}

// Stands in the table where a kind shows no caption, so the builder can call SetCaption without
// testing for null. NoEvent does the same for Bind.
void NoCaption(QWidget*, const QString&) {}
void NoEvent(QWidget*, TCall) {}

// Splitting an empty string would give one empty entry, and a list without a caption would then
// start with a blank item. An empty caption therefore gives no lines.
QStringList Lines(const QString& caption) { return caption.isEmpty() ? QStringList() : caption.split(u'\n'); }

// "0..100,10" gives page size 10, minimum 0 and maximum 100. Without ".." the limits stay as they
// were, though a page size after a comma is still applied. A part that is not a number reads as 0.
void SliderLimits(QWidget* widget, const QString& caption) {
    // "min..max" or "min..max,page"
    auto* slider = static_cast<TSlider*>(widget);
    QString limits = caption;
    // The page part is cut off before the limits are read, since "100,10" as a whole would convert
    // to 0.
    int comma = int(limits.indexOf(QLatin1Char(',')));
    if (comma >= 0) {
        slider->SetPageSize(limits.mid(comma + 1).toInt());
        limits.truncate(comma);
    }
    int dots = int(limits.indexOf(QLatin1String("..")));
    if (dots < 0) return;
    slider->SetMin(limits.left(dots).toInt());
    slider->SetMax(limits.mid(dots + 2).toInt());
}

// The cast is unchecked: it relies on the table row that names W here also making a W. BindOnClick
// relies on the same.
template <class W>
void ListLines(QWidget* w, const QString& c) {
    static_cast<W*>(w)->addItems(Lines(c));
}

template <class W>
void BindOnClick(QWidget* w, TCall call) {
    QObject::connect(static_cast<W*>(w), &W::OnClick, call);
}

// Auto-exclusive buttons under one parent act as a group: checking one releases the other. Rows
// that should form separate groups need separate parents.
QWidget* MakeSpeedButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

// A page of the page control that is its parent; its caption is the tab's text.
QWidget* MakeTabSheet(QWidget* parent) {
    auto* pages = qobject_cast<QTabWidget*>(parent);
    // A row that names no parent gets the form itself and ends here too.
    if (!pages) throw EInvalidCast(parent->objectName());
    // Made without a parent because addTab hands the sheet over to the tab widget.
    auto* sheet = new QWidget;
    // The first page makes the control's current page: not a change of the user's.
    const QSignalBlocker quiet(pages);
    pages->addTab(sheet, QString());
    return sheet;
}

// The sheet's direct parent is the tab widget's inner stack, not the tab widget, so the search
// climbs until it meets one.
void TabSheetCaption(QWidget* sheet, const QString& caption) {
    for (QWidget* up = sheet->parentWidget(); up; up = up->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(up)) {
            pages->setTabText(pages->indexOf(sheet), caption);
            return;
        }
}

QWidget* MakePanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    new TAlignLayout(panel);
    return panel;
}

// "1..99,5" gives increment 5, minimum 1 and maximum 99. With only "1..99" the increment is left
// alone.
void DialLimits(QWidget* widget, const QString& caption) {
    // "min..max" or "min..max,increment"
    auto* dial = static_cast<TDialEdit*>(widget);
    QString limits = caption;
    int comma = int(limits.indexOf(u','));
    if (comma >= 0) {
        dial->SetIncrement(limits.mid(comma + 1).toInt());
        limits.truncate(comma);
    }
    int dots = int(limits.indexOf(QLatin1String("..")));
    if (dots < 0) return;
    dial->SetMinValue(limits.left(dots).toInt());
    dial->SetMaxValue(limits.mid(dots + 2).toInt());
}

// Entries are found by Kind, so their order is free, but each must use one widget class
// throughout, since the casts are unchecked. Where a signal carries arguments the handler doesn't
// take, Qt drops them.
const TKindInfo kKindTable[] = {
    {TKind::Label, Make<QLabel>, [](QWidget* w, const QString& c) { static_cast<QLabel*>(w)->setText(c); }, NoEvent,
     false},
    {TKind::Button, Make<QPushButton>, [](QWidget* w, const QString& c) { static_cast<QPushButton*>(w)->setText(c); },
     [](QWidget* w, TCall call) { QObject::connect(static_cast<QPushButton*>(w), &QPushButton::clicked, call); },
     false},
    {TKind::CheckBox, Make<QCheckBox>, [](QWidget* w, const QString& c) { static_cast<QCheckBox*>(w)->setText(c); },
     [](QWidget* w, TCall call) { QObject::connect(static_cast<QCheckBox*>(w), &QCheckBox::toggled, call); }, true},
    {TKind::RadioButton, Make<QRadioButton>,
     [](QWidget* w, const QString& c) { static_cast<QRadioButton*>(w)->setText(c); },
     [](QWidget* w, TCall call) {
         // Moving the choice from one radio button to another toggles both. Only the one switched
         // on calls its handler, so a choice is handled once.
         QObject::connect(static_cast<QRadioButton*>(w), &QRadioButton::toggled, [call](bool on) {
             if (on) call();
         });
     },
     true},
    {TKind::GroupBox, Make<TFakeGroupBox>,
     [](QWidget* w, const QString& c) { static_cast<TFakeGroupBox*>(w)->SetCaption(c); }, NoEvent, false},
    {TKind::Edit, Make<TOverEdit>, [](QWidget* w, const QString& c) { static_cast<TOverEdit*>(w)->setText(c); },
     [](QWidget* w, TCall call) { QObject::connect(static_cast<TOverEdit*>(w), &QLineEdit::textChanged, call); }, true},
    {TKind::DialEdit, Make<TDialEdit>, DialLimits,
     [](QWidget* w, TCall call) { QObject::connect(static_cast<TDialEdit*>(w), &TDialEdit::OnChange, call); }, true},
    {TKind::DashBox, Make<TDashBox>, [](QWidget* w, const QString& c) { static_cast<TDashBox*>(w)->SetText(c); },
     [](QWidget* w, TCall call) { QObject::connect(static_cast<TDashBox*>(w), &TDashBox::OnClick, call); }, false},
    {TKind::ComboBox, Make<QComboBox>,
     [](QWidget* w, const QString& c) { static_cast<QComboBox*>(w)->addItems(Lines(c)); },
     [](QWidget* w, TCall call) { QObject::connect(static_cast<QComboBox*>(w), &QComboBox::activated, call); }, true},
    {TKind::ListBox, Make<QListWidget>,
     [](QWidget* w, const QString& c) { static_cast<QListWidget*>(w)->addItems(Lines(c)); },
     [](QWidget* w, TCall call) {
         QObject::connect(static_cast<QListWidget*>(w), &QListWidget::currentRowChanged, call);
     },
     true},
    {TKind::PaintBox, Make<TOpaquePaintBox>, NoCaption,
     [](QWidget* w, TCall call) {
         QObject::connect(static_cast<TOpaquePaintBox*>(w), &TOpaquePaintBox::OnPaint, call);
     },
     false},
    {TKind::ScrollFrame, Make<TScrollFrame>, NoCaption,
     [](QWidget* w, TCall call) { QObject::connect(static_cast<TScrollFrame*>(w), &TScrollFrame::OnPaint, call); },
     false},
    {TKind::ScriptList, Make<TScriptListBox>, NoCaption,
     [](QWidget* w, TCall call) {
         QObject::connect(static_cast<TScriptListBox*>(w), &TScriptListBox::OnDblClick, call);
     },
     false},
    // Colour picker, smart tree and the tab pane.
    {TKind::ColorPicker, Make<TColorPicker>,
     [](QWidget* w, const QString& c) { static_cast<TColorPicker*>(w)->addItems(Lines(c)); },
     [](QWidget* w, TCall call) { QObject::connect(static_cast<TColorPicker*>(w), &QComboBox::activated, call); },
     true},
    {TKind::SmartTree, Make<TSmartTreeView>, NoCaption,
     [](QWidget* w, TCall call) {
         QObject::connect(static_cast<TSmartTreeView*>(w), &QTreeWidget::currentItemChanged, call);
     },
     true},
    {TKind::TabControl, Make<TTabControl>, NoCaption, NoEvent, false},
    {TKind::ButtonList, Make<TButtonList>,
     [](QWidget* w, const QString& c) { static_cast<TButtonList*>(w)->SetItems(Lines(c)); },
     [](QWidget* w, TCall call) {
         QObject::connect(static_cast<TButtonList*>(w), &TButtonList::OnButtonClick, [call](int) { call(); });
     },
     false},
    {TKind::Slider, Make<TSlider>, SliderLimits,
     [](QWidget* w, TCall call) { QObject::connect(static_cast<TSlider*>(w), &TSlider::OnChange, call); }, true},
    {TKind::MarkListBox, Make<TMarkListBox>, ListLines<TMarkListBox>, BindOnClick<TMarkListBox>, false},
    {TKind::SmartListBox, Make<TSmartListBox>, ListLines<TSmartListBox>, BindOnClick<TSmartListBox>, false},
    {TKind::IconListBox, Make<TIconListBox>, ListLines<TIconListBox>, BindOnClick<TIconListBox>, false},
    {TKind::FixedMemo, Make<TFixedMemo>, [](QWidget* w, const QString& c) { static_cast<TFixedMemo*>(w)->SetText(c); },
     [](QWidget* w, TCall call) { QObject::connect(static_cast<TFixedMemo*>(w), &QTextEdit::textChanged, call); },
     true},
    {TKind::SpeedDivider, Make<TSpeedDivider>, NoCaption, NoEvent, false},
    {TKind::MenuButton, Make<TMenuButton>, NoCaption, BindOnClick<TMenuButton>, false},
    {TKind::ImageButton, Make<TImageButton>,
     [](QWidget* w, const QString& c) { static_cast<TImageButton*>(w)->setText(c); },
     [](QWidget* w, TCall call) { QObject::connect(static_cast<TImageButton*>(w), &QPushButton::clicked, call); },
     false},
    {TKind::DeluxeLabel, Make<TDeluxeLabel>,
     [](QWidget* w, const QString& c) { static_cast<TDeluxeLabel*>(w)->SetCaption(c); }, NoEvent, false},
    {TKind::FolderView, Make<TFolderView>, NoCaption,
     [](QWidget* w, TCall call) { QObject::connect(static_cast<TFolderView*>(w), &TFolderView::OnChange, call); },
     true},
    {TKind::Panel, MakePanel, NoCaption, NoEvent, false},
    {TKind::SmartSplitter, Make<TSmartSplitter>, NoCaption,
     [](QWidget* w, TCall call) { QObject::connect(static_cast<TSmartSplitter*>(w), &TSmartSplitter::OnMoved, call); },
     false},
    {TKind::TabBar, Make<QTabBar>,
     [](QWidget* w, const QString& c) {
         // The first tab added becomes the current one and emits currentChanged. The handler
         // misses this because captions are applied before it is bound.
         for (const QString& tab : Lines(c)) static_cast<QTabBar*>(w)->addTab(tab);
     },
     [](QWidget* w, TCall call) { QObject::connect(static_cast<QTabBar*>(w), &QTabBar::currentChanged, call); }, true},
    {TKind::RowList, Make<TEntryRowList>,
     [](QWidget* w, const QString& c) { static_cast<TEntryRowList*>(w)->SetColumns(c); }, NoEvent, false},
    {TKind::SpeedButton, MakeSpeedButton,
     [](QWidget* w, const QString& c) { static_cast<QToolButton*>(w)->setText(c); },
     [](QWidget* w, TCall call) { QObject::connect(static_cast<QToolButton*>(w), &QToolButton::clicked, call); },
     false},
    {TKind::PageControl, Make<QTabWidget>, NoCaption,
     [](QWidget* w, TCall call) { QObject::connect(static_cast<QTabWidget*>(w), &QTabWidget::currentChanged, call); },
     true},
    {TKind::TabSheet, MakeTabSheet, TabSheetCaption, NoEvent, false},
};

// The alignment a row's flags ask for.
TAlign AlignOfFlags(unsigned flags) {
    // The first match wins: a row with both cfAlignTop and cfAlignClient is aligned to the top.
    if (flags & cfAlignTop) return TAlign::alTop;
    if (flags & cfAlignBottom) return TAlign::alBottom;
    if (flags & cfAlignLeft) return TAlign::alLeft;
    if (flags & cfAlignRight) return TAlign::alRight;
    if (flags & cfAlignClient) return TAlign::alClient;
    return TAlign::alNone;
}

// A kind without a table entry raises an assertion error, so a new TKind value needs an entry
// before a row can use it.
const TKindInfo& InfoOf(TKind kind) {
    for (const auto& info : kKindTable)
        if (info.Kind == kind) return info;
    throw EAssertionFailed(__FILE__, __LINE__);
}

// Does nothing for a widget that is not a button, and Qt ignores the call on a button that is not
// checkable.
void SetChecked(QWidget* widget, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setChecked(checked);
}

} // namespace

// There is no counterpart to cfWhileUpdating here: a handler of a change kind is skipped whenever
// Updating is set.
void ConnectChange(TFormNoxBase& form, QWidget* widget, TKind kind, std::function<void()> handler) {
    const TKindInfo& info = InfoOf(kind);
    // The form is held by reference and must outlive the widget's signals. Updating is read when
    // the event arrives, not when it is connected.
    info.Bind(widget, [&form, handler = std::move(handler), change = info.Change] {
        if (change && form.Updating) return;
        form.Dispatch(handler);
    });
}

void BuildFormRows(TFormNoxBase& form, const TFormHead& head, const std::vector<TRowSpec>& rows) {
    form.setWindowTitle(Utf8(head.Caption));
    form.setFixedSize(head.ClientWidth, head.ClientHeight);
    QWidget* previous = nullptr;
    for (const TRowSpec& row : rows) {
        const TKindInfo& info = InfoOf(row.Kind);
        QWidget* parent = &form;
        if (row.Parent) {
            // The search goes through all levels below the form but finds only widgets already
            // made, so a parent's row must come before its children's.
            parent = form.findChild<QWidget*>(Utf8(row.Parent));
            if (!parent) throw EComponentNotFound(Utf8(row.Parent));
        }
        QWidget* widget = info.Create(parent);
        // Named before it is stored, because a failed store reports the component by this name,
        // and later rows find their parent by it.
        widget->setObjectName(Utf8(row.Name));
        if (row.Kind != TKind::TabSheet) widget->setGeometry(row.Geometry);
        if (row.Store) row.Store(widget);
        // A null caption is passed on as an empty one.
        info.SetCaption(widget, Utf8(row.Caption ? row.Caption : ""));
        if (row.Flags & cfChecked) SetChecked(widget, true);
        if (row.Flags & cfDisabled) widget->setEnabled(false);
        if (row.Flags & cfHidden) widget->setVisible(false);
        const TAlign align = AlignOfFlags(row.Flags);
        // A splitter is aligned even without a flag, using the alignment it already has. Other
        // widgets without a flag keep their row's geometry.
        if (align != TAlign::alNone || qobject_cast<TSmartSplitter*>(widget)) {
            AlignIn(parent, widget, align != TAlign::alNone ? align : AlignOf(widget));
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (row.Flags & cfDefault) button->setDefault(true);
            // Qt has a default button but no cancel button, so the mark is kept as a property on
            // the widget.
            if (row.Flags & cfCancel) button->setProperty(kCancelButtonProperty, true);
        }

        // With both flags set, mrOk wins.
        int modalResult = (row.Flags & cfModalOk) ? mrOk : (row.Flags & cfModalCancel) ? mrCancel : mrNone;
        if (row.Handler || modalResult != mrNone) {
            TCall handler = row.Handler;
            // For a check box, Change is true, so its handler is skipped during updates. With
            // cfWhileUpdating this becomes false and the handler runs regardless.
            bool change = info.Change && !(row.Flags & cfWhileUpdating);
            info.Bind(widget, [&form, handler, change, modalResult] {
                if (change && form.Updating) return;
                // Set before the handler runs, so the handler sees the result and can still change
                // it.
                if (modalResult != mrNone) form.ModalResult = modalResult;
                // Dispatch is called even when the row has only a modal flag and no handler.
                form.Dispatch([&handler] {
                    if (handler) handler();
                });
            });
        }

        // Widgets that don't take focus by Tab are left out of the chain: for the rows edit,
        // label, button, the edit is linked straight to the button.
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previous) QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

// Measures a temporary tab widget that is never shown. It is destroyed on return together with its
// sheets.
QSize PageControlSize(QSize page, std::initializer_list<const char*> captions) {
    QTabWidget pages;
    for (const char* caption : captions) {
        auto* sheet = new QWidget;
        // The minimum size makes the empty sheet count as a full page in the size hint.
        sheet->setMinimumSize(page);
        pages.addTab(sheet, Utf8(caption));
    }
    return pages.minimumSizeHint();
}

} // namespace zev
