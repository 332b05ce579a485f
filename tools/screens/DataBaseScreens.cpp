// The database window on each page class built so far, and on a tab still to come.
#include "DataBaseWindow.h"
#include "ScreenRegistry.h"
#include "ScreenScript.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/actors/EDPlayer2.h"
#include "database/actors/EDPlayerExp.h"
#include "database/actors/EDPlayerLearning.h"
#include "database/actors/SelBattleCMD.h"
#include "database/system/EDBattle.h"
#include "database/terrain/EDChipSet.h"
#include "database/terrain/EDChipSet2.h"
#include "database/terrain/EDGround.h"

#include "controls/DialEdits.h"

#include "platform/Cp936.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_CommonEvent.h"
#include "ZEV_RT/ND_Ground.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/ND_Vocabulary.h"

#include <QTabBar>
#include <QTimer>
#include <QToolButton>

using zev::TFormDataBase;
using zevscreens::TSampleProject;

namespace {

// The window on a tab (and, for the vocabulary, on a sub-page).
std::function<std::unique_ptr<QWidget>(TSampleProject&)> OnTab(int tab, int subTab = 0) {
    return [tab, subTab](TSampleProject& project) -> std::unique_ptr<QWidget> {
        zev::ResetDataBaseMemory();
        zev::DataBaseMemory().VocabularyTab = subTab;
        return zevscreens::DataBaseWindowOn(project, tab);
    };
}

// A common event of a dozen varied lines.
std::unique_ptr<QWidget> CommonEvent(TSampleProject& project) {
    auto& events = project.DataBase().CommonEvent;
    if (events.Count() < 3) events.Reset(3);
    auto& event = events[0];
    event.Name = zev::Utf8ToCp936("每日的钟声");
    event.Trigger = 4;
    event.SwitchUsed = 1;
    event.SwitchId = 1;
    zevscreens::FillScript(event.Script, {
                                             {12410, 0, {}, "整点时敲钟"},
                                             {10110, 0, {}, "钟声响了。"},
                                             {20110, 0, {}, "该回家了。"},
                                             {10310, 0, {0, 0, 10}},
                                             {11410, 0, {20}},
                                             {12210, 0, {}},
                                             {10110, 1, {}, "当——"},
                                             {11410, 1, {10}},
                                             {12220, 1, {}},
                                             {10, 1, {}},
                                             {22210, 0, {}},
                                             {12310, 0, {}},
                                             {0, 0, {}},
                                         });
    return OnTab(16)(project);
}

// The battle command dialog over five commands of different kinds.
std::unique_ptr<QWidget> BattleCommands(TSampleProject& project) {
    zev::ResetDataBaseMemory();
    auto& commands = project.DataBase().Battle.Commands;
    const std::pair<const char*, int> rows[] = {
        {"攻击", zev::bckAttack}, {"魔法", zev::bckSkills}, {"防御", zev::bckDefend},
        {"道具", zev::bckItems},  {"逃跑", zev::bckEscape},
    };
    commands.Reset(5);
    for (int i = 0; i < 5; ++i) {
        commands[i].Name = zev::Utf8ToCp936(rows[i].first);
        commands[i].Kind = rows[i].second;
    }
    zev::DataBaseMemory().BattleCommand = {0, 1};
    return std::make_unique<zev::TFormSelBattleCMD>();
}

// The experience curve dialog with values that reach the cap at the last levels.
std::unique_ptr<QWidget> ExperienceCurve(TSampleProject&) {
    auto dialog = std::make_unique<zev::TFormEDPlayerExp>();
    dialog->ExpBase = 1500;
    dialog->ExpIncrease = 1900;
    dialog->ExpCorrection = 200;
    return dialog;
}

// The curve dialog on the attack tab over a generated curve, and the generator.
std::unique_ptr<QWidget> ParameterCurves(TSampleProject&) {
    auto dialog = std::make_unique<zev::TFormEDPlayerParameter>();
    for (int p = 0; p < zev::TParamCurves::ParamCount; ++p) {
        const auto curve = zev::GenerateCurve(p == 0 ? 400 : 30, p == 0 ? 8000 : 700, p);
        for (int level = 1; level <= zev::TParamCurves::MaxLevel; ++level)
            dialog->Values.SetParam(p, level, curve[size_t(level - 1)]);
    }
    dialog->TabControl1->setCurrentIndex(2);
    dialog->DialEdit1->SetValue(40);
    return dialog;
}

std::unique_ptr<QWidget> ParameterCurveGenerator(TSampleProject&) {
    auto dialog = std::make_unique<zev::TFormEDPlayerParamGen>();
    dialog->DialEdit2->SetValue(999);
    dialog->DialEdit1->SetValue(20);
    return dialog;
}

// The skill-learning dialog on a new entry of a list that holds two of six skills.
std::unique_ptr<QWidget> SkillLearning(TSampleProject& project) {
    zev::ResetDataBaseMemory();
    auto& skills = project.DataBase().Skill;
    const char* names[] = {"治疗", "火焰", "冰冻", "雷击", "解毒", "复活"};
    skills.Reset(6);
    for (int i = 0; i < 6; ++i) skills[i].Name = zev::Utf8ToCp936(names[i]);
    zev::DataBaseMemory().LearningLevel = 12;
    zev::DataBaseMemory().LearningSkill = 2;
    auto dialog = std::make_unique<zev::TFormEDPlayerLearning>();
    dialog->Excluded = {1, 2};
    return dialog;
}

// A far-view terrain with both layers and the grid, the bottom line held.
std::unique_ptr<QWidget> Ground(TSampleProject& project) {
    auto& terrains = project.DataBase().Ground;
    if (terrains.Count() < 1) terrains.Reset(1);
    zev::TNoxGroundItem& t = terrains[0];
    t.Name = zev::Utf8ToCp936("草原");
    t.BackdropKind = 1;
    t.BackLayerName = "hills";
    t.FrontLayerOn = 1;
    t.FrontLayerName = "clouds";
    t.BackScrollH = 1;
    t.BackSpeedH = 2;
    t.SpecialBattles = zev::sbFirstStrike1 | zev::sbFirstStrike2;
    t.StepSound.Name = "hit";
    auto window = OnTab(11)(project);
    // The page is made when the window shows: the line is taken then, as a user would.
    auto* shown = static_cast<TFormDataBase*>(window.get());
    QTimer::singleShot(0, shown, [shown] {
        if (auto* page = dynamic_cast<zev::TFormEDGround*>(shown->Page()))
            page->ScrollFrame1MouseDown(10, page->Grid().Y1(), Qt::LeftButton);
    });
    return window;
}

// The battle screen with the actors placed by hand and the first actor framed.
std::unique_ptr<QWidget> Battle(TSampleProject& project) {
    project.DataBase().Battle.AutoPlacement = 0;
    auto window = OnTab(10)(project);
    auto* shown = static_cast<TFormDataBase*>(window.get());
    QTimer::singleShot(0, shown, [shown] {
        if (auto* page = dynamic_cast<zev::TFormEDBattle*>(shown->Page())) {
            if (const zev::TNoxPlayerItem* actor = page->Actor())
                page->MainAreaMouseDown(Qt::LeftButton, QPoint(actor->BattleX, actor->BattleY));
            page->DummyPaintBox1MouseUp();
        }
    });
    return window;
}

// The package's chip set on the lower tab in the passage mode, the pointer over a cell.
std::unique_ptr<QWidget> ChipSet(TSampleProject& project) {
    auto window = OnTab(12)(project);
    auto* shown = static_cast<TFormDataBase*>(window.get());
    QTimer::singleShot(0, shown, [shown] {
        if (auto* page = dynamic_cast<zev::TFormEDChipSet*>(shown->Page())) {
            page->SpeedButtonA[1]->click();
            page->PaintBoxMouseMove(80, 112);
        }
    });
    return window;
}

// The bulk terrain dialog with the first terrain chosen.
std::unique_ptr<QWidget> ChipSetGroundAll(TSampleProject&) {
    auto dialog = std::make_unique<zev::TFormEDChipSetGroundAll>();
    dialog->SetTerrainIndex(0);
    return dialog;
}

// The system record with vehicles, pictures, a party of two, music and sounds.
std::unique_ptr<QWidget> System(TSampleProject& project) {
    zev::TNoxSystem& system = project.DataBase().System;
    system.BoatName = "travellers";
    system.BoatIndex = 1;
    system.ShipName = "Travellers";
    system.ShipIndex = 4;
    system.AirshipName = "townsfolk";
    system.AirshipIndex = 6;
    system.TitleName = "Castle";
    system.GameOverName = "Grave";
    if (project.DataBase().Player.Count() < 2) project.DataBase().Player.Reset(2);
    project.DataBase().Player[0].Name = zev::Utf8ToCp936("艾文");
    project.DataBase().Player[1].Name = zev::Utf8ToCp936("贝拉");
    system.SetPartyCount(2);
    system.SetPartyMember(0, 1);
    system.SetPartyMember(1, 2);
    system.TitleMusic.Name = "theme";
    system.BattleMusic.Name = "march";
    system.BattleEndMusic.Name = "Field";
    system.CursorSound.Name = "hit";
    system.DecisionSound.Name = "chime";
    system.BuzzerSound.Name = "hit";
    system.BattleStartErase = 17;
    system.BattleStartShow = 3;
    return OnTab(14)(project);
}

// Five menu commands and the frame picture in use.
std::unique_ptr<QWidget> System2(TSampleProject& project) {
    zev::TNoxSystem& system = project.DataBase().System;
    system.SetMenuCommandCount(5);
    const int commands[] = {1, 2, 3, 5, 8};
    for (int i = 0; i < 5; ++i) system.SetMenuCommand(i, commands[i]);
    const struct {
        int Id;
        const char* Term;
    } terms[] = {{106, "物品"}, {107, "特技"}, {108, "装备"}, {110, "存档"}, {118, "状态"}};
    for (const auto& t : terms) *project.DataBase().Vocabulary.Term(t.Id) = zev::Utf8ToCp936(t.Term);
    system.UseFrame = 1;
    system.FrameName = "Gilt";
    system.BattleSystemName = "Gauges";
    system.ReverseGraphics = 1;
    return OnTab(15)(project);
}

} // namespace

