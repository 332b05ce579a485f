/*
 * Produces commands that need no input: Execute rewrites Script and answers true at once, without
 * showing a window. Script must be set beforehand, or Execute throws.
 */
#include "events/EvCmdNoWindow.h"

#include "events/core/EvBlockCodec.h"
#include "platform/qt/QtText.h"

namespace zev {

TFormEvCmdNoWindow::TFormEvCmdNoWindow(QWidget* owner, int code, const char* caption) : TFormEvCmdBase(owner, code) {
    if (caption) setWindowTitle(Utf8(caption));
}

// Whatever Script held is dropped, leaving a single line with just the code.
bool TFormEvCmdNoWindow::Execute() {
    if (!Script) throw EAssertionFailed(__FILE__, __LINE__);
    Script->Clear();
    auto line = std::make_unique<TNoxEventScriptLine>();
    line->Code = Code();
    Script->Add(std::move(line));
    return true;
}

TFormEvCmd12210::TFormEvCmd12210(QWidget* owner) : TFormEvCmdBase(owner, 12210) {
    setWindowTitle(QStringLiteral("开始回圈"));
}

bool TFormEvCmd12210::Execute() {
    if (!Script) throw EAssertionFailed(__FILE__, __LINE__);
    // The body of the loop being edited: the lines after the first deeper than it.
    TEvBlockBodies bodies;
    // The body has to be read before Clear. If the first line is not this loop command, bodies
    // stays empty and a new loop is written.
    if (Script->Count() > 0 && Script->Lines(0).Code == Code()) bodies.Read(*Script);
    Script->Clear();
    TNoxEventScriptLine head;
    head.Code = Code();
    Script->Add(std::make_unique<TNoxEventScriptLine>(head));
    bodies.Write(*Script, head);
    return true;
}

} // namespace zev
