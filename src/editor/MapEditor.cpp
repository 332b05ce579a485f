/*
 * Translates Qt input into calls on the map editor's controller and carries out what the
 * controller asks of its window. Mouse, key, menu and timer events reach thin handlers that
 * convert positions, buttons and modifiers and pass them on; the decisions come back as state the
 * form reads, such as Captured(), MovingSelection and MenuStates. In the other direction the
 * controller works through its Window pointer to place SelectArea, repaint the ants or open a
 * menu. That pointer is set only once the constructor has made all the widgets, and the destructor
 * clears it before they go.
 */
#include "editor/MapEditor.h"

#include "controls/EditorPaint.h"
#include "controls/FormEventHook.h"
#include "controls/ImageListEx.h"
#include "controls/OpaquePaint.h"
#include "controls/ScreenCursors.h"
#include "controls/SharedImages.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace zev {

namespace {

// Qt reports the position in fractions of a pixel; toPoint rounds it, so 10.6 becomes 11. The
// result is relative to the widget that got the event.
TPoint PosOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

// Screen coordinates, for SelectArea: that widget moves along with the selection, so a position
// relative to it would shift under a pointer that stands still.
TPoint GlobalPosOf(const QMouseEvent* event) {
    const QPoint p = event->globalPosition().toPoint();
    return {p.x(), p.y()};
}

// One entry of a context menu: its item, name, caption, the shortcut it shows
// (the keys act through CMChildKey) and its picture in the shared image list. A row
// without an item is a separator.
struct TMenuRow {
    int Item; // TEditorMenuItem, or -1 for a separator
    // Becomes the action's object name, for separators too.
    const char* Name;
    const char* Caption;
    // Null when the entry shows no key; the caption then gets no tab part.
    const char* Shortcut;
    int Image;
};

constexpr int kSeparator = -1;
// The action's picture in the shared image list, set when the menu first shows
// (the image list may be filled after the form was made).

constexpr TMenuRow kTileMenu[] = {
    {int(TEditorMenuItem::MapChipsCut), "Menu_MapChips_Cut", "剪切(&T)", "Ctrl+X", 34},
    {int(TEditorMenuItem::MapChipsCopy), "Menu_MapChips_Copy", "复制(&C)", "Ctrl+C", 35},
    {int(TEditorMenuItem::MapChipsPaste), "Menu_MapChips_Paste", "粘贴(&P)", "Ctrl+V", 36},
    {int(TEditorMenuItem::MapChipsClear), "Menu_MapChips_Clear", "删除(&L)", "Del", 37},
    {int(TEditorMenuItem::MapChipsSelectAll), "Menu_MapChips_SelectAll", "选择全部(&A)", "Ctrl+A", 38},
};

// The new and edit entries both show Enter. PopupMenu2Popup makes the one whose state is marked
// Default the menu's default action.
constexpr TMenuRow kEventMenu[] = {
    {int(TEditorMenuItem::EventNew), "Menu_Event_New", "制作事件(&E)", "Enter", 50},
    {int(TEditorMenuItem::EventEdit), "Menu_Event_Edit", "编辑事件(&E)", "Enter", 51},
    {kSeparator, "Menu_Event_N1", nullptr, nullptr, -1},
    {int(TEditorMenuItem::EventCut), "Menu_Event_Cut", "剪切(&T)", "Ctrl+X", 53},
    {int(TEditorMenuItem::EventCopy), "Menu_Event_Copy", "复制(&C)", "Ctrl+C", 54},
    {int(TEditorMenuItem::EventPaste), "Menu_Event_Paste", "粘贴(&P)", "Ctrl+V", 55},
    {int(TEditorMenuItem::EventDelete), "Menu_Event_Delete", "删除(&L)", "Del", 56},
    {kSeparator, "Menu_Event_N2", nullptr, nullptr, -1},
    {int(TEditorMenuItem::EventMoveEvent), "Menu_Event_MoveEvent", "建立移动事件(&M)", nullptr, 52},
    {kSeparator, "Menu_Event_N3", nullptr, nullptr, -1},
    {int(TEditorMenuItem::SetPartyPosition), "Menu_SetPartyPosition", "设定玩家初期位置(&S)", nullptr, 57},
    {int(TEditorMenuItem::SetShipPosition), "Menu_SetShipPosition", "设定交通工具初期位置(&H)", nullptr, 58},
};

// The controller's name of a key.
TEditorKey KeyOf(int key) {
    switch (key) {
    case Qt::Key_Z: return TEditorKey::Z;
    case Qt::Key_A: return TEditorKey::A;
    case Qt::Key_C: return TEditorKey::C;
    case Qt::Key_V: return TEditorKey::V;
    case Qt::Key_X: return TEditorKey::X;
    case Qt::Key_Delete: return TEditorKey::Delete;
    // The main Enter key and the one on the number pad count as the same key.
    case Qt::Key_Return:
    case Qt::Key_Enter: return TEditorKey::Enter;
    case Qt::Key_Left: return TEditorKey::Left;
    case Qt::Key_Right: return TEditorKey::Right;
    case Qt::Key_Up: return TEditorKey::Up;
    case Qt::Key_Down: return TEditorKey::Down;
    // CMChildKey returns false for Other at once, so such a key goes on to the control that has
    // the focus.
    default: return TEditorKey::Other;
    }
}

} // namespace

