#pragma once
// The command dialogs by code: the one place that knows which class edits which
// command. The palettes ask it whether a code has a dialog and have it made; nothing
// else creates command dialogs by code. The list is EvCmdDialogs.def, one line per
// dialog, expanded into the registry's table of factories: the layers are static
// libraries, so a dialog that registered itself from a static object would be dropped
// by the linker when nothing else referred to its file.
#include "EvCmdBase.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace zev {

using TEvCmdFactory = std::function<std::unique_ptr<TFormEvCmdBase>(QWidget* owner)>;

// Whether the code has a dialog (a test's factory counts).
bool HasEvCmdDialog(int code);
// A new dialog of the code owned by owner; null for a code without one.
std::unique_ptr<TFormEvCmdBase> CreateEvCmdDialog(int code, QWidget* owner);
// "TFormEvCmd" and the code in five digits, the name of the dialog's class in the
// namespace zev; empty for a code without a dialog.
QString EvCmdDialogClassName(int code);
// The codes that have a dialog, ascending.
std::vector<int> EvCmdDialogCodes();

// For the length of a scope the code is made by the given factory (tests).
class TScopedEvCmdFactory {
public:
    TScopedEvCmdFactory(int code, TEvCmdFactory factory);
    ~TScopedEvCmdFactory();
    TScopedEvCmdFactory(const TScopedEvCmdFactory&) = delete;
    TScopedEvCmdFactory& operator=(const TScopedEvCmdFactory&) = delete;

private:
    int FCode;
    bool FHad;
    TEvCmdFactory FOld;
};

} // namespace zev
