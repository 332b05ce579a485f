// The set-move-route command: the route editor edits the command's target,
// frequency, options and route, which the command keeps in one line.
#include "EvCmdBase.h"
#include "events/commands/EDMoveRoute.h"
#include "events/core/MoveRouteRules.h"

#include "controls/Placement.h"

#include <memory>

namespace zev {

namespace {

// Opens the route editor as the command's whole interface instead of showing a form of its own.
// Execute fills the editor from the script's first line, runs it modally and, on OK, replaces the
// script with one line built from the editor's fields.
class TFormEvCmd11330 final : public TFormEvCmdBase {
    Q_OBJECT
public:
    explicit TFormEvCmd11330(QWidget* owner) : TFormEvCmdBase(owner, kSetMoveRouteCode) {
        setWindowTitle(QStringLiteral("指定事件动作"));
    }

    bool Execute() override {
        auto editor = std::make_unique<TFormEDMoveRoute>(this);
        CenterPickerOnOwner(*editor, *this);
        editor->setWindowTitle(windowTitle());
        editor->Context = Context;
        // Set before any line is read, so an empty or absent script opens the editor with both
        // options off.
        editor->Route.Repeat = 0;
        editor->Route.Skip = 0;
        if (Script && Script->Count() > 0) {
            TRouteCommand command;
            ReadRouteLine(Script->Lines(0), command, editor->Route);
            editor->Target = command.Target;
            editor->Frequency = command.Frequency;
        }
        const bool ok = editor->ShowModal() == mrOk;
        // Passed on before the result is tested, so a database change made in the editor is
        // reported even when the route is cancelled.
        if (editor->DbChanged) DbChanged = true;
        if (!ok) return false;
        Script->Clear();
        Script->Add(
            std::make_unique<TNoxEventScriptLine>(MakeRouteLine({editor->Target, editor->Frequency}, editor->Route)));
        return true;
    }
};

} // namespace

std::unique_ptr<TFormEvCmdBase> NewEvCmd11330(QWidget* owner) { return std::make_unique<TFormEvCmd11330>(owner); }

} // namespace zev

#include "EvCmd11330.moc"
