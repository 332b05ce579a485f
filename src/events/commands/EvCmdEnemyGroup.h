#pragma once
// The member of the troop that a battle-event command acts on: group "操作目标" with
// ComboBox1, one row per member of the context's troop ("n:" and the enemy's name),
// 16 rows shown when dropped down. Its working value is the 0-based member index,
// remembered in the one LastEnemyIndex that 1006, 13110, 13120, 13130 and 13150
// share; an index no member has becomes 0 at every showing, so an empty troop
// writes 0.
#include "EvCmdGroups.h"
#include "LastUsed.h"

#include <QComboBox>

namespace zev {

// The working value of the member, as a dialog's values table lists it.
inline constexpr TEvValue kEnemyValue{.Start = 0, .Shared = &LastEnemyIndex};

// The member list alone, ComboBox1 at Box in Parent, on while Enabled holds. A member
// the troop lacks becomes the first whether the list is on or not.
constexpr TEvControl EnemyCombo(int8_t value, TRowBox box, const char* parent, TWhen enabled = {}) {
    using namespace bind;
    return {TKind::ComboBox,
            "ComboBox1",
            "",
            box,
            parent,
            {.Bind = IdCombo,
             .Value = value,
             .Tag = 0,
             .Enabled = enabled,
             .Flags = efAlwaysFallBack,
             .Rows = &MemberRows}};
}

// The group "操作目标" (GroupBoxA at Box) holding the member list.
constexpr std::array<TEvControl, 2> EnemyGroup(int8_t value, TRowBox box) {
    return {{
        {TKind::GroupBox, "GroupBoxA", "操作目标", box, "TabControl1"},
        EnemyCombo(value, {12, 18, box.Width - 24, 20}, "GroupBoxA"),
    }};
}

// The rows the member list shows when dropped down.
inline constexpr int kEnemyRowsShown = 16;

// Sets the member list of a dialog built from the control table Controls to show
// its 16 rows.
template <const auto& Controls>
void ShowEnemyRows(TFormEvCmdDecl& dialog) {
    QComboBox* combo = nullptr;
    dialog.StoreControl(RowNamed(Controls, "ComboBox1"), combo);
    combo->setMaxVisibleItems(kEnemyRowsShown);
}

} // namespace zev
