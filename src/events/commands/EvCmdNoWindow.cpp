/*
 * Writes command lines straight into the script without showing a form. Execute empties the script
 * and adds the command's own line; the loop also carries its block body over the clearing. The
 * functions at the end create the form of one command code each and hand it to the caller as a
 * base pointer.
 */
#include "EvCmdNoWindow.h"

#include "events/core/EvBlockCodec.h"
#include "platform/qt/QtText.h"

namespace zev {

TFormEvCmdNoWindow::TFormEvCmdNoWindow(QWidget* owner, int code, const char* caption) : TFormEvCmdBase(owner, code) {
    if (caption) setWindowTitle(Utf8(caption));
}

// Clearing first makes a re-edited command replace its old line instead of adding a second one.
// There is nothing to cancel, so the answer is true unless the missing script throws.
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
    // The body has to be read before Clear empties the script. For a new command, or a first line
    // of another code, bodies stays empty.
    if (Script->Count() > 0 && Script->Lines(0).Code == Code()) bodies.Read(*Script);
    Script->Clear();
    // The head stays a local object and the script gets a copy, because Write still needs the head
    // afterwards.
    TNoxEventScriptLine head;
    head.Code = Code();
    Script->Add(std::make_unique<TNoxEventScriptLine>(head));
    bodies.Write(*Script, head);
    return true;
}

// The caller owns the form through the returned pointer, also when an owner widget is given.
std::unique_ptr<TFormEvCmdBase> NewEvCmd10840(QWidget* owner) { return std::make_unique<TFormEvCmd10840>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11340(QWidget* owner) { return std::make_unique<TFormEvCmd11340>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11350(QWidget* owner) { return std::make_unique<TFormEvCmd11350>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11530(QWidget* owner) { return std::make_unique<TFormEvCmd11530>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11540(QWidget* owner) { return std::make_unique<TFormEvCmd11540>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11910(QWidget* owner) { return std::make_unique<TFormEvCmd11910>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11950(QWidget* owner) { return std::make_unique<TFormEvCmd11950>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd12210(QWidget* owner) { return std::make_unique<TFormEvCmd12210>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd12220(QWidget* owner) { return std::make_unique<TFormEvCmd12220>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd12310(QWidget* owner) { return std::make_unique<TFormEvCmd12310>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd12320(QWidget* owner) { return std::make_unique<TFormEvCmd12320>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd12420(QWidget* owner) { return std::make_unique<TFormEvCmd12420>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd12510(QWidget* owner) { return std::make_unique<TFormEvCmd12510>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd13410(QWidget* owner) { return std::make_unique<TFormEvCmd13410>(owner); }

} // namespace zev
