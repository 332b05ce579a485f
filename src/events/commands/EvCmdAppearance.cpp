/*
 * Keeps the working values, the controls and the preview in step with the chosen target. Loading
 * comes first, because the controls and the preview are refreshed from the values it fills in. The
 * timer only advances the tick and repaints, without loading anything again.
 */
#include "EvCmdAppearance.h"
#include "EvCmdPickerFields.h"

#include "controls/Placement.h"
#include "events/pickers/SelChar.h"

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

bool PickFace(TFormEvCmdDecl& dialog, int faceIndex) {
    QWidget* owner = dialog.parentWidget() ? dialog.parentWidget() : &dialog;
    TFormSelFace picker(owner);
    CenterPickerOnOwner(picker, *owner);
    const TPickerFields<TFormSelFace, 1> fields{&TFormSelFace::FileName, {{{&TFormSelFace::FaceIndex, faceIndex}}}};
    return RunPicker(picker, dialog, fields);
}

bool TFormEvCmdActorText::LoadTarget() {
    // An id without a record leaves Text as it was; the callers above ignore the answer and
    // refresh all the same.
    const TNoxPlayerItem* actor = DBPlayer().Find(Values[actortext::Actor]);
    if (actor) Text = actor->*FSetting;
    return actor != nullptr;
}

void TFormEvCmdAppearance::StartTimer(int interval) {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(interval);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    Timer1->start();
}

} // namespace zev
