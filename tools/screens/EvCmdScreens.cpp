// The command dialogs with windows, each opened on a line as a re-edit shows it.
#include "ScreenRegistry.h"
#include "ScreenScript.h"

#include "events/commands/EvCmdRegistry.h"
#include "platform/qt/QtText.h"

#include <map>

using zevscreens::TSampleProject;

namespace {

// Names the first entries of a table that have none, so that the lists show text.
void Name(zev::TCatalog& table, std::initializer_list<const char*> names) {
    long index = 0;
    for (const char* name : names) {
        zev::TCatalogItem& item = table.GetOrAdd(int32_t(++index));
        if (item.Name.empty()) item.Name = zev::ToCp936(zev::Utf8(name));
    }
}

// The dialog of a code opened on one line of the given parameters.
std::unique_ptr<QWidget> Dialog(TSampleProject& project, int code, std::vector<int32_t> params) {
    zev::TNoxDataBase& db = project.DataBase();
    Name(db.Item, {"药草", "解毒剂", "短剑", "皮盾"});
    Name(db.Player, {"阿明", "小红", "老王"});
    Name(db.Variable, {"金币数", "钥匙数", "步数"});
    Name(db.Skill, {"火焰", "治疗", "雷击"});
    Name(db.Status, {"战斗不能", "中毒", "睡眠"});
    return zevscreens::CommandDialog(code, {{code, 0, std::move(params)}});
}

} // namespace

ZEV_SCREEN(TFormEvCmd10310, [](TSampleProject& p) { return Dialog(p, 10310, {0, 1, 1}); });
ZEV_SCREEN(TFormEvCmd10320, [](TSampleProject& p) { return Dialog(p, 10320, {1, 0, 2, 1, 2}); });
ZEV_SCREEN(TFormEvCmd10330, [](TSampleProject& p) { return Dialog(p, 10330, {0, 0, 2}); });
ZEV_SCREEN(TFormEvCmd11410, [](TSampleProject& p) { return Dialog(p, 11410, {30, 1}); });

// The actor commands, each on a variable target but equipment, shown removing the helmet.
ZEV_SCREEN(TFormEvCmd10410, [](TSampleProject& p) { return Dialog(p, 10410, {2, 3, 0, 1, 2, 1}); });
ZEV_SCREEN(TFormEvCmd10420, [](TSampleProject& p) { return Dialog(p, 10420, {2, 3, 0, 0, 5, 1}); });
ZEV_SCREEN(TFormEvCmd10430, [](TSampleProject& p) { return Dialog(p, 10430, {2, 3, 1, 2, 0, 50}); });
ZEV_SCREEN(TFormEvCmd10440, [](TSampleProject& p) { return Dialog(p, 10440, {2, 3, 0, 0, 2}); });
ZEV_SCREEN(TFormEvCmd10450, [](TSampleProject& p) { return Dialog(p, 10450, {1, 2, 1, 3, 0}); });
ZEV_SCREEN(TFormEvCmd10460, [](TSampleProject& p) { return Dialog(p, 10460, {2, 3, 1, 0, 100, 1}); });
ZEV_SCREEN(TFormEvCmd10470, [](TSampleProject& p) { return Dialog(p, 10470, {2, 3, 0, 1, 2}); });
ZEV_SCREEN(TFormEvCmd10480, [](TSampleProject& p) { return Dialog(p, 10480, {2, 3, 0, 2}); });
ZEV_SCREEN(TFormEvCmd10490, [](TSampleProject& p) { return Dialog(p, 10490, {2, 3}); });
ZEV_SCREEN(TFormEvCmd10500, [](TSampleProject& p) { return Dialog(p, 10500, {2, 3, 120, 100, 20, 5, 1, 2}); });
