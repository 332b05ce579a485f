// The command dialogs with windows, each opened on a line as a re-edit shows it.
#include "ScreenRegistry.h"
#include "ScreenScript.h"

#include "events/commands/EvCmdRegistry.h"
#include "events/pickers/SelMovie.h"
#include "platform/qt/QtText.h"

#include <QTimer>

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

// Names the sample database's first items, actors, variables, skills, conditions and
// switches.
void NameSample(TSampleProject& project) {
    zev::TNoxDataBase& db = project.DataBase();
    Name(db.Item, {"药草", "解毒剂", "短剑", "皮盾"});
    Name(db.Player, {"阿明", "小红", "老王"});
    Name(db.Variable, {"金币数", "钥匙数", "步数"});
    Name(db.Skill, {"火焰", "治疗", "雷击"});
    Name(db.Status, {"战斗不能", "中毒", "睡眠"});
    Name(db.Switch, {"宝箱已开", "门已开"});
}

// The dialog of a code opened on one line of the given parameters, in a context.
std::unique_ptr<QWidget> Dialog(TSampleProject& project, int code, std::vector<int32_t> params,
                                const zev::TEventContext& context = {}) {
    NameSample(project);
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

// The appearance, music, movie and key-input commands. The walking previews stay at
// their first tick (the timer is stopped), so the screens do not depend on timing.
namespace {

std::unique_ptr<QWidget> Appearance(TSampleProject& p, int code, std::vector<int32_t> params, const char* text) {
    NameSample(p);
    std::unique_ptr<QWidget> dialog = zevscreens::CommandDialog(code, {{code, 0, std::move(params), text}});
    if (auto* timer = dialog->findChild<QTimer*>(QStringLiteral("Timer1"))) timer->stop();
    return dialog;
}

} // namespace

ZEV_SCREEN(TFormEvCmd10610, [](TSampleProject& p) { return Appearance(p, 10610, {2}, "小红"); });
ZEV_SCREEN(TFormEvCmd10620, [](TSampleProject& p) { return Appearance(p, 10620, {1}, "剑士"); });
ZEV_SCREEN(TFormEvCmd10630, [](TSampleProject& p) { return Appearance(p, 10630, {1, 2, 1}, "travellers"); });
ZEV_SCREEN(TFormEvCmd10640, [](TSampleProject& p) { return Appearance(p, 10640, {2, 5}, "faces"); });
ZEV_SCREEN(TFormEvCmd10650, [](TSampleProject& p) { return Appearance(p, 10650, {2, 7}, "townsfolk"); });
ZEV_SCREEN(TFormEvCmd10660, [](TSampleProject& p) { return Appearance(p, 10660, {2, 0, 100, 100, 50}, "theme"); });
ZEV_SCREEN(TFormEvCmd10670, [](TSampleProject& p) { return Appearance(p, 10670, {1, 100, 100, 50}, "chime"); });
ZEV_SCREEN(TFormEvCmd10690, [](TSampleProject& p) { return Appearance(p, 10690, {0, 0}, ""); });
static const zevscreens::TScreenRegistrar gScreenEvCmd10690Show("TFormEvCmd10690-show", [](TSampleProject& p) {
    return Appearance(p, 10690, {3, 19}, "");
});
ZEV_SCREEN(TFormEvCmd11520, [](TSampleProject& p) { return Dialog(p, 11520, {5000}); });
ZEV_SCREEN(TFormEvCmd11560, [](TSampleProject& p) { return Appearance(p, 11560, {0, 0, 0, 320, 240}, "Bounce"); });
ZEV_SCREEN(TFormEvCmd11610, [](TSampleProject& p) {
    return Dialog(p, 11610, {1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1});
});
ZEV_SCREEN(TFormSelMovie, [](TSampleProject&) {
    auto picker = std::make_unique<zev::TFormSelMovie>();
    picker->FileName = "Bounce";
    return std::unique_ptr<QWidget>(std::move(picker));
});
