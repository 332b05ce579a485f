#include "controls/FormArranger.h"

#include "ZEV_RT/WindowPlacement.h"
#include "controls/NoxBase.h"
#include "platform/Registry.h"
#include "platform/qt/WindowPlace.h"

#include <QWidget>

namespace zev {

TFormArranger::TFormArranger(QObject* owner) : QObject(owner) {}

QWidget* TFormArranger::Form() const {
    auto* form = qobject_cast<QWidget*>(parent());
    if (!form || !form->isWindow()) throw EInvalidCast();
    return form;
}

namespace {
std::string KeyOf(const QString& keyName) { return "Software\\" + keyName.toStdString(); }
std::string ValueOf(const QWidget* form) { return form->objectName().toStdString() + "_Placement"; }

// The frame margins of a window: what its frame adds to its client size.
QSize FrameMargins(const QWidget* form) { return form->frameGeometry().size() - form->geometry().size(); }
} // namespace

void TFormArranger::Restore(bool keepShowState) {
    QWidget* form = Form();
    if (KeyName.isEmpty()) return;
    TRegistry reg(TRegRoot::CurrentUser);
    if (!reg.OpenKeyReadOnly(KeyOf(KeyName))) return;
    const std::string value = ValueOf(form);
    // A value of another type, or of another length, is ignored like a missing one.
    if (reg.GetDataType(value) != TRegDataType::Binary) return;
    const auto placement = DecodeWindowPlacement(reg.ReadBinary(value));
    if (!placement || !IsApplicablePlacement(*placement)) return;
    const TWindowRect r = placement->NormalRect();
    const QSize margins = FrameMargins(form);
    // Without KeepShowState the form keeps its own visibility and show state.
    if (keepShowState) form->setWindowState(form->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    form->resize(r.Width - margins.width(), r.Height - margins.height());
    MoveWindow(form, r.Left, r.Top);
    if (!keepShowState) return;
    if (placement->ShowCmd == kShowMaximized) form->setWindowState(form->windowState() | Qt::WindowMaximized);
    else if (placement->ShowCmd == kShowMinimized) form->setWindowState(form->windowState() | Qt::WindowMinimized);
}

void TFormArranger::Save() {
    QWidget* form = Form();
    if (KeyName.isEmpty()) return;
    TRegistry reg(TRegRoot::CurrentUser);
    if (!reg.OpenKey(KeyOf(KeyName), true)) return;
    TWindowPlacement placement;
    placement.ShowCmd = form->isMinimized() ? kShowMinimized : form->isMaximized() ? kShowMaximized : kShowNormal;
    if (placement.ShowCmd == kShowNormal) {
        placement.SetNormalRect(WindowRectOf(form));
    } else {
        // The rectangle it returns to: its normal client geometry and its frame.
        const QRect normal = form->normalGeometry();
        const QSize margins = FrameMargins(form);
        const QPoint frameOffset = form->geometry().topLeft() - form->frameGeometry().topLeft();
        placement.SetNormalRect({normal.left() - frameOffset.x(), normal.top() - frameOffset.y(),
                                 normal.width() + margins.width(), normal.height() + margins.height()});
    }
    reg.WriteBinary(ValueOf(form), EncodeWindowPlacement(placement));
}

} // namespace zev
