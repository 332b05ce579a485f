#pragma once
// What the database window remembers for the run of the editor and never stores:
// the tab it showed last, the vocabulary page's sub-tab and, for every page with an
// entry list, the list's first visible line and selection. One object, one field
// each; tests start from a clean state with ResetDataBaseMemory().
#include "ZEV_RT/ND_Monster.h"

#include "database/core/AnimationEditRules.h"
#include <memory>

#include <array>

namespace zev {

// What the battle animation dialogs remember between openings. Frames and slots are
// the numbers their edits show (1-based); kLastFrameMark stands for the last frame of
// whichever animation is open.
struct TAnimationDialogMemory {
    static constexpr int kLastFrameMark = zev::kLastFrameMark;
    static constexpr int kMarks = 1000;
    int TimingFrame = 1; // the frame of the timing row shown last (any close)
    // The tween (on OK).
    int TweenFrom = 1;
    int TweenTo = kLastFrameMark;
    int TweenSlotFrom = 1;
    int TweenSlotTo = 8;
    TTweenOptions TweenOptions;
    // The bulk cell settings (on OK).
    std::array<bool, kMarks> BulkMarks{};
    std::array<bool, 8> BulkSlots{};
    TBulkCellOptions BulkOptions;
    TBulkCellValues BulkValues;
    // The frame tool (on OK).
    int ToolFrom = 1;
    int ToolTo = kLastFrameMark;
    int ToolTarget = 1;
    bool ToolClear = false;
};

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
    TListMemory Player;       // the actor page
    TListMemory Job;          // the class page's list
    // The battler animation page: its list, its sub-tab ("武器" first), the inner tabs
    // of "基本" and "武器", the weapon preview mode ("右手攻击") and the pose of "扩张图".
    TListMemory Cba;
    int CbaTab = 0;
    int CbaStandardTab = 0;
    int CbaWeaponTab = 0;
    int CbaWeaponMode = 0;
    int CbaExtraPose = 0;
    TListMemory Skill;
    TListMemory CBASkillList; // the skill pose dialog's actor list
    // The item page's list, the weapon dialog's actor list, and the troop the weapon
    // and pose dialogs preview (the pose dialog reads it and never stores it).
    TListMemory Item;
    TListMemory CBAWeaponList;
    int CBATroopIndex = 0;
    TListMemory Monster;
    // The action pattern dialog's last working action (defaults at start): a new action
    // starts from what the dialog showed last, after OK and Cancel alike.
    std::shared_ptr<TNoxMonsterActItem> MonsterAct = std::make_shared<TNoxMonsterActItem>();
    TListMemory Animation;                   // the battle animation page's list
    TAnimationDialogMemory AnimationDialogs; // the battle animation page's dialogs
};

TDataBaseMemory& DataBaseMemory();
void ResetDataBaseMemory();

} // namespace zev
