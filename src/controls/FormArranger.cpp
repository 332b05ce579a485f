#include "controls/FormArranger.h"

#include "ZEV_RT/WindowPlacement.h"
#include "controls/NoxBase.h"
#include "platform/Registry.h"
#include "platform/qt/WindowPlace.h"

#include <QEvent>
#include <QWidget>

namespace zev {

TFormArranger::TFormArranger(QObject* owner) : QObject(owner) {}

QWidget* TFormArranger::Form() const {
    auto* form = qobject_cast<QWidget*>(parent());
    if (!form || !form->isWindow()) throw EInvalidCast();
    return form;
}

namespace {
// The frame margins of a window: what its frame adds to its client size.
QSize FrameMargins(const QWidget* form) { return form->frameGeometry().size() - form->geometry().size(); }

// Until the window manager has framed a window, its frame margins read 0. A size
// applied before that is taken as the outer size and corrected here, once, when
// the frame becomes known: the first move, resize or show that finds margins, as
// long as nothing else has resized the window meanwhile.
class TOuterSizeKeeper : public QObject {
public:
    TOuterSizeKeeper(QWidget* form, QSize outer) : QObject(form), FForm(form), FOuter(outer), FClient(form->size()) {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == FForm) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize: Check(); break;
            default: break;
            }
        }
        return false;
    }

private:
    void Check() {
        // Maximised or minimised: the normal size waits for the return.
        if (FForm->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
        const QSize margins = FrameMargins(FForm);
        const bool resizedByOthers = FForm->size() != FClient;
        if (!resizedByOthers && margins.isNull()) return;
        FForm->removeEventFilter(this);
        deleteLater();
        if (!resizedByOthers) FForm->resize(FOuter - margins);
    }

    QWidget* FForm;
    QSize FOuter, FClient;
};

std::string KeyOf(const QString& keyName) { return "Software\\" + keyName.toStdString(); }
std::string ValueOf(const QWidget* form) { return form->objectName().toStdString() + "_Placement"; }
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
    // Without KeepShowState the form keeps its own visibility and show state.
    if (keepShowState) form->setWindowState(form->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    // The stored size is the outer one: now when the frame is known, else now as the
    // client size and again, less the frame, once the frame is known.
    delete FSizeKeeper;
    const QSize outer(r.Width, r.Height), margins = FrameMargins(form);
    form->resize(outer - margins);
    if (margins.isNull()) FSizeKeeper = new TOuterSizeKeeper(form, outer);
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