// Editor() casts the view to TMapEditor without a check, so the factory given to the base has to
// make exactly that controller.
TFormMapEditor::TFormMapEditor(QWidget* owner)
    : TFormMapViewer(owner, [owner](TViewHost& host) { return std::make_unique<TMapEditor>(host, owner); }) {
    setObjectName(QStringLiteral("FormMapEditor"));
    TriggerTimer = new QTimer(this);
    TriggerTimer->setObjectName(QStringLiteral("TriggerTimer"));
    TriggerTimer->setInterval(150);
    // One start gives one tick, 150 ms later; starting it again before then puts the tick off.
    TriggerTimer->setSingleShot(true);
    // The host looks its timers up by TViewTimer, and this entry ties Trigger to the timer made
    // here.
    FHost.Timers[TViewTimer::Trigger] = TriggerTimer;
    connect(TriggerTimer, &QTimer::timeout, this, [this] { Dispatch([this] { TriggerTimerTimer(); }); });

    // Lies over the selection: paints nothing and has no background, so the board
    // and the ants show through; it takes the mouse to move the selection.
    SelectArea = new QWidget(PaintBox);
    SelectArea->setObjectName(QStringLiteral("SelectArea"));
    SelectArea->setAttribute(Qt::WA_NoSystemBackground);
    SelectArea->setAutoFillBackground(false);
    SelectArea->setCursor(ScreenCursor(crSelectAreaCursor));
    SelectArea->hide();
    // Its mouse events arrive in eventFilter, as SelectArea is a plain QWidget with no handlers of
    // its own.
    SelectArea->installEventFilter(this);
    // A key of any control of the editor goes to CMChildKey before the control sees it.
    FChildKeys = std::make_unique<TFormEventHook>(*this, QEvent::KeyPress, [this](QWidget&, QEvent& event) {
        // The lambda inside Dispatch returns nothing, so the answer is carried out in this
        // variable. It starts as false: a key that no rule handled stays with its control.
        bool acted = false;
        Dispatch([&] { acted = CMChildKey(static_cast<QKeyEvent*>(&event)); });
        return acted;
    });

    // Builds one menu from its table and files the actions in MenuActions under their item number,
    // where ApplyMenuStates finds them. Separators are added by name only and take no slot.
    auto makeMenu = [this](const char* name, auto& rows) {
        auto* menu = new QMenu(this);
        menu->setObjectName(Utf8(name));
        for (const TMenuRow& row : rows) {
            if (row.Item == kSeparator) {
                menu->addSeparator()->setObjectName(Utf8(row.Name));
                continue;
            }
            QString caption = Utf8(row.Caption);
            // Qt draws the text after a tab in the shortcut column but registers no key for it.
            // The cut entry becomes "剪切(&T)", a tab, then "Ctrl+X"; a real shortcut here would
            // compete with CMChildKey.
            if (row.Shortcut) caption += QLatin1Char('\t') + Utf8(row.Shortcut);
            QAction* action = menu->addAction(caption);
            action->setObjectName(Utf8(row.Name));
            action->setProperty(kImageIndexProperty, row.Image);
            MenuActions[size_t(row.Item)] = action;
            // The item is captured by value, because the action fires long after this loop has
            // ended.
            connect(action, &QAction::triggered, this, [this, item = TEditorMenuItem(row.Item)] {
                Dispatch([this, item] { Editor().ClickMenuItem(item); });
            });
        }
        return menu;
    };
    PopupMenu1 = makeMenu("PopupMenu1", kTileMenu);
    PopupMenu2 = makeMenu("PopupMenu2", kEventMenu);
    // aboutToShow comes before the menu is drawn, so the states set in the handler are the ones
    // the user sees.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { Dispatch([this] { PopupMenu1Popup(); }); });
    connect(PopupMenu2, &QMenu::aboutToShow, this, [this] { Dispatch([this] { PopupMenu2Popup(); }); });

    AnimateSelectionTimer = new QTimer(this);
    AnimateSelectionTimer->setObjectName(QStringLiteral("AnimateSelectionTimer"));
    // Twenty ticks a second, running for the whole life of the form; whether there are ants to
    // draw is asked of the controller.
    AnimateSelectionTimer->setInterval(50);
    connect(AnimateSelectionTimer, &QTimer::timeout, this, [this] { AnimateSelectionTimerTimer(); });
    AnimateSelectionTimer->start();

    // Comes last: from here on the controller may call back into the form, and those calls use
    // SelectArea, the menus and the paint box.
    Editor().Window = this;
}

