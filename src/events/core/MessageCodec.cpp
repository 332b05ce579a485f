/*
 * Converts message and choice commands between script lines and the plain values their dialogs
 * edit. WriteMessage rebuilds a message script whole, and MessageMemoLines reads it back. For
 * choices, ReadChoiceSet collects the texts from the heads, while ChoiceCommandLine makes only the
 * command line and relies on ChoiceCount for how many texts to join.
 */
#include "events/core/MessageCodec.h"

#include "platform/Cp936.h"

#include <memory>

namespace zev {

namespace {

constexpr int32_t kMessageCode = 10110, kMessageLineCode = 20110;
constexpr int32_t kChoiceCode = 10140, kChoiceHeadCode = 20140;

void AddLine(TNoxEventScriptList& script, int32_t code, const std::string& text) {
    auto line = std::make_unique<TNoxEventScriptLine>();
    line->Code = code;
    line->Text = text;
    script.Add(std::move(line));
}

} // namespace

std::vector<std::string> MessageMemoLines(const TNoxEventScriptList& script) {
    std::vector<std::string> lines;
    // WriteMessage stores an empty memo as one empty line, so that line is read back as no lines
    // at all.
    if (script.Count() == 1 && script.Lines(0).Text.empty()) return lines;
    for (int i = 0; i < script.Count() && i < kMessageLines; ++i) lines.push_back(script.Lines(i).Text);
    return lines;
}

void WriteMessage(TNoxEventScriptList& script, const std::vector<std::string>& memoLines) {
    script.Clear();
    // This line is written even for an empty memo, so the script is never left without its
    // command.
    AddLine(script, kMessageCode, memoLines.empty() ? std::string() : memoLines.front());
    for (size_t i = 1; i < memoLines.size(); ++i) AddLine(script, kMessageLineCode, memoLines[i]);
}

TChoiceSet NewChoiceSet() {
    TChoiceSet choices;
    choices.Texts[0] = Utf8ToCp936("确定");
    choices.Texts[1] = Utf8ToCp936("取消");
    choices.Cancel = 2;
    return choices;
}

TChoiceSet ReadChoiceSet(const TNoxEventScriptList& script) {
    TChoiceSet choices;
    // An empty script answers four empty texts and the default cancel value of 2.
    if (script.Count() == 0) return choices;
    const TNoxEventScriptLine& command = script.Lines(0);
    choices.Cancel = command.GetParam(0);
    for (int i = 1; i < script.Count(); ++i) {
        const TNoxEventScriptLine& line = script.Lines(i);
        // Choices nested inside a branch have heads with the same code at a deeper indent;
        // comparing indents keeps their texts out of this set.
        if (line.Indent != command.Indent || line.Code != kChoiceHeadCode) continue;
        const int32_t choice = line.GetParam(0);
        // The number comes from the line, so it is checked before it indexes the array. If two
        // heads carry the same number, the later text wins.
        if (choice >= 0 && choice < int32_t(choices.Texts.size())) choices.Texts[size_t(choice)] = line.Text;
    }
    return choices;
}

// Only empty texts at the end are dropped: "A", "", "B", "" counts 3, and ChoiceCommandLine joins
// them as "A//B", so the later choices keep their numbers.
int ChoiceCount(const TChoiceSet& choices) {
    int count = int(choices.Texts.size());
    while (count > 1 && choices.Texts[size_t(count - 1)].empty()) --count;
    return count;
}

TNoxEventScriptLine ChoiceCommandLine(const TChoiceSet& choices) {
    TNoxEventScriptLine line;
    line.Code = kChoiceCode;
    line.SetParamCount(1);
    line.SetParam(0, choices.Cancel);
    const int count = ChoiceCount(choices);
    for (int i = 0; i < count; ++i) {
        if (i > 0) line.Text += '/';
        line.Text += choices.Texts[size_t(i)];
    }
    return line;
}

} // namespace zev
