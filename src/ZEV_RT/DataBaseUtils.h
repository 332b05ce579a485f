#pragma once
// Captions and names of database entries as the table lists, the pickers and the event
// command texts show them. Every answer is code page 936 text, like the names it is
// made of. The lookups go through the tables' typed GetById: in the editor mode a
// missing entry answers "?", outside it the lookup raises ECatalogLookupError.
#include "ZEV_RT/Catalog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev {

// "%.4d:%s" with the id and the name of the item at a position of the list; the colon
// is there also for an empty name. EListError for a position outside the list.
std::string CatalogItemCaption(const TCatalog& catalog, long index);

// The entry's Caption ("%.4d:%s", "%.4d" without a name); "?" when there is no entry.
std::string SwitchCaption(int32_t id);
std::string VariableCaption(int32_t id);

// The name of the entry with this id; "?" when there is none.
std::string ActorName(int32_t id);
std::string SkillName(int32_t id);
std::string ItemName(int32_t id);
std::string TroopName(int32_t id);
std::string ConditionName(int32_t id);
std::string AnimationName(int32_t id);
std::string JobName(int32_t id);           // classes
std::string BattleCommandName(int32_t id); // the battle commands of the battle settings
std::string TerrainName(int32_t id);
std::string ChipSetName(int32_t id);
std::string CommonEventName(int32_t id);

// A line of a list of ids: the id it stands for and its caption. A combo box of ids
// shows such rows (controls/FieldBinding.h), filled from the tables below or, in the
// event commands, from the edited event's context.
struct TIdRow {
    int32_t Id = 0;
    std::string Caption;
    bool operator==(const TIdRow&) const = default;
};
using TIdRows = std::vector<TIdRow>;
// A rows function over the database's tables alone.
using TIdRowsFn = TIdRows (*)();

// "(无)" (id 0), then every class of the class table with its name, the id being its
// position + 1 (the id a damaged table holds does not matter).
TIdRows ClassOrNoneRows();
// "(无)" (id 0), then every item of the item table, as ClassOrNoneRows is for classes.
TIdRows ItemOrNoneRows();
// "(全部)" (id 0), then every command of the battle settings, as above.
TIdRows CommandOrAllRows();

} // namespace zev
