// What the main window does when its child windows and the application report.
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "controls/Action.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "editor/ChipSelector.h"
#include "editor/MainUnit.h"
#include "editor/MapEditor.h"
#include "editor/MapTree.h"
#include "editor/core/ChipGlue.h"
#include "platform/qt/MouseRefresh.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowPlace.h"

#include <QLabel>
#include <QMenu>
#include <QStatusTipEvent>

namespace zev {

namespace {

// No window holds the mouse grab, or the main window itself does.
bool GrabAllowsHint(const QWidget& main) {
    const QWidget* grabber = QWidget::mouseGrabber();
    return !grabber || grabber->window() == &main;
}

// A menu opened from this window: from its menu bar, a child form or another menu of it.
bool IsMenuOf(const QObject& object, const QWidget& main) {
    const auto* menu = qobject_cast<const QMenu*>(&object);
    const QWidget* owner = menu ? menu->parentWidget() : nullptr;
    return owner && owner->window() == &main;
}

} // namespace

void TFormNoxMain::MapSelected() {
    StatusMapName.clear();
    if (const TNoxMapTreeItem* item = MapTree->CurrentItem()) {
        if (item->NodeType == ntMap) StatusMapName = item->Name;
        else if (item->NodeType == ntArea)
            if (const TNoxMapTreeItem* parent = MapTree->Find(item->ParentId)) StatusMapName = parent->Name;
    }
    TMapEditor& editor = MapEditorForm->Editor();
    editor.KeepScroll = MapTreeForm->KeepScroll;
    editor.Reload();
    editor.KeepScroll = false;
    ChipSelectorForm->Palette().Reload();
    UpdateStatus();
    UpdateActions();
}

void TFormNoxMain::ChipPicked() {
    zev::ChipPicked(ChipSelectorForm->Palette(), MapEditorForm->Editor());
    UpdateActions();
}

void TFormNoxMain::ViewResized() {
    const QWidget* client = MapEditorForm->MapFrame->viewport();
    MapTreeForm->ViewWidth = client->width();
    MapTreeForm->ViewHeight = client->height();
}

void TFormNoxMain::UpdateStatus() {
    const TMapEditor& editor = MapEditorForm->Editor();
    const TPoint cell = editor.CursorCell;
    QString text = FromCp936(StatusMapName) + QLatin1Char(' ');
    if (Map && cell.X >= 0 && cell.Y >= 0 && cell.X < Map->Width && cell.Y < Map->Height)
        text += QString::asprintf("(%.3d,%.3d)", cell.X, cell.Y);
    if (editor.EditMode == emEvent)
        text += QLatin1Char(' ') + FromCp936(MapEditorForm->Editor().EventManager.NameAt(cell));
    StatusPanels[2]->setText(text);
    // At once, unless the move came from inside a paint of this window.
    RepaintNow(StatusPanels[2]);
}

void TFormNoxMain::BrushPicked() {
    zev::BrushPicked(MapEditorForm->Editor(), ChipSelectorForm->Palette());
    UpdateActions();
}

void TFormNoxMain::ModeToggled() {
    const int mode = MapEditorForm->Editor().EditMode;
    TAction* action = mode == emLower ? Action_MapModeLayer1 : mode == emUpper ? Action_MapModeLayer2 : nullptr;
    if (action) {
        action->setEnabled(true);
        Execute(action);
    }
    ChipSelectorForm->Palette().SetBlock({-1, -1, -1, -1});
}

void TFormNoxMain::Zoomed() {
    const int size = MapEditorForm->Editor().CellSize;
    CheckOnly(ScaleActions(), size == 32 ? 1 : size == 16 ? 2 : size == 8 ? 3 : size == 4 ? 4 : 0);
}

// ------------------------------------------------------------------ application events

void TFormNoxMain::ApplicationEventsException(const std::exception& error) { HandleException(MainForm(), error); }

void TFormNoxMain::ApplicationEventsDeactivate() {
    if (FDestroyed) return;
    MapEditorForm->Editor().EndDrag();
    ChipSelectorForm->Palette().EndDrag();
}

void TFormNoxMain::ApplicationEventsHint(const QString& longHint) { StatusPanels[0]->setText(longHint); }

bool TFormNoxMain::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        if (GrabAllowsHint(*this)) ApplicationEventsHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return TFormNoxBase::event(event);
}

bool TFormNoxMain::eventFilter(QObject* watched, QEvent* event) {
    if (!FDestroyed && watched->isWidgetType()) {
        switch (event->type()) {
        case QEvent::ToolTip:
            // Hints only while no window holds the mouse.
            if (QWidget::mouseGrabber()) return true;
            break;
        case QEvent::Enter:
            // The pointer over any other widget than the editor's paint box: the
            // editor's cursor and the status coordinates go.
            if (watched != static_cast<QObject*>(static_cast<QWidget*>(MapEditorForm->PaintBox)))
                MapEditorForm->Editor().HideCursor();
            break;
        case QEvent::Hide:
            // A menu of this window closed: its item's hint goes with it.
            if (IsMenuOf(*watched, *this)) ApplicationEventsHint({});
            break;
        default: break;
        }
    }
    return TFormNoxBase::eventFilter(watched, event);
}

} // namespace zev