TFormMapEditor::~TFormMapEditor() {
    // A grab left in place would keep the mouse tied to a widget that is about to be destroyed.
    HoldSelectArea(false);
    TriggerTimer->stop();
    AnimateSelectionTimer->stop();
    // The controller must not call a form whose own members are already being torn down.
    Editor().Window = nullptr;
}

void TFormMapEditor::PaintBoxMouseMove(QMouseEvent* event) {
    const TPoint p = PosOf(event);
    Editor().PaintBoxMouseMove(p.X, p.Y, ToShiftState(event->modifiers()));
}

void TFormMapEditor::PaintBoxMouseDown(QMouseEvent* event) {
    const TPoint p = PosOf(event);
    Editor().PaintBoxMouseDown(ToMouseButton(event->button()), p.X, p.Y, ToShiftState(event->modifiers()));
}

void TFormMapEditor::DummyPaintBoxMouseDown(QMouseEvent* event) {
    Editor().DummyPaintBoxMouseDown(ToMouseButton(event->button()), ToShiftState(event->modifiers()));
}

void TFormMapEditor::DummyPaintBoxMouseMove(QMouseEvent* event) {
    const TPoint p = PosOf(event);
    Editor().DummyPaintBoxMouseMove(p.X, p.Y, ToShiftState(event->modifiers()));
}

void TFormMapEditor::DummyPaintBoxMouseUp(QMouseEvent* event) {
    Editor().DummyPaintBoxMouseUp(ToShiftState(event->modifiers()));
}

void TFormMapEditor::SelectAreaMouseDown(QMouseEvent* event) {
    Editor().SelectAreaMouseDown(ToMouseButton(event->button()), GlobalPosOf(event));
    // The controller decides whether a press starts a move, so the grab follows its answer and not
    // the button. The release handler does the same, which lets go of the mouse once
    // MovingSelection is false.
    HoldSelectArea(Editor().MovingSelection);
}

void TFormMapEditor::SelectAreaMouseMove(QMouseEvent* event) { Editor().SelectAreaMouseMove(GlobalPosOf(event)); }

void TFormMapEditor::SelectAreaMouseUp(QMouseEvent*) {
    Editor().SelectAreaMouseUp();
    HoldSelectArea(Editor().MovingSelection);
}

void TFormMapEditor::HoldSelectArea(bool hold) {
    // Does nothing when the grab is already as wanted. This also keeps a release from being called
    // while another widget, or none, holds the mouse.
    if (hold == (QWidget::mouseGrabber() == SelectArea)) return;
    if (hold) SelectArea->grabMouse();
    else SelectArea->releaseMouse();
}

// Copies the controller's item states to the actions. The same index is used for MenuActions and
// MenuStates, so both must stay in TEditorMenuItem order. It reads the states as they are and
// computes nothing, so callers let the controller update them first.
void TFormMapEditor::ApplyMenuStates() {
    for (size_t i = 0; i < MenuActions.size(); ++i) {
        QAction* action = MenuActions[i];
        // An item that no menu table lists has no action.
        if (!action) continue;
        // The picture is taken here and not in the constructor, when the shared list may still be
        // empty.
        TakeSharedPicture(*action);
        const TMenuItemState& state = Editor().MenuStates[i];
        action->setVisible(state.Visible);
        action->setEnabled(state.Enabled);
        QFont font = action->font();
        // The default entry is shown in bold; the font is set on every pass so that an entry that
        // is no longer the default goes back to normal.
        font.setBold(state.Default);
        action->setFont(font);
    }
}

void TFormMapEditor::PopupMenu1Popup() {
    Editor().PopupMenu1Popup();
    ApplyMenuStates();
}

