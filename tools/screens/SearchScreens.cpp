// The switch and variable pickers, the search window and its two pickers.
#include "ScreenRegistry.h"

#include "ZEV_RT/ND_CommonEvent.h"
#include "ZEV_RT/ND_Event.h"
#include "editor/FindResult.h"
#include "editor/SelFind.h"
#include "events/pickers/SelSwitch.h"
#include "events/pickers/SelVariable.h"
#include "platform/Cp936.h"

#include <memory>

using namespace zev;
using zevscreens::TSampleProject;

namespace {

// Gives the table at least 45 named entries, so that the pages and names show.
void Name(TCatalog& table, const char* prefix) {
    for (int id = 1; id <= 45; ++id) {
        TCatalogItem& item = table.GetOrAdd(id);
        // A name already set is kept, so a second call on the same table changes nothing. The
        // UTF-8 prefix is converted for storage: id 7 with the variable prefix becomes "变量7".
        if (item.Name.empty()) item.Name = Utf8ToCp936(prefix + std::to_string(id));
    }
}

template <class TForm>
std::unique_ptr<QWidget> Picker(TSampleProject& project, int selected) {
    // Both tables are filled whichever form is asked for, so one template serves the switch and
    // the variable pickers. The ids passed in below, from 7 to 41, lie within the 45 entries named
    // here.
    Name(project.DataBase().Switch, "开关");
    Name(project.DataBase().Variable, "变量");
    auto form = std::make_unique<TForm>();
    form->SelectedId = selected;
    return form;
}

std::unique_ptr<QWidget> FindResult(TSampleProject& project) {
    Name(project.DataBase().Variable, "变量");
    TNoxCommonEvent& common = project.DataBase().CommonEvent;
    for (int id : {2, 5}) {
        TNoxCommonEventItem& item = common.GetOrAdd(id);
        if (item.Name.empty()) item.Name = Utf8ToCp936("命令事件" + std::to_string(id));
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = 10220;
        line->SetParamCount(6);
        // The 3 is the same id as VariableId below; change the two together, so that the search
        // still has matching lines in common events 2 and 5.
        line->SetParam(1, 3);
        item.Script.Add(std::move(line));
    }
    auto form = std::make_unique<TFormFindResult>();
    form->VariableId = 3;
    form->Scope = fsCommonEvents;
    form->UpdateControls();
    // Nobody presses the button in this tool, so its handler is called directly, once the variable
    // and the scope are set.
    form->Button1Click();
    return form;
}

} // namespace

ZEV_SCREEN(TFormSelSwitch, [](TSampleProject& p) { return Picker<TFormSelSwitch>(p, 33); });
ZEV_SCREEN(TFormSelVariable, [](TSampleProject& p) { return Picker<TFormSelVariable>(p, 7); });
ZEV_SCREEN(TFormSelFindVariable, [](TSampleProject& p) { return Picker<TFormSelFindVariable>(p, 12); });
ZEV_SCREEN(TFormSelFindSwitch, [](TSampleProject& p) { return Picker<TFormSelFindSwitch>(p, 41); });
ZEV_SCREEN(TFormFindResult, FindResult);
