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

// The dialog of a code opened on one line of the given parameters, in a context.
std::unique_ptr<QWidget> Dialog(TSampleProject& project, int code, std::vector<int32_t> params,
                                const zev::TEventContext& context = {}) {
    zev::TNoxDataBase& db = project.DataBase();
    Name(db.Item, {"药草", "解毒剂", "短剑", "皮盾"});
    Name(db.Player, {"阿明", "小红", "老王"});
    Name(db.Variable, {"金币数", "钥匙数", "步数"});
    Name(db.Skill, {"火焰", "治疗", "雷击"});
    Name(db.Status, {"战斗不能", "中毒", "睡眠"});
    Name(db.Switch, {"宝箱已开", "门已开"});
    return zevscreens::CommandDialog(code, {{code, 0, std::move(params)}}, context);
}

// The map event editor's context on the sample map's first event.
zev::TEventContext EventContext(TSampleProject& project) {
    zev::TNoxMap& map = project.Map();
    return {.EventId = 1, .Event = &map.Events.GetOrAdd(1), .MapTree = &project.Tree(), .Map = &map};
}

// A battle event's context: the first troop, given three members.
zev::TEventContext TroopContext(TSampleProject& project) {
    zev::TNoxDataBase& db = project.DataBase();
    Name(db.Monster, {"史莱姆", "蝙蝠", "哥布林"});
    zev::TNoxMonGroupItem& troop = db.MonGroup.GetOrAdd(1);
    if (troop.Members.Count() == 0)
        for (int32_t enemy : {1, 1, 2}) troop.Members.Append().MonsterId = enemy;
    return {.Troop = &troop};
}

} // namespace

ZEV_SCREEN(TFormEvCmd10210, [](TSampleProject& p) { return Dialog(p, 10210, {1, 1, 2, 2}); });
ZEV_SCREEN(TFormEvCmd10220, [](TSampleProject& p) { return Dialog(p, 10220, {0, 3, 3, 1, 4, 2, 1}, EventContext(p)); });
static const zevscreens::TScreenRegistrar gScreenEvCmd10220Battle("TFormEvCmd10220-battle", [](TSampleProject& p) {
    return Dialog(p, 10220, {1, 1, 3, 2, 8, 2, 4}, TroopContext(p));
});
ZEV_SCREEN(TFormEvCmd10230, [](TSampleProject& p) { return Dialog(p, 10230, {0, 0, 150, 0, 0, 0}); });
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

// Screen effects: tint, flash (and stopped), shake, erase and show, scroll, weather,
// hero transparency.
ZEV_SCREEN(TFormEvCmd11030, [](TSampleProject& p) { return Dialog(p, 11030, {150, 60, 100, 40, 35, 1}); });
ZEV_SCREEN(TFormEvCmd11040, [](TSampleProject& p) { return Dialog(p, 11040, {20, 5, 31, 24, 15, 1, 0}); });
static const zevscreens::TScreenRegistrar gScreenEvCmd11040Stop("TFormEvCmd11040-stop", [](TSampleProject& p) {
    return Dialog(p, 11040, {20, 5, 31, 24, 15, 1, 2});
});
ZEV_SCREEN(TFormEvCmd11050, [](TSampleProject& p) { return Dialog(p, 11050, {5, 7, 20, 1, 0}); });
ZEV_SCREEN(TFormEvCmd11010, [](TSampleProject& p) { return Dialog(p, 11010, {0}); });
ZEV_SCREEN(TFormEvCmd11020, [](TSampleProject& p) { return Dialog(p, 11020, {10}); });
ZEV_SCREEN(TFormEvCmd11060, [](TSampleProject& p) { return Dialog(p, 11060, {2, 3, 5, 4, 1}); });
ZEV_SCREEN(TFormEvCmd11070, [](TSampleProject& p) { return Dialog(p, 11070, {1, 1}); });
ZEV_SCREEN(TFormEvCmd11310, [](TSampleProject& p) { return Dialog(p, 11310, {0}); });
ZEV_SCREEN(TFormEvCmd11320, [](TSampleProject& p) { return Dialog(p, 11320, {1, 4, 31, 10, 31, 10, 1}, EventContext(p)); });
// The enemy and battle-event commands in a battle event of the first troop, and the
// class commands; each on a choice other than its start.
namespace {

std::unique_ptr<QWidget> BattleDialog(TSampleProject& p, int code, std::vector<int32_t> params) {
    zev::TNoxDataBase& db = p.DataBase();
    Name(db.CommonEvent, {"开门", "回复全员"});
    Name(db.Job, {"剑士", "魔法师", "盗贼"});
    return Dialog(p, code, std::move(params), TroopContext(p));
}

} // namespace

ZEV_SCREEN(TFormEvCmd13110, [](TSampleProject& p) { return BattleDialog(p, 13110, {1, 1, 2, 50, 1}); });
ZEV_SCREEN(TFormEvCmd13120, [](TSampleProject& p) { return BattleDialog(p, 13120, {2, 1, 1, 2}); });
ZEV_SCREEN(TFormEvCmd13130, [](TSampleProject& p) { return BattleDialog(p, 13130, {1, 1, 2}); });
ZEV_SCREEN(TFormEvCmd13150, [](TSampleProject& p) { return BattleDialog(p, 13150, {2}); });
ZEV_SCREEN(TFormEvCmd01005, [](TSampleProject& p) { return BattleDialog(p, 1005, {2}); });
ZEV_SCREEN(TFormEvCmd01008, [](TSampleProject& p) { return BattleDialog(p, 1008, {1, 2, 1, 1, 2, 3, 1}); });
