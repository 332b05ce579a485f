#include "ZEV_RT/DataBaseObj.h"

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
constexpr int kFirstSection = 11;
constexpr int kLastSection = 32;
// Folders a database of the earlier edition lacks, created in this order on conversion.
const char* const kNewEditionFolders[] = {"Battle2", "BattleCharSet", "BattleWeapon", "Frame", "System2"};

TNoxDataBase* gDataBase = nullptr;

// Size and modification stamp (nanoseconds) of a file, nothing when it cannot be read.
std::optional<std::pair<int64_t, int64_t>> SizeAndAge(const std::string& path) {
    const std::optional<TFileStamp> stamp = FileStamp(path);
    if (!stamp) return std::nullopt;
    return std::make_pair(stamp->Size, stamp->ModifiedNs);
}

} // namespace

TNoxDataBase::TNoxDataBase() { Reset(); }

std::array<TNoxDataBase::TSection, 18> TNoxDataBase::Sections() const {
    auto* self = const_cast<TNoxDataBase*>(this);
    return {{
        {11, &self->Player, nullptr},     {12, &self->Skill, nullptr},       {13, &self->Item, nullptr},
        {14, &self->Monster, nullptr},    {15, &self->MonGroup, nullptr},    {16, &self->Ground, nullptr},
        {17, &self->Attrib, nullptr},     {18, &self->Status, nullptr},      {19, &self->Animation, nullptr},
        {20, &self->ChipSet, nullptr},    {21, nullptr, &self->Vocabulary},  {22, nullptr, &self->System},
        {23, &self->Switch, nullptr},     {24, &self->Variable, nullptr},    {25, &self->CommonEvent, nullptr},
        {29, nullptr, &self->Battle},     {30, &self->Job, nullptr},         {32, &self->Animation2, nullptr},
    }};
}

void TNoxDataBase::ResetTable(TCatalog& table, int count) { table.Reset(count); }

void TNoxDataBase::Reset() {
    for (const TSection& s : Sections()) {
        if (s.List) ResetTable(*s.List, 1);
        else s.Record->Clear();
    }
    FileSize = 0;
    FileAge = 0;
}

void TNoxDataBase::LoadFromStream(TMemoryStream& stream) {
    std::string signature;
    ReadVarString(stream, signature);
    if (signature != kSignature) throw EReadError(kBadSignature);
    auto sections = Sections();
    while (stream.Position() < stream.Size()) {
        int32_t id = ReadVarInt(stream);
        int32_t length = ReadVarInt(stream);
        if (length < 0 || static_cast<size_t>(length) > stream.Remaining()) throw EReadError();
        size_t p = stream.Position();
        for (const TSection& s : sections) {
            if (s.Id != id) continue;
            if (s.List) s.List->LoadFromStream(stream);
            else s.Record->LoadFromStream(stream);
            break;
        }
        stream.Seek(p + static_cast<size_t>(length));
    }
}

void TNoxDataBase::SaveToStream(TMemoryStream& stream) const {
    WriteVarString(stream, kSignature);
    auto sections = Sections();
    size_t next = 0;
    for (int id = kFirstSection; id <= kLastSection; ++id) {
        WriteVarInt(stream, id);
        const TSection* s = next < sections.size() && sections[next].Id == id ? &sections[next++] : nullptr;
        WriteLengthPrefixed(stream, [&] {
            if (!s) return;
            if (s->List) s->List->SaveToStream(stream);
            else s->Record->SaveToStream(stream);
        });
    }
}

bool TNoxDataBase::LoadFromFile(const std::string& fileName) {
    try {
        TBytes bytes = ReadWholeFile(fileName);
        auto stamp = SizeAndAge(fileName);
        if (!stamp || stamp->first != FileSize || stamp->second != FileAge) {
            Reset();
            if (stamp) {
                FileSize = stamp->first;
                FileAge = stamp->second;
            }
        }
        TMemoryStream stream(std::move(bytes));
        LoadFromStream(stream);
        if (FDamagedFile == fileName) FDamagedFile.clear();
        return true;
    } catch (...) {
        if (!IsEditorMode()) throw;
        if (FileExists(fileName)) FDamagedFile = fileName;
        return false;
    }
}

