// The command dialogs with windows, each opened on a line as a re-edit shows it.
#include "ScreenRegistry.h"
#include "ScreenScript.h"

#include "events/commands/EvCmd11210.h"
#include "events/commands/EvCmd13260.h"
#include "events/commands/EvCmdIf2.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/commands/EvPictureEx.h"
#include "events/pickers/SelMovie.h"
#include "platform/qt/QtText.h"

#include <QListWidget>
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
ZEV_SCREEN(TFormEvCmd11320, [](TSampleProject& p) {
    return Dialog(p, 11320, {1, 4, 31, 10, 31, 10, 1}, EventContext(p));
});
// The enemy and battle-event commands in a battle event of the first troop, and the
// class commands; each on a choice other than its start.
namespace {

std::unique_ptr<QWidget> BattleDialog(TSampleProject& p, int code, std::vector<int32_t> params) {
    zev::TNoxDataBase& db = p.DataBase();
    Name(db.CommonEvent, {"开门", "回复全员"});
    Name(db.Job, {"剑士", "魔法师", "盗贼"});
    Name(db.Battle.Commands, {"攻击", "特技", "防御", "道具"});
    return Dialog(p, code, std::move(params), TroopContext(p));
}

} // namespace

ZEV_SCREEN(TFormEvCmd13110, [](TSampleProject& p) { return BattleDialog(p, 13110, {1, 1, 2, 50, 1}); });
ZEV_SCREEN(TFormEvCmd13120, [](TSampleProject& p) { return BattleDialog(p, 13120, {2, 1, 1, 2}); });
ZEV_SCREEN(TFormEvCmd13130, [](TSampleProject& p) { return BattleDialog(p, 13130, {1, 1, 2}); });
ZEV_SCREEN(TFormEvCmd13150, [](TSampleProject& p) { return BattleDialog(p, 13150, {2}); });
ZEV_SCREEN(TFormEvCmd01005, [](TSampleProject& p) { return BattleDialog(p, 1005, {2}); });
ZEV_SCREEN(TFormEvCmd01006, [](TSampleProject& p) { return BattleDialog(p, 1006, {2, 1, 1}); });
ZEV_SCREEN(TFormEvCmd01007, [](TSampleProject& p) { return BattleDialog(p, 1007, {2, 2, 3}); });
ZEV_SCREEN(TFormEvCmd01008, [](TSampleProject& p) { return BattleDialog(p, 1008, {1, 2, 1, 1, 2, 3, 1}); });
ZEV_SCREEN(TFormEvCmd01009, [](TSampleProject& p) { return BattleDialog(p, 1009, {1, 2, 2, 1}); });

// The conditional branches: page 1 on a variable compared with another variable, page 2
// on an actor's level, the actor condition on a skill, and the battle branch on a
// battle command.
ZEV_SCREEN(TFormEvCmd12010, [](TSampleProject& p) { return Dialog(p, 12010, {1, 1, 1, 2, 2, 1}, EventContext(p)); });
static const zevscreens::TScreenRegistrar gScreenEvCmd12010Tab2("TFormEvCmd12010-tab2", [](TSampleProject& p) {
    return Dialog(p, 12010, {5, 2, 2, 10, 0, 1}, EventContext(p));
});
ZEV_SCREEN(TFormEvCmdIf2, [](TSampleProject& p) {
    Name(p.DataBase().Skill, {"火焰", "治疗", "雷击"});
    auto dialog = std::make_unique<zev::TFormEvCmdIf2>(nullptr);
    dialog->Mode = 4;
    dialog->Value = 2;
    return std::unique_ptr<QWidget>(std::move(dialog));
});
ZEV_SCREEN(TFormEvCmd13310, [](TSampleProject& p) {
    Name(p.DataBase().Battle.Commands, {"攻击", "特技", "防御"});
    return Dialog(p, 13310, {5, 2, 2, 0, 0, 1}, TroopContext(p));
});

