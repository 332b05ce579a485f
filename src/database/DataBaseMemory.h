#pragma once
// What the database window remembers for the run of the editor and never stores:
// the tab it showed last, the vocabulary page's sub-tab and, for every page with an
// entry list, the list's first visible line and selection. One object, one field
// each; tests start from a clean state with ResetDataBaseMemory().
#include "ZEV_RT/ND_Monster.h"

#include <memory>

namespace zev {

// The position of a page's entry list.
struct TListMemory {
    int TopIndex = 0;
    int ItemIndex = 0;
};

struct TDataBaseMemory {
    int Tab = 0;           // the window's tab
    int VocabularyTab = 0; // the vocabulary page's sub-tab
    TListMemory Attrib;
    TListMemory CommonEvent;
    TListMemory BattleCommand; // the battle command dialog's list (stored by its OK only)
    int LearningLevel = 1;     // the skill-learning dialog's last level and skill
    int LearningSkill = 1;
    TListMemory MonGroup;
    TListMemory Ground;
    TListMemory Status;
    TListMemory ChipSet;
    int ChipSetTab = 0;       // the chip set page's palette tab
    TListMemory BattleActors; // the battle screen page's actor list
    int BattleTroop = 0;      // and the troop it previews
    // The item page's list, the weapon dialog's actor list, and the troop the weapon
    // and pose dialogs preview (the pose dialog reads it and never stores it).
    TListMemory Item;
    TListMemory CBAWeaponList;
    int CBATroopIndex = 0;
    TListMemory Skill;
    TListMemory CBASkillList; // the skill pose dialog's actor list
    TListMemory Monster;
    // The action pattern dialog's last working action (defaults at start): a new action
    // starts from what the dialog showed last, after OK and Cancel alike.
    std::shared_ptr<TNoxMonsterActItem> MonsterAct = std::make_shared<TNoxMonsterActItem>();
};

TDataBaseMemory& DataBaseMemory();
void ResetDataBaseMemory();

} // namespace zev
