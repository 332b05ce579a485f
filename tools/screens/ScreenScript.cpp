/*
 * Turns a table of lines into an event script and opens the dialog for a command code on it, with
 * the script kept alive here because the dialog only points to it.
 */
#include "ScreenScript.h"

#include "events/commands/EvCmdBase.h"
#include "events/commands/EvCmdRegistry.h"
#include "platform/Cp936.h"

#include <deque>

namespace zevscreens {

void FillScript(zev::TNoxEventScriptList& script, const std::vector<TScreenLine>& lines) {
    script.Clear();
    for (const TScreenLine& l : lines) {
        auto line = std::make_unique<zev::TNoxEventScriptLine>();
        line->Code = l.Code;
        line->Indent = l.Indent;
        line->Text = zev::Utf8ToCp936(l.Text);
        // The count is set first so that each SetParam index has a slot.
        line->SetParamCount(int32_t(l.Params.size()));
        for (size_t i = 0; i < l.Params.size(); ++i) line->SetParam(int32_t(i), l.Params[i]);
        script.Add(std::move(line));
    }
}

std::unique_ptr<QWidget> CommandDialog(int code, const std::vector<TScreenLine>& lines,
                                       const zev::TEventContext& context) {
    // Scripts stay for the rest of the run, so a returned dialog can use its own at any time. A
    // deque keeps references to earlier elements valid when it grows at the end; a vector could
    // move them.
    static std::deque<zev::TNoxEventScriptList> gScripts;
    zev::TNoxEventScriptList& script = gScripts.emplace_back();
    FillScript(script, lines);
    std::unique_ptr<zev::TFormEvCmdBase> dialog = zev::CreateEvCmdDialog(code, nullptr);
    dialog->Script = &script;
    dialog->Context = context;
    return dialog;
}

} // namespace zevscreens