// The scene commands: a battle with its escape and defeat branches on the sample
// project's backdrop, a shop of four goods, an inn, the name input, the battle
// animation in the first troop on a frame that shows cells, the call of a page of an
// event of three pages.
namespace {

// Animation 1 of the sample project: the art library's burst picture, four frames of
// two cells each.
void SampleAnimation(TSampleProject& p) {
    zev::TNoxAnimationItem& anim = p.DataBase().Animation.GetOrAdd(1);
    anim.Name = zev::ToCp936(QStringLiteral("爆炸"));
    anim.AnimFile = "burst";
    anim.SetFrameCount(4);
    for (int frame = 0; frame < 4; ++frame)
        for (int k = 0; k < 2; ++k) {
            zev::TNoxAnimationCellItem& cell = anim.Frames[frame].Cells.GetOrAdd(k + 1);
            cell.Visible = 1;
            cell.CellIndex = 4 + 5 * frame + k * 2;
            cell.X = k == 0 ? -30 : 40;
            cell.Y = k == 0 ? 0 : -20;
            cell.Zoom = 100 - 10 * k;
            cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
        }
}

std::unique_ptr<QWidget> ShopDialog(TSampleProject& p) {
    std::unique_ptr<QWidget> dialog = Dialog(p, 10720, {0, 0, 1, 0, 1, 2, 3, 4});
    zev::TNoxDataBase& db = p.DataBase();
    for (int id = 1; id <= 4; ++id) db.Item.GetOrAdd(id).Price = 10 * id * id;
    // One entry selected in each list once shown.
    QWidget* form = dialog.get();
    QTimer::singleShot(0, form, [form] {
        for (const char* name : {"ListBox1", "ListBox2"})
            if (auto* list = form->findChild<QListWidget*>(QString::fromLatin1(name))) list->item(1)->setSelected(true);
    });
    return dialog;
}

std::unique_ptr<QWidget> AnimationDialog(TSampleProject& p) {
    SampleAnimation(p);
    std::unique_ptr<QWidget> dialog = Dialog(p, 13260, {1, 2, 1, 1, 5}, TroopContext(p));
    // The lead-in is started at 0 ms; every later reading of the clock is frame 3.
    auto* form = static_cast<zev::TFormEvCmd13260*>(dialog.get());
    form->Preview.Clock.Now = [first = true]() mutable -> uint32_t {
        const uint32_t now = first ? 0u : uint32_t(13 * zev::TAnimationClock::kFrameMs);
        first = false;
        return now;
    };
    QTimer::singleShot(0, form, [form] { form->AnimationTimerTimer(); });
    return dialog;
}

std::unique_ptr<QWidget> CallDialog(TSampleProject& p) {
    zev::TNoxEventPage& pages = p.Map().Events.GetOrAdd(2).Pages;
    while (pages.Count() < 3) pages.Append();
    return Dialog(p, 12330, {1, 2, 3}, EventContext(p));
}

} // namespace

ZEV_SCREEN(TFormEvCmd10710, [](TSampleProject& p) {
    zev::TNoxDataBase& db = p.DataBase();
    Name(db.MonGroup, {"史莱姆x3", "蝙蝠群"});
    Name(db.Ground, {"草原", "森林"});
    std::unique_ptr<QWidget> dialog =
        zevscreens::CommandDialog(10710, {{10710, 0, {0, 2, 1, 2, 1, 0, 0, 2, 1}, "field"}});
    return dialog;
});
ZEV_SCREEN(TFormEvCmd10720, [](TSampleProject& p) { return ShopDialog(p); });
ZEV_SCREEN(TFormEvCmd10730, [](TSampleProject& p) { return Dialog(p, 10730, {1, 80, 1}); });
ZEV_SCREEN(TFormEvCmd10740, [](TSampleProject& p) { return Dialog(p, 10740, {2, 0, 1}); });
ZEV_SCREEN(TFormEvCmd13260, [](TSampleProject& p) { return AnimationDialog(p); });
ZEV_SCREEN(TFormEvCmd12330, [](TSampleProject& p) { return CallDialog(p); });

// The battle animation on the map: the sample animation, its preview grabbed at a
// frame inside the pass (the lead-in started at 0 ms, every later reading frame 3).
ZEV_SCREEN(TFormEvCmd11210, [](TSampleProject& p) {
    SampleAnimation(p);
    std::unique_ptr<QWidget> dialog = Dialog(p, 11210, {1, 10001, 1, 0}, EventContext(p));
    auto* form = static_cast<zev::TFormEvCmd11210*>(dialog.get());
    form->Preview.Clock.Now = [first = true]() mutable -> uint32_t {
        const uint32_t now = first ? 0u : uint32_t(13 * zev::TAnimationClock::kFrameMs);
        first = false;
        return now;
    };
    QTimer::singleShot(0, form, [form] { form->AnimationTimerTimer(); });
    return dialog;
});

// The picture commands on the sample project's emblem, and the further display
// properties with a wave.
ZEV_SCREEN(TFormEvCmd11110, [](TSampleProject&) {
    return zevscreens::CommandDialog(
        11110, {{11110, 0, {1, 0, 160, 120, 0, 100, 0, 1, 100, 100, 100, 100, 1, 5, 0, 0}, "emblem"}});
});
ZEV_SCREEN(TFormEvCmd11120, [](TSampleProject& p) {
    return Dialog(p, 11120, {1, 1, 1, 2, 0, 150, 20, 0, 120, 80, 100, 100, 2, 3, 30, 1, 40});
});
ZEV_SCREEN(TFormEvCmd11130, [](TSampleProject& p) { return Dialog(p, 11130, {3}); });
ZEV_SCREEN(TFormEvPictureEx, [](TSampleProject&) {
    auto form = std::make_unique<zev::TFormEvPictureEx>();
    form->Red = 150;
    form->Saturation = 60;
    form->Effect = 2;
    form->WaveStrength = 7;
    return form;
});
