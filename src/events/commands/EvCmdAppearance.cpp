#include "EvCmdAppearance.h"

#include <QTimer>

namespace zev {

void TFormEvCmdAppearance::AfterLoad() {
    if (!Script || Script->Count() == 0) LoadTarget();
    ReloadPreview();
}

void TFormEvCmdAppearance::TargetChosen() {
    LoadTarget();
    UpdateControls();
    ReloadPreview();
}

void TFormEvCmdAppearance::Timer1Timer() {
    ++Tick;
    PaintPreview();
}

void TFormEvCmdAppearance::StartTimer(int interval) {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(interval);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    Timer1->start();
}

} // namespace zev
