/*
 * Reads and writes the project database as a signature followed by sections of id, length and
 * body, and keeps the pointer to the installed global database. One section table ties each id to
 * its member, and resetting, loading, saving and KeepStoredForm walk that table. A file save
 * builds the bytes in memory, writes them atomically and remembers the file's size and age, which
 * the next load compares to decide whether to reset first. A save into the project puts an edition
 * check and conversion in front of this. The DB accessors at the end work only while
 * SetGlobalDataBase has a database installed.
 */
#include "ZEV_RT/DataBaseObj.h"

#include "ZEV_RT/DamagedFiles.h"
#include "ZEV_RT/DataBaseLinks.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/Application.h"
#include "platform/BusyCursor.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace zev {

const char* const kConvertEditionQuestion =
    "把 ZEV 灵构 Ketta 版本格式的游戏转换成 Lumo 版本格式。转换后將不能使用 Ketta 编辑，确定转换格式？";
const char* const kDataBaseCreateFailed = "资料建立失败。";

namespace {

const char* const kSignature = "NoxDataBase";
const char* const kBadSignature = "指定了无效的署名。";
// A save writes every id from 11 to 32, 22 sections in all. Ids 26, 27, 28 and 31 have no table
// and get an empty body.
constexpr int kFirstSection = 11;
constexpr int kLastSection = 32;
// Folders a database of the earlier edition lacks, created in this order on conversion.
const char* const kNewEditionFolders[] = {"Battle2", "BattleCharSet", "BattleWeapon", "Frame", "System2"};

// Not owned: installing or removing a database deletes nothing, so the caller keeps it alive while
// it is installed.
TNoxDataBase* gDataBase = nullptr;

// Size and modification stamp (nanoseconds) of a file, nothing when it cannot be read.
std::optional<std::pair<int64_t, int64_t>> SizeAndAge(const std::string& path) {
    const std::optional<TFileStamp> stamp = FileStamp(path);
    if (!stamp) return std::nullopt;
    return std::make_pair(stamp->Size, stamp->ModifiedNs);
}

} // namespace

TNoxDataBase::TNoxDataBase() { Reset(); }

// Each entry has either List or Record set and the other null, which is why the callers test List
// alone. The pointers lead into db, so the array must not outlive it.
template <class TDataBase>
auto TNoxDataBase::SectionsOf(TDataBase& db) {
    constexpr bool kConst = std::is_const_v<TDataBase>;
    struct TSection {
        int Id;
        std::conditional_t<kConst, const TCatalog, TCatalog>* List;
        std::conditional_t<kConst, const TCatalogBaseItem, TCatalogBaseItem>* Record;
    };
    // Keep the ids ascending: SaveToStream walks this array with a single cursor. Were 30 listed
    // before 29, the cursor would pass id 29, take 30 and then wait for 29 for ever, leaving that
    // section and the later ones empty.
    return std::array<TSection, 18>{{
        {11, &db.Player, nullptr},
        {12, &db.Skill, nullptr},
        {13, &db.Item, nullptr},
        {14, &db.Monster, nullptr},
        {15, &db.MonGroup, nullptr},
        {16, &db.Ground, nullptr},
        {17, &db.Attrib, nullptr},
        {18, &db.Status, nullptr},
        {19, &db.Animation, nullptr},
        {20, &db.ChipSet, nullptr},
        {21, nullptr, &db.Vocabulary},
        {22, nullptr, &db.System},
        {23, &db.Switch, nullptr},
        {24, &db.Variable, nullptr},
        {25, &db.CommonEvent, nullptr},
        {29, nullptr, &db.Battle},
        {30, &db.Job, nullptr},
        {32, &db.Animation2, nullptr},
    }};
}

void TNoxDataBase::ResetTable(TCatalog& table, int count) { table.Reset(count); }

void TNoxDataBase::Reset() {
    for (const auto& s : SectionsOf(*this)) {
        if (s.List) ResetTable(*s.List, 1);
        else s.Record->Clear();
    }
    // With a remembered size of 0, the next load of a non-empty file counts as a different file,
    // and SaveToBytes reserves nothing.
    FileSize = 0;
    FileAge = 0;
}

