#pragma once
// The project database: the 18 tables that describe a game apart from its maps, and
// the database file ZEV_RT.ndb (signature "NoxDataBase", then sections of id, length
// and body up to the end of the file).
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Attrib.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_CommonEvent.h"
#include "ZEV_RT/ND_Ground.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_Switch.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/ND_Variable.h"
#include "ZEV_RT/ND_Vocabulary.h"

#include <array>
#include <cstdint>
#include <string>

namespace zev {

// The question asked before a database of the earlier edition is saved in this one.
extern const char* const kConvertEditionQuestion;
// The error shown when that save does not happen.
extern const char* const kDataBaseCreateFailed;

class TNoxDataBase {
public:
    TNoxPlayer Player;
    TNoxSkill Skill;
    TNoxItem Item;
    TNoxMonster Monster;
    TNoxMonGroup MonGroup;
    TNoxGround Ground;
    TNoxAttrib Attrib;
    TNoxStatus Status;
    TNoxAnimation Animation;
    TNoxChipSet ChipSet;
    TNoxVocabulary Vocabulary;
    TNoxSystem System;
    TNoxSwitch Switch;
    TNoxVariable Variable;
    TNoxCommonEvent CommonEvent;
    TNoxBattle Battle;
    TNoxJob Job;
    TNoxAnimation2 Animation2;

    // Size and modification stamp of the file last loaded or saved (0 after Reset).
    int64_t FileSize = 0;
    int64_t FileAge = 0;

    // Creates the tables, then Reset.
    TNoxDataBase();
    TNoxDataBase(const TNoxDataBase&) = delete;
    TNoxDataBase& operator=(const TNoxDataBase&) = delete;

    // Every list table gets one entry (id 1) in its initial state; the terms, system and
    // battle settings are cleared; FileSize and FileAge become 0.
    void Reset();
    // Empties a table and gives it entries 1..count in their initial state.
    static void ResetTable(TCatalog& table, int count);

    // Raises EReadError ("指定了无效的署名。" for a wrong signature) on damage.
    void LoadFromStream(TMemoryStream& stream);
    void SaveToStream(TMemoryStream& stream) const;
    // The whole file's bytes, written into a buffer reserved for the size of the file
    // last loaded or saved; then KeepStoredForm.
    TBytes SaveToBytes();

    // Reads the file. The tables are reset first unless the file has the size and age of
    // the file last loaded or saved. Errors pass on, except in the editor mode, where
    // read errors are swallowed (the tables keep the state they reached) and the answer
    // is false; a file that exists but did not load is then kept aside as
    // "<file>.damaged" before the next save over it (DamagedFiles.h).
    bool LoadFromFile(const std::string& fileName);
    // Writes the whole database atomically (temporary file, then rename); errors pass on.
    void SaveToFile(const std::string& fileName);

    // LoadFromFile of ProjectFolder + "ZEV_RT.ndb" (hourglass in the editor mode).
    bool LoadFromProject();
    // How a save into the project folder ended: written; refused (the user answered No
    // to the conversion question); failed (a folder or the runtime copy could not be
    // made). Refused and Failed show "资料建立失败。" and write nothing.
    enum class TSaveOutcome { Saved, Refused, Failed };
    // The edition check and the save into the project folder; a write error raises.
    TSaveOutcome SaveToProjectOutcome();
    // SaveToProjectOutcome() == Saved.
    bool SaveToProject() { return SaveToProjectOutcome() == TSaveOutcome::Saved; }

    // The file name of the database in a project folder (found case-insensitively).
    static std::string ProjectDataBaseFile(const std::string& projectFolder);

    // Makes every table hold what a save stores (TCatalogBaseItem::KeepStoredForm).
    void KeepStoredForm();

private:
    // The tables by section id, const with a const database.
    template <class TDataBase>
    static auto SectionsOf(TDataBase& db);
};

// The one database of the editor. Installing one also links the records to its table
// sizes (condition and attribute arrays) and its equipment-by-class setting, and maps
// to its chip-set table.
TNoxDataBase* GlobalDataBase();
// Installs a database (nullptr removes it) and answers the previous one.
TNoxDataBase* SetGlobalDataBase(TNoxDataBase* db);

// Creates a database and installs it as the global one for the object's lifetime.
class TScopedGlobalDataBase {
public:
    TScopedGlobalDataBase();
    ~TScopedGlobalDataBase();
    TScopedGlobalDataBase(const TScopedGlobalDataBase&) = delete;
    TScopedGlobalDataBase& operator=(const TScopedGlobalDataBase&) = delete;
    TNoxDataBase& DataBase() { return FDataBase; }

private:
    TNoxDataBase FDataBase;
    TNoxDataBase* FOld = nullptr;
};

// The 18 global tables of the installed database (it must be installed).
TNoxPlayer& DBPlayer();
TNoxSkill& DBSkill();
TNoxItem& DBItem();
TNoxMonster& DBMonster();
TNoxMonGroup& DBMonGroup();
TNoxGround& DBGround();
TNoxAttrib& DBAttrib();
TNoxStatus& DBStatus();
TNoxAnimation& DBAnimation();
TNoxChipSet& DBChipSet();
TNoxVocabulary& DBVocabulary();
TNoxSystem& DBSystem();
TNoxSwitch& DBSwitch();
TNoxVariable& DBVariable();
TNoxCommonEvent& DBCommonEvent();
TNoxBattle& DBBattle();
TNoxJob& DBJob();
TNoxAnimation2& DBAnimation2();

} // namespace zev
