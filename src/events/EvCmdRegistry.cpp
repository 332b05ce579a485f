/*
 * Maps command codes to the functions that create their dialogs. Lookups try a table of
 * replacement factories first and then the fixed table, so a TScopedEvCmdFactory can swap or add a
 * dialog for as long as it lives. Both tables are function statics shared by the whole program. A
 * code found in neither has no dialog: creation gives null and the class name is empty.
 */
#include "events/EvCmdRegistry.h"

#include "events/EvCmdNoWindow.h"

#include <algorithm>
#include <map>

namespace zev {

// The dialogs declared in their own files.
std::unique_ptr<TFormEvCmdBase> NewEvCmd10110(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd10120(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd10130(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd10140(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd10150(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd10310(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd10320(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd10330(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd10810(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd11330(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd11410(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd11510(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd11550(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd12110(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd12120(QWidget* owner);
std::unique_ptr<TFormEvCmdBase> NewEvCmd12410(QWidget* owner);

namespace {

// Gives dialogs whose class is visible here the same plain function signature as the NewEvCmd
// functions, so one table can hold both kinds.
template <class TForm>
std::unique_ptr<TFormEvCmdBase> New(QWidget* owner) {
    return std::make_unique<TForm>(owner);
}

using TMake = std::unique_ptr<TFormEvCmdBase> (*)(QWidget* owner);

struct TEntry {
    int Code;
    TMake Make;
};

// Every command dialog, by code.
const std::map<int, TMake>& Dialogs() {
    // Built once, on the first lookup, and constant from then on.
    static const std::map<int, TMake> kDialogs = [] {
        const TEntry entries[] = {
            // clang-format off
            {10110, &NewEvCmd10110},
            {10120, &NewEvCmd10120},
            {10130, &NewEvCmd10130},
            {10140, &NewEvCmd10140},
            {10150, &NewEvCmd10150},
            {10310, &NewEvCmd10310},
            {10320, &NewEvCmd10320},
            {10330, &NewEvCmd10330},
            {10810, &NewEvCmd10810},
            {10840, &New<TFormEvCmd10840>},
            {11330, &NewEvCmd11330},
            {11340, &New<TFormEvCmd11340>},
            {11350, &New<TFormEvCmd11350>},
            {11410, &NewEvCmd11410},
            {11510, &NewEvCmd11510},
            {11530, &New<TFormEvCmd11530>},
            {11540, &New<TFormEvCmd11540>},
            {11550, &NewEvCmd11550},
            {11910, &New<TFormEvCmd11910>},
            {11950, &New<TFormEvCmd11950>},
            {12110, &NewEvCmd12110},
            {12120, &NewEvCmd12120},
            {12210, &New<TFormEvCmd12210>},
            {12220, &New<TFormEvCmd12220>},
            {12310, &New<TFormEvCmd12310>},
            {12320, &New<TFormEvCmd12320>},
            {12410, &NewEvCmd12410},
            {12420, &New<TFormEvCmd12420>},
            {12510, &New<TFormEvCmd12510>},
            {13410, &New<TFormEvCmd13410>},
            // clang-format on
        };
        std::map<int, TMake> dialogs;
        // emplace keeps the first entry of a code, so a repeated code further down the list would
        // have no effect.
        for (const TEntry& e : entries) dialogs.emplace(e.Code, e.Make);
        return dialogs;
    }();
    return kDialogs;
}

// The factories tests put in place.
std::map<int, TEvCmdFactory>& Overrides() {
    static std::map<int, TEvCmdFactory> overrides;
    return overrides;
}

} // namespace

// True for a replaced code as well, so a palette button whose command has only a replacement
// factory is enabled too.
bool HasEvCmdDialog(int code) { return Overrides().count(code) || Dialogs().count(code); }

std::unique_ptr<TFormEvCmdBase> CreateEvCmdDialog(int code, QWidget* owner) {
    // The replacement is tried first and hides the fixed dialog of the same code.
    if (auto it = Overrides().find(code); it != Overrides().end()) return it->second(owner);
    if (auto it = Dialogs().find(code); it != Dialogs().end()) return it->second(owner);
    return nullptr;
}

// The name is made from the code, padded to five digits: 10310 gives TFormEvCmd10310. It does not
// depend on which class a replacement factory really creates.
QString EvCmdDialogClassName(int code) {
    if (!HasEvCmdDialog(code)) return {};
    return QStringLiteral("TFormEvCmd%1").arg(code, 5, 10, QLatin1Char('0'));
}

std::vector<int> EvCmdDialogCodes() {
    std::vector<int> codes;
    for (const auto& [code, make] : Dialogs()) codes.push_back(code);
    // Replaced codes that the fixed table already lists are skipped, so no code appears twice.
    for (const auto& [code, make] : Overrides())
        if (!Dialogs().count(code)) codes.push_back(code);
    // The added codes were appended at the end, so the list is put back in ascending order.
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Saves any factory already in place for the code before installing the new one. Scopes for the
// same code can nest, but must end in reverse order, since each one restores what it found.
TScopedEvCmdFactory::TScopedEvCmdFactory(int code, TEvCmdFactory factory) : FCode(code) {
    auto it = Overrides().find(code);
    FHad = it != Overrides().end();
    if (FHad) FOld = std::move(it->second);
    Overrides()[code] = std::move(factory);
}

// Without an earlier replacement the entry is erased, not left empty: an empty one would still
// hide the fixed dialog, and calling it would throw.
TScopedEvCmdFactory::~TScopedEvCmdFactory() {
    if (FHad) Overrides()[FCode] = std::move(FOld);
    else Overrides().erase(FCode);
}

} // namespace zev