// Does not reset anything itself: a table whose section is absent from the stream keeps its
// contents, and after an error the sections already read stay loaded.
void TNoxDataBase::LoadFromStream(TMemoryStream& stream) {
    std::string signature;
    ReadVarString(stream, signature);
    if (signature != kSignature) throw EReadError(kBadSignature);
    const auto sections = SectionsOf(*this);
    while (stream.Position() < stream.Size()) {
        int32_t id = ReadVarInt(stream);
        int32_t length = ReadVarInt(stream);
        // Checked before any table reads, so that neither a negative length nor one reaching past
        // the end gets as far as the Seek below.
        if (length < 0 || static_cast<size_t>(length) > stream.Remaining()) throw EReadError();
        size_t p = stream.Position();
        // An id without an entry matches nothing here, and its body is skipped by the Seek.
        for (const auto& s : sections) {
            if (s.Id != id) continue;
            if (s.List) s.List->LoadFromStream(stream);
            else s.Record->LoadFromStream(stream);
            break;
        }
        // The stored length decides where the next section starts, not how far the table read.
        // With a body at 40 of length 10, the next id is read at 50 even if the table stopped at
        // 47.
        stream.Seek(p + static_cast<size_t>(length));
    }
}

void TNoxDataBase::SaveToStream(TMemoryStream& stream) const {
    WriteVarString(stream, kSignature);
    const auto sections = SectionsOf(*this);
    size_t next = 0;
    for (int id = kFirstSection; id <= kLastSection; ++id) {
        WriteVarInt(stream, id);
        // The cursor moves only on a match. After 25 it rests on the entry for 29, so 26 to 28
        // yield null and are written empty, and 29 then matches.
        const auto* s = next < sections.size() && sections[next].Id == id ? &sections[next++] : nullptr;
        WriteLengthPrefixed(stream, [&] {
            if (!s) return;
            if (s->List) s->List->SaveToStream(stream);
            else s->Record->SaveToStream(stream);
        });
    }
}

void TNoxDataBase::KeepStoredForm() {
    for (const auto& s : SectionsOf(*this)) {
        if (s.List) s.List->KeepStoredForm();
        else s.Record->KeepStoredForm();
    }
}

// Not const, because KeepStoredForm changes the tables to match what was written. The reserve adds
// an eighth: a file of 800,000 bytes reserves 900,000.
TBytes TNoxDataBase::SaveToBytes() {
    TMemoryStream stream;
    // A save is about as large as the file last loaded or saved: reserving that (and a
    // little room to grow) writes the database without moving it to ever larger buffers.
    if (FileSize > 0) stream.Bytes().reserve(static_cast<size_t>(FileSize + FileSize / 8));
    SaveToStream(stream);
    // Runs after the write has gone through, so an error in SaveToStream leaves the tables
    // unconverted. An error while the file itself is written comes later and finds them already
    // converted.
    KeepStoredForm();
    return stream.TakeBytes();
}

bool TNoxDataBase::LoadFromFile(const std::string& fileName) {
    try {
        // Reading comes before Reset: if it throws, the tables are still as they were.
        TBytes bytes = ReadWholeFile(fileName);
        auto stamp = SizeAndAge(fileName);
        if (!stamp || stamp->first != FileSize || stamp->second != FileAge) {
            Reset();
            if (stamp) {
                // Must follow Reset, which sets both values to 0.
                FileSize = stamp->first;
                FileAge = stamp->second;
            }
        }
        TMemoryStream stream(std::move(bytes));
        LoadFromStream(stream);
        ForgetDamagedFile(fileName);
        return true;
    } catch (const Exception&) {
        // Read errors only: running out of memory or a failed check is no damaged file.
        if (!IsEditorMode()) throw;
        // This note lets the next SaveToFile put the file aside instead of overwriting it.
        NoteDamagedFile(fileName);
        return false;
    }
}

void TNoxDataBase::SaveToFile(const std::string& fileName) {
    // Must come before the write, which replaces the file under this name.
    KeepDamagedFileAside(fileName);
    const TBytes bytes = SaveToBytes();
    WriteFileAtomic(fileName, bytes);
    // Taken from the file just written, so that loading it again is not mistaken for a different
    // file. If the stamp cannot be read, the former values stay.
    if (auto stamp = SizeAndAge(fileName)) {
        FileSize = stamp->first;
        FileAge = stamp->second;
    }
}

// The folder must end with a separator, since the name is simply appended. An existing file keeps
// its own spelling, so a save does not create a second one differing only in case.
std::string TNoxDataBase::ProjectDataBaseFile(const std::string& projectFolder) {
    std::string found = FindExistingCaseInsensitive(projectFolder, "ZEV_RT.ndb", TEntryKind::File);
    return found.empty() ? projectFolder + "ZEV_RT.ndb" : found;
}

bool TNoxDataBase::LoadFromProject() {
    // The optional creates the cursor object only in the editor mode and holds it until the load
    // has returned.
    std::optional<TBusyCursor> busy;
    if (IsEditorMode()) busy.emplace();
    return LoadFromFile(ProjectDataBaseFile(ProjectFolder()));
}

