/*
 * Turns ids into the names and captions the editor shows, using the installed global database.
 * Single lookups go by id through two shared templates that answer a question mark for a null
 * entry, while the row builders walk a table by position behind a fixed first row. Apart from
 * CatalogItemCaption, the public functions need a database installed first, since the DB accessors
 * assert it.
 */
#include "ZEV_RT/DataBaseUtils.h"

#include "ZEV_RT/DataBaseObj.h"
#include "platform/Cp936.h"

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
    // Id 7 gives "0007:" and 12345 gives "12345:". The longest id, -2147483648, needs 13 bytes
    // with colon and terminator.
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

namespace {

// A first row of id 0, then every entry of the table with its name, the id being
// its position + 1.
template <class TTable>
TIdRows FirstThenEntries(const TTable& table, const char* firstUtf8) {
    TIdRows rows;
    rows.reserve(static_cast<size_t>(table.Count()) + 1);
    // Only this literal is converted, as the names in the table are code page 936 already.
    rows.push_back({0, Utf8ToCp936(firstUtf8)});
    // Uses the position, not the stored id: the entry at position 0 becomes row id 1, leaving 0 to
    // the first row.
    for (int i = 0; i < table.Count(); ++i) rows.push_back({i + 1, table[i].Name});
    return rows;
}

} // namespace

TIdRows ClassOrNoneRows() { return FirstThenEntries(DBJob(), "(无)"); }
TIdRows ItemOrNoneRows() { return FirstThenEntries(DBItem(), "(无)"); }
TIdRows CommandOrAllRows() { return FirstThenEntries(DBBattle().Commands, "(全部)"); }

} // namespace zev
