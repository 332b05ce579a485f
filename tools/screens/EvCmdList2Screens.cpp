// The battle event palette and the label and comment dialogs.
#include "ScreenRegistry.h"

#include "events/EvCmdList2.h"
#include "events/EvCmdRegistry.h"
#include "platform/qt/QtText.h"

#include <map>

using zevscreens::TSampleProject;

namespace {

struct TShownLine {
    int32_t Code;
    std::vector<int32_t> Params;
    const char* Text; // UTF-8
};

// The dialog of a code opened on the given lines.
std::unique_ptr<QWidget> Dialog(int code, std::initializer_list<TShownLine> lines) {
    // The lines live as long as the tool: the dialog keeps a pointer to them.
    static std::map<int, zev::TNoxEventScriptList> gScripts;
    zev::TNoxEventScriptList& script = gScripts[code];
    script.Clear();
    for (const TShownLine& l : lines) {
        auto line = std::make_unique<zev::TNoxEventScriptLine>();
        line->Code = l.Code;
        line->SetParamCount(int32_t(l.Params.size()));
        for (size_t i = 0; i < l.Params.size(); ++i) line->SetParam(int32_t(i), l.Params[i]);
        line->Text = zev::ToCp936(zev::Utf8(l.Text));
        script.Add(std::move(line));
    }
    std::unique_ptr<zev::TFormEvCmdBase> dialog = zev::CreateEvCmdDialog(code, nullptr);
    dialog->Script = &script;
    return dialog;
}

std::unique_ptr<QWidget> BattlePalette(TSampleProject& project) {
    auto palette = std::make_unique<zev::TFormEvCmdList2>();
    palette->Troop = project.DataBase().MonGroup.Find(1);
    return palette;
}

} // namespace

ZEV_SCREEN(TFormEvCmdList2, BattlePalette);
ZEV_SCREEN(TFormEvCmd12110, [](TSampleProject&) { return Dialog(12110, {{12110, {5}, ""}}); });
ZEV_SCREEN(TFormEvCmd12410, [](TSampleProject&) {
    return Dialog(12410,
                  {{12410, {}, "宝箱的开关：开关 0001"}, {22410, {}, "打开后不再出现"}, {22410, {}, "（第二页）"}});
});