TNoxDataBase::TSaveOutcome TNoxDataBase::SaveToProjectOutcome() {
    TSaveOutcome outcome = TSaveOutcome::Saved;
    if (System.Edition < kOwnEdition) {
        if (ShowMessageBox(kConvertEditionQuestion, MB_YESNO | MB_ICONWARNING) != IDYES) {
            outcome = TSaveOutcome::Refused;
        } else {
            for (const char* name : kNewEditionFolders) {
                if (outcome != TSaveOutcome::Saved) break; // once a folder failed, later ones are not attempted
                // A folder present in any letter case counts as there. Folders made before a
                // failure remain, and a repeated attempt passes over them.
                if (!FindExistingCaseInsensitive(ProjectFolder(), name, TEntryKind::Folder).empty()) continue;
                std::error_code ec;
                if (!fs::create_directory(ProjectFolder() + name, ec) || ec) outcome = TSaveOutcome::Failed;
            }
            // The runtime of the new edition replaces the project's; a failed copy means the
            // project cannot run the converted database, so nothing is saved.
            try {
                CopyFileAtomic(GetExeDir() + "ZEV_RT.exe.dat", ProjectFolder() + "ZEV_RT.exe");
            } catch (const Exception&) {
                outcome = TSaveOutcome::Failed;
            }
        }
    }
    if (outcome != TSaveOutcome::Saved) {
        ShowErrorBox(kDataBaseCreateFailed);
        return outcome;
    }
    // Reached only when no conversion was needed or it succeeded. After a refusal or a failure the
    // old edition number stays, so the next save asks again.
    System.Edition = kOwnEdition;
    std::optional<TBusyCursor> busy;
    if (IsEditorMode()) busy.emplace();
    SaveToFile(ProjectDataBaseFile(ProjectFolder()));
    return TSaveOutcome::Saved;
}

// ---------------------------------------------------------------- the global database

TNoxDataBase* GlobalDataBase() { return gDataBase; }

// The previous pointer is returned so that a caller can put it back. Install another database or
// nullptr before destroying the current one, because the chip-set table is passed on by address.
TNoxDataBase* SetGlobalDataBase(TNoxDataBase* db) {
    TNoxDataBase* old = gDataBase;
    gDataBase = db;
    // Maps bind their chip-set picture through the installed database's table.
    SetMapChipSetTable(db ? &db->ChipSet : nullptr);
    // The functions capture nothing and read gDataBase at each call, so they follow whichever
    // database is installed then.
    if (db)
        InstallDataBaseLinks(TDataBaseLinks{
            [] { return gDataBase ? gDataBase->Status.Count() : INT32_MAX; },
            [] { return gDataBase ? gDataBase->Attrib.Count() : INT32_MAX; },
            [] { return gDataBase && gDataBase->System.EquipByClass == 1; },
        });
    else InstallDataBaseLinks(TDataBaseLinks{});
    return old;
}

// FDataBase is declared before FOld and so is fully built when its address is installed.
TScopedGlobalDataBase::TScopedGlobalDataBase() : FOld(SetGlobalDataBase(&FDataBase)) {}
// The destructor body runs before the members go, so the former pointer is back before FDataBase
// is destroyed. Nested scopes must end in reverse order, or an outdated pointer would be
// reinstalled.
TScopedGlobalDataBase::~TScopedGlobalDataBase() { SetGlobalDataBase(FOld); }

namespace {
TNoxDataBase& Db() {
    ZEV_ASSERT(gDataBase != nullptr);
    return *gDataBase;
}
} // namespace

// The reference belongs to the database installed at the moment of the call. One kept across
// SetGlobalDataBase still points into the former database.
TNoxPlayer& DBPlayer() { return Db().Player; }
TNoxSkill& DBSkill() { return Db().Skill; }
TNoxItem& DBItem() { return Db().Item; }
TNoxMonster& DBMonster() { return Db().Monster; }
TNoxMonGroup& DBMonGroup() { return Db().MonGroup; }
TNoxGround& DBGround() { return Db().Ground; }
TNoxAttrib& DBAttrib() { return Db().Attrib; }
TNoxStatus& DBStatus() { return Db().Status; }
TNoxAnimation& DBAnimation() { return Db().Animation; }
TNoxChipSet& DBChipSet() { return Db().ChipSet; }
TNoxVocabulary& DBVocabulary() { return Db().Vocabulary; }
TNoxSystem& DBSystem() { return Db().System; }
TNoxSwitch& DBSwitch() { return Db().Switch; }
TNoxVariable& DBVariable() { return Db().Variable; }
TNoxCommonEvent& DBCommonEvent() { return Db().CommonEvent; }
TNoxBattle& DBBattle() { return Db().Battle; }
TNoxJob& DBJob() { return Db().Job; }
TNoxAnimation2& DBAnimation2() { return Db().Animation2; }

} // namespace zev
