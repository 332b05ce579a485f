#include "events/core/EvCmdCatalog.h"

#include <algorithm>

namespace zev {

namespace {

// The rows of every family, sorted by code; a code listed twice is a programming error.
const std::vector<TEvCmdRow>& AllRows() {
    static const std::vector<TEvCmdRow> kAll = [] {
        std::vector<TEvCmdRow> rows;
        for (auto family : {EvCmdRowsMessagesAndActors(), EvCmdRowsScenesAndPlaces(), EvCmdRowsFlowAndBattle()})
            rows.insert(rows.end(), family.begin(), family.end());
        std::sort(rows.begin(), rows.end(), [](const TEvCmdRow& a, const TEvCmdRow& b) { return a.Code < b.Code; });
        for (size_t i = 1; i < rows.size(); ++i) ZEV_ASSERT(rows[i - 1].Code != rows[i].Code);
        return rows;
    }();
    return kAll;
}

bool Holds(const TNoxEventScriptLine& line, int param, int32_t value) {
    return param >= 0 && line.GetParam(param) == value;
}

// The choices of a show-choices line: its Text split at "/" (a byte that is never part
// of a double-byte character of code page 936), up to the last one that is not empty.
std::vector<std::string> Choices(const std::string& text) {
    std::vector<std::string> choices(1);
    for (char c : text) {
        if (c == '/') choices.emplace_back();
        else choices.back() += c;
    }
    // Choices 2..4 left empty at the end are not written.
    while (choices.size() > 1 && choices.back().empty()) choices.pop_back();
    return choices;
}

} // namespace

std::span<const TEvCmdRow> EvCmdRows() { return AllRows(); }

const TEvCmdRow* FindEvCmd(int32_t code) {
    const auto& rows = AllRows();
    auto it =
        std::lower_bound(rows.begin(), rows.end(), code, [](const TEvCmdRow& row, int32_t c) { return row.Code < c; });
    return it != rows.end() && it->Code == code ? &*it : nullptr;
}

std::vector<TEvCmdBlockLine> EvCmdBlockLines(const TNoxEventScriptLine& command) {
    std::vector<TEvCmdBlockLine> lines;
    const TEvCmdRow* row = FindEvCmd(command.Code);
    if (!row || !row->Block) return lines;
    const TEvCmdBlock& block = *row->Block;
    if (block.PresentParam[0] >= 0 && !Holds(command, block.PresentParam[0], block.PresentValue[0]) &&
        !Holds(command, block.PresentParam[1], block.PresentValue[1]))
        return lines;
    for (const TEvCmdBranch& branch : block.Branches) {
        switch (branch.When) {
        case TEvCmdWhen::Always: lines.push_back({branch.Code, branch.HeadParam, {}, branch.Body}); break;
        case TEvCmdWhen::ParamIs:
            if (Holds(command, branch.Param, branch.Value))
                lines.push_back({branch.Code, branch.HeadParam, {}, branch.Body});
            break;
        case TEvCmdWhen::PerChoice: {
            int32_t index = 0;
            for (std::string& choice : Choices(command.Text))
                lines.push_back({branch.Code, index++, std::move(choice), branch.Body});
            break;
        }
        }
    }
    return lines;
}

} // namespace zev
