/*
 * Checks how catalog ids and list positions become display text, against the global database held
 * by TScopedGlobalDataBase. The scopes come first, then tables are sized and entries named where
 * needed. A bad id answers "?" under TScopedEditorMode but raises under application tag 0, so the
 * scope decides the expected result.
 */
#include "ZEV_RT/DataBaseUtils.h"

#include "ZEV_RT/DataBaseObj.h"
#include "platform/Application.h"
#include "support/PlatformDoubles.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

struct TNameCase {
    std::string (*Lookup)(int32_t);
    TCatalog& (*Table)(TNoxDataBase&);
    const char* What;
};

// Turns a pointer to member into a plain function, one instantiation per table, so that lists of
// different types fit the single Table pointer type.
template <class TList, TList TNoxDataBase::*M>
TCatalog& Member(TNoxDataBase& db) {
    return db.*M;
}

// Commands lies inside Battle, out of reach of a pointer to a member of TNoxDataBase.
TCatalog& BattleCommands(TNoxDataBase& db) { return db.Battle.Commands; }

const TNameCase kNameCases[] = {
    {&ActorName, &Member<TNoxPlayer, &TNoxDataBase::Player>, "actor"},
    {&SkillName, &Member<TNoxSkill, &TNoxDataBase::Skill>, "skill"},
    {&ItemName, &Member<TNoxItem, &TNoxDataBase::Item>, "item"},
    {&TroopName, &Member<TNoxMonGroup, &TNoxDataBase::MonGroup>, "troop"},
    {&ConditionName, &Member<TNoxStatus, &TNoxDataBase::Status>, "condition"},
    {&AnimationName, &Member<TNoxAnimation, &TNoxDataBase::Animation>, "animation"},
    {&JobName, &Member<TNoxJob, &TNoxDataBase::Job>, "class"},
    {&BattleCommandName, &BattleCommands, "battle command"},
    {&TerrainName, &Member<TNoxGround, &TNoxDataBase::Ground>, "terrain"},
    {&ChipSetName, &Member<TNoxChipSet, &TNoxDataBase::ChipSet>, "chip set"},
    {&CommonEventName, &Member<TNoxCommonEvent, &TNoxDataBase::CommonEvent>, "common event"},
};

TEST(DataBaseUtils, NameLookupsAnswerTheNameOrAQuestionMark) {
    TScopedEditorMode editor;
    TScopedGlobalDataBase scoped;
    for (const TNameCase& c : kNameCases) {
        SCOPED_TRACE(c.What);
        TCatalog& table = c.Table(scoped.DataBase());
        // Ids 1 to 3 exist afterwards: 1 has an empty name, and 4 is the first id past the end.
        TNoxDataBase::ResetTable(table, 3);
        table.GetOrAdd(2).Name = "\xB0\xA2"; // code page 936 bytes, answered as they are
        EXPECT_EQ(c.Lookup(2), "\xB0\xA2");
        EXPECT_EQ(c.Lookup(1), "");
        EXPECT_EQ(c.Lookup(4), "?");
        EXPECT_EQ(c.Lookup(0), "?");
        EXPECT_EQ(c.Lookup(-1), "?");
    }
}

TEST(DataBaseUtils, SwitchAndVariableCaptions) {
    TScopedEditorMode editor;
    TScopedGlobalDataBase scoped;
    TNoxDataBase& db = scoped.DataBase();
    TNoxDataBase::ResetTable(db.Switch, 50);
    TNoxDataBase::ResetTable(db.Variable, 50);
    db.Switch.GetOrAdd(7).Name = "Door";
    db.Variable.GetOrAdd(45).Name = "Score";
    EXPECT_EQ(SwitchCaption(7), "0007:Door");
    // Without a name the colon goes too, leaving the id padded to four digits.
    EXPECT_EQ(SwitchCaption(8), "0008");
    EXPECT_EQ(SwitchCaption(9999), "?");
    EXPECT_EQ(VariableCaption(45), "0045:Score");
    EXPECT_EQ(VariableCaption(1), "0001");
    EXPECT_EQ(VariableCaption(0), "?");
}

TEST(DataBaseUtils, LookupsOutsideTheEditorModeRaise) {
    TScopedApplicationTag plain(0);
    TScopedGlobalDataBase scoped;
    // Id 1 exists without a reset of the table; id 2 is already out of range.
    EXPECT_EQ(ActorName(1), "");
    EXPECT_THROW(ActorName(2), ECatalogLookupError);
    EXPECT_THROW(SwitchCaption(2), ECatalogLookupError);
}

TEST(DataBaseUtils, CatalogItemCaptionKeepsTheColon) {
    TScopedGlobalDataBase scoped;
    TNoxDataBase& db = scoped.DataBase();
    TNoxDataBase::ResetTable(db.Item, 2);
    db.Item.GetOrAdd(2).Name = "Herb";
    // Takes a position from 0, not an id: position 1 shows id 2, and position 2 equals the count
    // and raises.
    EXPECT_EQ(CatalogItemCaption(db.Item, 0), "0001:");
    EXPECT_EQ(CatalogItemCaption(db.Item, 1), "0002:Herb");
    EXPECT_THROW(CatalogItemCaption(db.Item, 2), EListError);
    EXPECT_THROW(CatalogItemCaption(db.Item, -1), EListError);
}

} // namespace