void TNoxDataBase::SaveToFile(const std::string& fileName) {
    if (!FDamagedFile.empty() && FDamagedFile == fileName && FileExists(fileName)) {
        // Keep the file that did not load before it is replaced.
        std::error_code ec;
        fs::copy_file(fileName, fileName + ".damaged", fs::copy_options::overwrite_existing, ec);
        if (ec) throw EWriteError("Cannot keep \"" + fileName + "\" aside: " + ec.message());
        FDamagedFile.clear();
    }
    TMemoryStream stream;
    SaveToStream(stream);
    WriteFileAtomic(fileName, stream.Bytes());
    if (auto stamp = SizeAndAge(fileName)) {
        FileSize = stamp->first;
        FileAge = stamp->second;
    }
}

std::string TNoxDataBase::ProjectDataBaseFile(const std::string& projectFolder) {
    std::string found = FindExistingCaseInsensitive(projectFolder, "ZEV_RT.ndb", TEntryKind::File);
    return found.empty() ? projectFolder + "ZEV_RT.ndb" : found;
}

bool TNoxDataBase::LoadFromProject() {
    std::optional<TBusyCursor> busy;
    if (IsEditorMode()) busy.emplace();
    return LoadFromFile(ProjectDataBaseFile(ProjectFolder()));
}

bool TNoxDataBase::SaveToProject() {
    bool result = true;
    if (System.Edition < kOwnEdition) {
        result = false;
        if (ShowMessageBox(kConvertEditionQuestion, MB_YESNO | MB_ICONWARNING) == IDYES) {
            result = true;
            for (const char* name : kNewEditionFolders) {
                std::string folder = ProjectFolder() + name;
                if (!FindExistingCaseInsensitive(ProjectFolder(), name, TEntryKind::Folder).empty()) continue;
                if (!result) continue; // once a folder failed, later ones are not attempted
                std::error_code ec;
                result = fs::create_directory(folder, ec) && !ec;
            }
            // The runtime of the new edition replaces the project's; a failed copy means the
            // project cannot run the converted database, so nothing is saved.
            std::error_code ec;
            fs::copy_file(GetExeDir() + "ZEV_RT.exe.dat", ProjectFolder() + "ZEV_RT.exe",
                          fs::copy_options::overwrite_existing, ec);
            if (ec) result = false;
        }
    }
    if (!result) {
        ShowErrorBox(kDataBaseCreateFailed);
        return false;
    }
    System.Edition = kOwnEdition;
    std::optional<TBusyCursor> busy;
    if (IsEditorMode()) busy.emplace();
    SaveToFile(ProjectDataBaseFile(ProjectFolder()));
    return true;
}

// ---------------------------------------------------------------- the global database

TNoxDataBase* GlobalDataBase() { return gDataBase; }

TNoxDataBase* SetGlobalDataBase(TNoxDataBase* db) {
    TNoxDataBase* old = gDataBase;
    gDataBase = db;
    // Maps bind their chip-set picture through the installed database's table.
    SetMapChipSetTable(db ? &db->ChipSet : nullptr);
    if (db)
        InstallDataBaseLinks(TDataBaseLinks{
            [] { return gDataBase ? gDataBase->Status.Count() : INT32_MAX; },
            [] { return gDataBase ? gDataBase->Attrib.Count() : INT32_MAX; },
            [] { return gDataBase && gDataBase->System.EquipByClass == 1; },
        });
    else
        InstallDataBaseLinks(TDataBaseLinks{});
    return old;
}

TScopedGlobalDataBase::TScopedGlobalDataBase() : FOld(SetGlobalDataBase(&FDataBase)) {}
TScopedGlobalDataBase::~TScopedGlobalDataBase() { SetGlobalDataBase(FOld); }

namespace {
TNoxDataBase& Db() {
    ZEV_ASSERT(gDataBase != nullptr);
    return *gDataBase;
}
} // namespace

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
