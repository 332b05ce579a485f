/*
 * Keeps two tables from command code to factory. The fixed one is expanded from EvCmdDialogs.def,
 * which is included twice: first to declare the factories, then to list them. The other is empty
 * until a TScopedEvCmdFactory writes to it. Creation looks there first, so a test's factory hides
 * the fixed one of the same code.
 */
#include "EvCmdRegistry.h"

#include <algorithm>
#include <map>

namespace zev {

// The factories, each defined in the file of its dialog.
#define ZEV_EV_CMD_DIALOG(code) std::unique_ptr<TFormEvCmdBase> NewEvCmd##code(QWidget* owner);
#include "EvCmdDialogs.def"
#undef ZEV_EV_CMD_DIALOG

namespace {

using TMake = std::unique_ptr<TFormEvCmdBase> (*)(QWidget* owner);

// Every command dialog, by code.
const std::map<int, TMake>& Dialogs() {
    static const std::map<int, TMake> kDialogs = {
#define ZEV_EV_CMD_DIALOG(code) {code, &NewEvCmd##code},
#include "EvCmdDialogs.def"
#undef ZEV_EV_CMD_DIALOG
    };
    return kDialogs;
}

// The factories tests put in place.
std::map<int, TEvCmdFactory>& Overrides() {
    static std::map<int, TEvCmdFactory> overrides;
    return overrides;
}

} // namespace

bool HasEvCmdDialog(int code) { return Overrides().count(code) || Dialogs().count(code); }

std::unique_ptr<TFormEvCmdBase> CreateEvCmdDialog(int code, QWidget* owner) {
    if (auto it = Overrides().find(code); it != Overrides().end()) return it->second(owner);
    if (auto it = Dialogs().find(code); it != Dialogs().end()) return it->second(owner);
    return nullptr;
}

QString EvCmdDialogClassName(int code) {
    if (!HasEvCmdDialog(code)) return {};
    // The code is padded to five digits in base 10: 10210 gives "TFormEvCmd10210".
    return QStringLiteral("TFormEvCmd%1").arg(code, 5, 10, QLatin1Char('0'));
}

std::vector<int> EvCmdDialogCodes() {
    std::vector<int> codes;
    for (const auto& [code, make] : Dialogs()) codes.push_back(code);
    for (const auto& [code, make] : Overrides())
        if (!Dialogs().count(code)) codes.push_back(code);
    // Overrides are appended after the fixed codes, so the joined list needs sorting.
    std::sort(codes.begin(), codes.end());
    return codes;
}

TScopedEvCmdFactory::TScopedEvCmdFactory(int code, TEvCmdFactory factory) : FCode(code) {
    auto it = Overrides().find(code);
    FHad = it != Overrides().end();
    // The hidden factory is kept for the destructor. Scopes nested on one code must end in reverse
    // order, or an older factory comes back too early.
    if (FHad) FOld = std::move(it->second);
    Overrides()[code] = std::move(factory);
}

TScopedEvCmdFactory::~TScopedEvCmdFactory() {
    if (FHad) Overrides()[FCode] = std::move(FOld);
    else Overrides().erase(FCode);
}

} // namespace zev