void TFormMapEditor::PopupMenu2Popup() {
    Editor().PopupMenu2Popup();
    ApplyMenuStates();
    for (int item : {int(TEditorMenuItem::EventNew), int(TEditorMenuItem::EventEdit)})
        if (Editor().MenuStates[size_t(item)].Default) PopupMenu2->setDefaultAction(MenuActions[size_t(item)]);
}

bool TFormMapEditor::CMChildKey(const QKeyEvent* event) {
    const TEditorKey key = KeyOf(event->key());
    if (key == TEditorKey::Other) return false;
    const bool acted = Editor().CMChildKey(key, ToShiftState(event->modifiers()));
    // The menus show what the rules just computed.
    if (acted) ApplyMenuStates();
    return acted;
}

void TFormMapEditor::PaintBoxPaint() {
    // The base draws the board first, since the ants have to lie on top of it.
    TFormMapViewer::PaintBoxPaint();
    QPainter* canvas = PaintBox->Canvas();
    // Without a canvas there is no paint under way and nothing to draw on.
    if (!canvas || !Editor().AntsShown()) return;
    const TRect r = Editor().AntsRect();
    // The counter moves the dashes along, so successive paints with a new value make the ants
    // appear to walk.
    DrawMarchingAnts(*canvas, int(Editor().AntsCounter()), 16, Qt::black, Qt::white, Qt::CustomDashLine,
                     QRect(r.Left, r.Top, r.Width(), r.Height()));
}

// The bounds are in paint box coordinates, as SelectArea is its child. The geometry is set before
// show, so the area does not turn up at its old place first.
void TFormMapEditor::ShowSelectArea(const TRect& bounds, bool visible) {
    if (!visible) {
        SelectArea->hide();
        return;
    }
    SelectArea->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    SelectArea->show();
}

void TFormMapEditor::InvalidateAnts(const TRect& rect) {
    // Only the ring the ants are drawn on, and not through the host: this repaint
    // does not count as pending, so it never holds up a move of the selection.
    const QRect r(rect.Left, rect.Top, rect.Width(), rect.Height());
    if (r.isEmpty()) return;
    // Four strips one pixel wide. QRect's right() and bottom() are the last pixel inside, so a 32
    // by 32 rectangle at 0,0 updates rows 0 and 31 and columns 0 and 31, and the board inside is
    // left alone.
    PaintBox->update(QRect(r.left(), r.top(), r.width(), 1));
    PaintBox->update(QRect(r.left(), r.bottom(), r.width(), 1));
    PaintBox->update(QRect(r.left(), r.top(), 1, r.height()));
    PaintBox->update(QRect(r.right(), r.top(), 1, r.height()));
}

// Menu 1 is the tile menu and any other number opens the event menu. popup() returns at once; the
// choice arrives later through the action's triggered signal.
void TFormMapEditor::PopupMenu(int menu) { (menu == 1 ? PopupMenu1 : PopupMenu2)->popup(QCursor::pos()); }

// repaint() paints before it returns, while update() would only queue the paint.
void TFormMapEditor::UpdateNow() { PaintBox->repaint(); }

bool TFormMapEditor::PaintBoxMouseEvent(QMouseEvent* event) {
    // Read once before the event is handled, for moves and releases. A press asks again, because
    // the double click handler that may run just before it can change the capture.
    const bool captured = Editor().Captured();
    switch (event->type()) {
    case QEvent::MouseMove: captured ? DummyPaintBoxMouseMove(event) : PaintBoxMouseMove(event); return true;
    case QEvent::MouseButtonDblClick:
        // The double click comes first, then its press, as the system delivers them.
        if (event->button() == Qt::LeftButton) PaintBoxDblClick();
        if (event->button() == Qt::RightButton) PaintBoxRightDblClick();
        // Qt sends a double click in place of the second press, so the press has to be made up
        // here for the controller to see it.
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        Editor().Captured() ? DummyPaintBoxMouseDown(event) : PaintBoxMouseDown(event);
        return true;
    case QEvent::MouseButtonRelease:
        // A release matters only while the controller holds the capture; otherwise it is taken and
        // dropped.
        if (captured) DummyPaintBoxMouseUp(event);
        return true;
    default: return false;
    }
}

bool TFormMapEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SelectArea) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // A quick second press arrives as a double click and has to start a move like any other
        // press.
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            Dispatch([&] { SelectAreaMouseDown(mouse); });
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            Dispatch([&] { SelectAreaMouseMove(mouse); });
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            Dispatch([&] { SelectAreaMouseUp(mouse); });
            return true;
        }
        // Other events of SelectArea, such as its paint, go on to the base filter.
        default: break;
        }
    }
    return TFormMapViewer::eventFilter(watched, event);
}

} // namespace zev