ZEV_SCREEN(TFormDataBase, OnTab(0));
ZEV_SCREEN(TFormEDPlayerLearning, SkillLearning);
ZEV_SCREEN(TFormEDPlayerExp, ExperienceCurve);
ZEV_SCREEN(TFormEDPlayerParameter, ParameterCurves);
ZEV_SCREEN(TFormEDPlayerParamGen, ParameterCurveGenerator);
ZEV_SCREEN(TFormSelBattleCMD, BattleCommands);
ZEV_SCREEN(TFormEDGround, Ground);
ZEV_SCREEN(TFormEDChipSet, ChipSet);
ZEV_SCREEN(TFormEDBattle, Battle);
ZEV_SCREEN(TFormEDChipSetGroundAll, ChipSetGroundAll);
ZEV_SCREEN(TFormEDSystem, System);
ZEV_SCREEN(TFormEDSystem2, System2);
ZEV_SCREEN(TFormEDAttrib, OnTab(6));
ZEV_SCREEN(TFormEDCommonEvent, CommonEvent);
ZEV_SCREEN(TFormEDVocabPage1, OnTab(13, 0));
ZEV_SCREEN(TFormEDVocabPage2, OnTab(13, 1));
ZEV_SCREEN(TFormEDVocabPage3, OnTab(13, 2));
ZEV_SCREEN(TFormEDVocabPage4, OnTab(13, 3));
ZEV_SCREEN(TFormEDVocabPage5, OnTab(13, 4));
