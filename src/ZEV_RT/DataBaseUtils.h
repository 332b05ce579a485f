#pragma once
// Captions and names of database entries as the table lists, the pickers and the event
// command texts show them. Every answer is code page 936 text, like the names it is
// made of. The lookups go through the tables' typed GetById: in the editor mode a
// missing entry answers "?", outside it the lookup raises ECatalogLookupError.
#include "ZEV_RT/Catalog.h"

#include <cstdint>
#include <string>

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

} // namespace zev
