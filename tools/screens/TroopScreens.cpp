// The troop page with three enemies on the sample backdrop and a battle page, the
// start-condition dialog and the battle test dialog.
#include "DataBaseWindow.h"
#include "ScreenRegistry.h"
#include "ScreenScript.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/enemies/EDMonGroup.h"
#include "database/enemies/EDMonGroupBattleTest.h"
#include "database/enemies/EDMonGroupTrigger.h"

#include "platform/Cp936.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"

#include <QTabBar>
#include <QTimer>

#include <filesystem>

using zevscreens::TSampleProject;

namespace {

// Three enemies of the troop "Slimes" on the sample's field backdrop, and a battle
// page: a switch and a turn condition, half a dozen lines.
void MakeTroop(TSampleProject& project) {
    auto& monsters = project.DataBase().Monster;
    if (monsters.Count() < 2) monsters.Reset(2);
    const char* names[] = {"史莱姆", "蓝史莱姆"};
    for (int i = 0; i < 2; ++i) {
        monsters[i].Name = zev::Utf8ToCp936(names[i]);
        monsters[i].PictureName = "jelly";
        // Both monsters share one picture and differ by hue: 0 for the first, 150 for the second.
        monsters[i].Hue = i * 150;
    }
    // Troop 1 and its page 1 must exist in the sample project, since both results of GetById are
    // dereferenced at once.
    auto& troop = *zev::DBMonGroup().GetById(1);
    // In a full run two screens call MakeTroop on the same project, so the old members go first;
    // otherwise the second call would leave six instead of three.
    troop.Members.Clear();
    // MonsterId counts from 1: the two members with 1 are monsters[0] and the one with 2 is
    // monsters[1], which the troop name below sums up.
    const struct { int32_t Monster, X, Y; } members[] = {{1, 72, 112}, {2, 164, 96}, {1, 244, 124}};
    for (const auto& m : members) {
        auto& member = troop.Members.Append();
        member.MonsterId = m.Monster;
        member.X = m.X;
        member.Y = m.Y;
    }
    troop.Name = zev::Utf8ToCp936("史莱姆x2,蓝史莱姆");
    auto& page = *troop.Pages.GetById(1);
    page.Trigger.SetFlags(zev::btSwitchA | zev::btTurn);
    page.Trigger.SwitchA = 1;
    page.Trigger.TurnA = 2;
    page.Trigger.TurnB = 1;
    // The second value is the indent: the 10210 and 10 lines sit at 1, between 13310 and 23311 at
    // 0.
    zevscreens::FillScript(page.Script, {
                                            {10110, 0, {}, "史莱姆们正在商量。"},
                                            {13110, 0, {0, 0, 0, 20}},
                                            {11410, 0, {10}},
                                            {13310, 0, {1, 1, 0}},
                                            {10210, 1, {0, 1, 1, 0}},
                                            {10, 1, {}},
                                            {23311, 0, {}},
                                            {12410, 0, {}, "第二回合起每两回合"},
                                            {0, 0, {}},
                                        });
}

std::unique_ptr<QWidget> TroopPage(TSampleProject& project) {
    MakeTroop(project);
    zev::ResetDataBaseMemory();
    auto window = zevscreens::DataBaseWindowOn(project, 5);
    // The page is made when the window shows: then the middle member is selected.
    QTimer::singleShot(0, window.get(), [w = window.get()] {
        // The cast gives null when another page is showing, and then nothing is selected. The
        // window is the timer's context object, so the call is dropped if the window is destroyed
        // first.
        if (auto* page = dynamic_cast<zev::TFormEDMonGroup*>(w->Page())) {
            page->SelectedMember = 1;
            page->UpdateView();
        }
    });
    return window;
}

std::unique_ptr<QWidget> TriggerDialog(TSampleProject& project) {
    // Needed here too: the tool may be asked for this class alone, and TroopPage would then not
    // have filled the troop.
    MakeTroop(project);
    auto dialog = std::make_unique<zev::TFormEDMonGroupBattleEventTrigger>();
    zev::TNoxBattleEventTrigger& t = dialog->Trigger;
    t.SetFlags(zev::btSwitchA | zev::btTurn | zev::btEnemyHp);
    t.SwitchA = 1;
    t.TurnA = 2;
    t.TurnB = 1;
    t.EnemyIndex = 1;
    t.EnemyHpMin = 0;
    t.EnemyHpMax = 50;
    dialog->Troop = zev::DBMonGroup().GetById(1);
    return dialog;
}

std::unique_ptr<QWidget> BattleTestDialog(TSampleProject& project) {
    auto& actors = project.DataBase().Player;
    if (actors.Count() < 2) actors.Reset(2);
    const char* names[] = {"艾力克", "露娜"};
    for (int i = 0; i < 2; ++i) {
        actors[i].Name = zev::Utf8ToCp936(names[i]);
        actors[i].InitialLevel = 1;
        actors[i].MaxLevel = 50;
    }
    zev::TNoxTestPlayer& party = zev::DBSystem().TestParty;
    // Emptied first, so that the party is exactly the two entries added below, at levels 5 and 10,
    // both under the actors' maximum of 50.
    party.Clear();
    for (int id = 1; id <= 2; ++id) {
        auto& entry = party.Append();
        entry.ActorId = id;
        entry.Level = 5 * id;
    }
    auto dialog = std::make_unique<zev::TFormEDMonGroupBattleTest>();
    // Here Troop takes the id itself, not the result of GetById as in the trigger dialog.
    dialog->Troop = 1;
    dialog->FormShow();
    dialog->TabControl2->setCurrentIndex(1);
    return dialog;
}

} // namespace

ZEV_SCREEN(TFormEDMonGroup, TroopPage);
ZEV_SCREEN(TFormEDMonGroupBattleEventTrigger, TriggerDialog);
ZEV_SCREEN(TFormEDMonGroupBattleTest, BattleTestDialog);
