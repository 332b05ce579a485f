#include "ZEV_RT/DataBaseUtils.h"

#include "ZEV_RT/DataBaseObj.h"

#include <cstdio>

namespace zev {

namespace {

const std::string kMissing = "?";

template <class TList>
std::string NameOf(const TList& list, int32_t id) {
    const auto* item = list.GetById(id);
    return item ? item->Name : kMissing;
}

template <class TList>
std::string CaptionOf(const TList& list, int32_t id) {
    const auto* item = list.GetById(id);
    return item ? item->Caption() : kMissing;
}

} // namespace

std::string CatalogItemCaption(const TCatalog& catalog, long index) {
    const TCatalogItem* item = catalog.Items(index); // raises for a negative position
    if (!item) throw EListError(index);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.4d:", item->Id);
    return buf + item->Name;
}

std::string SwitchCaption(int32_t id) { return CaptionOf(DBSwitch(), id); }
std::string VariableCaption(int32_t id) { return CaptionOf(DBVariable(), id); }

std::string ActorName(int32_t id) { return NameOf(DBPlayer(), id); }
std::string SkillName(int32_t id) { return NameOf(DBSkill(), id); }
std::string ItemName(int32_t id) { return NameOf(DBItem(), id); }
std::string TroopName(int32_t id) { return NameOf(DBMonGroup(), id); }
std::string ConditionName(int32_t id) { return NameOf(DBStatus(), id); }
std::string AnimationName(int32_t id) { return NameOf(DBAnimation(), id); }
std::string JobName(int32_t id) { return NameOf(DBJob(), id); }
std::string BattleCommandName(int32_t id) { return NameOf(DBBattle().Commands, id); }
std::string TerrainName(int32_t id) { return NameOf(DBGround(), id); }
std::string ChipSetName(int32_t id) { return NameOf(DBChipSet(), id); }
std::string CommonEventName(int32_t id) { return NameOf(DBCommonEvent(), id); }

} // namespace zev
