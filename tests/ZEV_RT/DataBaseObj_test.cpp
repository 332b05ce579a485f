/*
 * Checks how a database is written, read back and saved into a project. The stream is a signature
 * followed by sections of id, length and body, and the helpers take such streams apart and rebuild
 * them so the tests can drop, reorder or damage sections. Loading depends on state kept between
 * calls: the size and age of the last file decide on a reset, a failed load is remembered until
 * the next save, and the editor mode turns read errors into a false result. The project tests add
 * fake program and project folders and scripted message boxes to follow the conversion to the
 * current edition.
 */
#include "ZEV_RT/DataBaseObj.h"

#include "FailingAllocation.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <new>

using namespace zev;
using namespace zevtest;
namespace fs = std::filesystem;

namespace {

struct TSectionView {
    int Id;
    TBytes Body;
};

// Splits a database stream into its sections (after checking the signature).
std::vector<TSectionView> SplitSections(const TBytes& bytes) {
    TMemoryStream s(bytes);
    EXPECT_EQ(ReadVarString(s), "NoxDataBase");
    std::vector<TSectionView> out;
    while (s.Position() < s.Size()) {
        int id = ReadVarInt(s);
        size_t n = ReadVarCount(s);
        // The body is copied as raw bytes by its stated length, so sections can be left out or
        // reordered without knowing what they contain.
        TBytes body(n);
        s.ReadBuffer(body.data(), n);
        out.push_back({id, body});
    }
    return out;
}

// Not free of side effects despite the const parameter: each save raises System.SaveCount, so two
// calls in a row give different bytes.
TBytes Saved(const TNoxDataBase& db) {
    TMemoryStream s;
    db.SaveToStream(s);
    return s.Bytes();
}

TBytes Section(int id, const TBytes& body) {
    TMemoryStream s;
    WriteVarInt(s, id);
    WriteVarInt(s, static_cast<int32_t>(body.size()));
    s.WriteBytes(body);
    return s.Bytes();
}

// The length 0B, which is 11, followed by the characters of NoxDataBase.
TBytes Signature() { return FromHex("0B 4E 6F 78 44 61 74 61 42 61 73 65"); }

TBytes Concat(std::initializer_list<TBytes> parts) {
    TBytes out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

TEST(DataBase, ResetDatabaseHasTwentyTwoSectionsInOrder) {
    TNoxDataBase db;
    TBytes bytes = Saved(db);
    EXPECT_EQ(ToHex(TBytes(bytes.begin(), bytes.begin() + 12)), ToHex(Signature()));
    std::vector<TSectionView> sections = SplitSections(bytes);
    ASSERT_EQ(sections.size(), 22u);
    // The ids run from 11 to 32 without a gap, which is why the tests find a section at index id -
    // 11.
    for (size_t i = 0; i < sections.size(); ++i) EXPECT_EQ(sections[i].Id, static_cast<int>(11 + i));
    for (int empty : {26, 27, 28, 31}) EXPECT_TRUE(sections[empty - 11].Body.empty()) << empty;
    // Switches and variables: one entry, id 1, unnamed.
    EXPECT_EQ(ToHex(sections[23 - 11].Body), "01 01 00");
    EXPECT_EQ(ToHex(sections[24 - 11].Body), "01 01 00");
    // Every list section holds exactly one entry with id 1 in its initial state.
    for (int id : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25, 30, 32}) {
        SCOPED_TRACE(id);
        ASSERT_GE(sections[id - 11].Body.size(), 3u);
        EXPECT_EQ(sections[id - 11].Body[0], 1);
        EXPECT_EQ(sections[id - 11].Body[1], 1);
        EXPECT_EQ(sections[id - 11].Body.back(), 0);
    }
}

TEST(DataBase, LoadsBackEqualAndResavesIdenticallyButForTheSaveCounter) {
    TNoxDataBase db;
    db.Switch.Reset(3);
    db.Switch[1].Name = "Door";
    db.Item.Reset(2);
    db.Item[1].Name = "Potion";
    TBytes first = Saved(db);
    // Read after the save, because saving raises the counter before it is written; this is the
    // value inside the bytes.
    int count = db.System.SaveCount;

    TNoxDataBase other;
    TMemoryStream in(first);
    other.LoadFromStream(in);
    EXPECT_EQ(other.Switch.Count(), 3);
    EXPECT_EQ(other.Switch[1].Name, "Door");
    EXPECT_EQ(other.Item[1].Name, "Potion");
    EXPECT_EQ(other.System.SaveCount, count);
    TBytes second = Saved(other);
    EXPECT_EQ(other.System.SaveCount, count + 1);
    // Equal to the first save once the counter is put back.
    other.System.SaveCount = count - 1;
    // Starting from count - 1, this save raises the counter to count again, so the bytes must
    // agree with the first save in full.
    EXPECT_EQ(ToHex(Saved(other)), ToHex(first));
}

TEST(DataBase, SectionsInAnyOrderAndUnknownSectionsLoad) {
    TNoxDataBase source;
    source.Switch.Reset(2);
    source.Switch[1].Name = "B";
    source.Variable.Reset(4);
    TBytes sw, var;
    {
        TMemoryStream s;
        source.Switch.SaveToStream(s);
        sw = s.Bytes();
        TMemoryStream t;
        source.Variable.SaveToStream(t);
        var = t.Bytes();
    }
    // Variables come before switches, with an unknown section 40 between them. Its length lets the
    // reader step over the body; a wrong step would spoil the switches that follow.
    TBytes file = Concat({Signature(), Section(24, var), Section(40, FromHex("01 02 03")), Section(23, sw)});
    TNoxDataBase db;
    TMemoryStream in(file);
    db.LoadFromStream(in);
    EXPECT_EQ(db.Switch.Count(), 2);
    EXPECT_EQ(db.Switch[1].Name, "B");
    EXPECT_EQ(db.Variable.Count(), 4);
    EXPECT_EQ(db.Item.Count(), 1); // absent sections keep what they had
}

TEST(DataBase, DamagedFilesRaiseOutsideTheEditorModeAndAreSwallowedInside) {
    TTempFolder dir;
    TNoxDataBase good;
    good.Switch.Reset(5);
    TBytes bytes = Saved(good);
    struct Case {
        const char* Name;
        TBytes Data;
    };
    // The bad signature also has 11 characters, so it is the text that fails and not the length.
    // The third case announces a length far beyond the single byte that follows.
    const Case cases[] = {
        {"truncated last section", TBytes(bytes.begin(), bytes.end() - 3)},
        {"bad signature", Concat({FromHex("0B"), ToBytes("NoxMapUnit!")})},
        {"section longer than the file", Concat({Signature(), FromHex("17 87 FF FF FF 7F 00")})},
        {"empty file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::path file = dir / "ZEV_RT.ndb";
        WriteFile(file, c.Data);
        TNoxDataBase db;
        EXPECT_THROW(db.LoadFromFile(file.string()), EReadError);
        // Declared after the throwing check and ended with the loop pass, so every case is tried
        // first outside and then inside the editor mode.
        TScopedEditorMode editor;
        EXPECT_FALSE(db.LoadFromFile(file.string()));
    }
    WriteFile(dir / "ZEV_RT.ndb", Concat({FromHex("0B"), ToBytes("NoxMapUnit!")}));
    TNoxDataBase db;
    try {
        db.LoadFromFile((dir / "ZEV_RT.ndb").string());
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "指定了无效的署名。");
    }
    // A missing file is a failure to open, not a damaged file, and has its own exception type.
    EXPECT_THROW(db.LoadFromFile((dir / "missing.ndb").string()), EFOpenError);
}

TEST(DataBase, TheEditorModeSwallowsReadErrorsOnly) {
    TTempFolder dir;
    fs::path file = dir / "ZEV_RT.ndb";
    TNoxDataBase source;
    // The long name forces one allocation of about this size during loading, which gives the
    // failing allocation below a clear target.
    source.Switch[0].Name.assign(100000, 'S');
    source.SaveToFile(file.string());
    TScopedEditorMode editor;
    TNoxDataBase db;
    {
        // Running out of memory while reading is no damaged file: it passes on.
        TFailNextAllocation fail(100000);
        EXPECT_THROW(db.LoadFromFile(file.string()), std::bad_alloc);
        EXPECT_TRUE(fail.Fired());
    }
    // The same object loads the file after the failure, so the interrupted attempt does not block
    // a later one.
    EXPECT_TRUE(db.LoadFromFile(file.string()));
    EXPECT_EQ(db.Switch[0].Name.size(), 100000u);
}

// Both objects know the size of their file, one from saving it and one from loading it. That size
// is the basis for the reservation: the new bytes are at least as long, and the buffer may have at
// most an eighth more room.
TEST(DataBase, ASaveWritesIntoABufferReservedForTheLastLoadOrSave) {
    TTempFolder dir;
    fs::path file = dir / "ZEV_RT.ndb";
    TNoxDataBase db;
    db.Switch.Reset(3000);
    for (int i = 0; i < 3000; ++i) db.Switch[i].Name = "switch " + std::to_string(i);
    db.SaveToFile(file.string());
    const size_t last = static_cast<size_t>(db.FileSize);
    ASSERT_GT(last, 40000u);
    TNoxDataBase loaded;
    ASSERT_TRUE(loaded.LoadFromFile(file.string()));
    for (TNoxDataBase* d : {&db, &loaded}) {
        const TBytes bytes = d->SaveToBytes();
        EXPECT_GE(bytes.size(), last);
        // Written in place: the buffer never grew beyond the room reserved up front.
        EXPECT_LE(bytes.capacity(), last + last / 8);
    }
}

// The section announces 5 bytes and has 1. The editor mode lets the load return false instead of
// raising, so the same object can go on to save; the unreadable bytes must then survive beside the
// new file.
TEST(DataBase, AFileThatDidNotLoadIsKeptAsideBeforeTheNextSave) {
    TTempFolder dir;
    fs::path file = dir / "ZEV_RT.ndb";
    TBytes damaged = Concat({Signature(), FromHex("17 05 01")});
    WriteFile(file, damaged);
    TScopedEditorMode editor;
    TNoxDataBase db;
    EXPECT_FALSE(db.LoadFromFile(file.string()));
    db.SaveToFile(file.string());
    EXPECT_EQ(ReadFile(dir / "ZEV_RT.ndb.damaged"), damaged);
    EXPECT_TRUE(db.LoadFromFile(file.string()));
}

TEST(DataBase, SizeAndAgeDecideWhetherAbsentSectionsKeepMemory) {
    TTempFolder dir;
    fs::path file = dir / "old.ndb";
    // A database of the earlier edition: no sections 29, 30 and 32.
    TNoxDataBase source;
    source.Job.Reset(3);
    TBytes full = Saved(source);
    TBytes old = Signature();
    for (const TSectionView& s : SplitSections(full))
        if (s.Id != 29 && s.Id != 30 && s.Id != 32) {
            TBytes sec = Section(s.Id, s.Body);
            old.insert(old.end(), sec.begin(), sec.end());
        }
    WriteFile(file, old);

    TNoxDataBase db;
    db.LoadFromFile(file.string());
    // Changes made only in memory. The file has nothing to overwrite them with, so they vanish
    // only if the load resets the tables first.
    db.Job.Reset(7);
    db.Battle.AutoPlacement = 1;
    db.LoadFromFile(file.string()); // same size and age: no reset
    EXPECT_EQ(db.Job.Count(), 7);
    EXPECT_EQ(db.Battle.AutoPlacement, 1);

    // The size stays the same and only the age differs, so this isolates the age check. Five
    // seconds are enough for file systems with coarse times.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
    db.LoadFromFile(file.string()); // touched: reset first
    EXPECT_EQ(db.Job.Count(), 1);
    EXPECT_EQ(db.Battle.AutoPlacement, 0);
}

TEST(DataBase, SaveToFileIsAtomicAndRecordsSizeAndAge) {
    TTempFolder dir;
    fs::path file = dir / "ZEV_RT.ndb";
    TNoxDataBase db;
    db.SaveToFile(file.string());
    EXPECT_EQ(db.FileSize, static_cast<int64_t>(fs::file_size(file)));
    EXPECT_NE(db.FileAge, 0);
    TBytes before = ReadFile(file);
    // The disk is full: the write fails, the old file stays.
    zevtest::TScopedFileSizeLimit full(0);
    // Changes the content, so that a partly written new file could not pass for the old one.
    db.Switch.Reset(9);
    EXPECT_THROW(db.SaveToFile(file.string()), EWriteError);
    EXPECT_EQ(ReadFile(file), before);
}

namespace {

// A project folder with the editor's runtime template beside a fake program folder.
class DataBaseProject : public ::testing::Test {
protected:
    TTempFolder Editor;
    TTempFolder Project;
    TMessageBoxResponder Boxes;
    TNoxDataBase Db;

    // The program and project folders are global settings and have to be in place before a test
    // saves.
    void SetUp() override {
        SetProgramFolder(Editor.Dir());
        WriteText(Editor / "ZEV_RT.exe.dat", "new runtime");
        WriteText(Project / "ZEV_RT.exe", "old runtime");
        SetProjectFolder(Project.Dir());
    }
    // Clears the global folders again, because the temporary ones disappear with the fixture and
    // later tests must not inherit their paths.
    void TearDown() override {
        SetProgramFolder("");
        SetProjectFolder("");
    }
    bool Exists(const char* name) { return fs::exists(Project / name); }
};

} // namespace

TEST_F(DataBaseProject, CurrentEditionSavesWithoutAQuestion) {
    Db.System.Edition = kOwnEdition;
    EXPECT_TRUE(Db.SaveToProject());
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_TRUE(Exists("ZEV_RT.ndb"));
}

// A new database has an older edition, so saving it asks first. The answer is queued before the
// call; after a no, the failure message follows, and neither folders, runtime nor database file
// may have been touched.
TEST_F(DataBaseProject, RefusedConversionWritesNothing) {
    ASSERT_LT(Db.System.Edition, kOwnEdition);
    Boxes.Answer(IDNO);
    EXPECT_EQ(Db.SaveToProjectOutcome(), TNoxDataBase::TSaveOutcome::Refused);
    ASSERT_EQ(Boxes.Shown().size(), 2u);
    EXPECT_EQ(Boxes.Shown()[0].Text, kConvertEditionQuestion);
    EXPECT_EQ(Boxes.Shown()[0].Flags, MB_YESNO | MB_ICONWARNING);
    EXPECT_EQ(Boxes.Shown()[1].Text, "资料建立失败。");
    EXPECT_EQ(Boxes.Shown()[1].Flags, static_cast<unsigned>(MB_ICONERROR));
    EXPECT_FALSE(Exists("ZEV_RT.ndb"));
    EXPECT_FALSE(Exists("Battle2"));
    EXPECT_EQ(ReadText(Project / "ZEV_RT.exe"), "old runtime");
}

TEST_F(DataBaseProject, ConversionCreatesFoldersReplacesTheRuntimeAndRaisesTheEdition) {
    fs::create_directory(Project / "frame"); // found whatever its case
    Boxes.Answer(IDYES);
    EXPECT_TRUE(Db.SaveToProject());
    for (const char* f : {"Battle2", "BattleCharSet", "BattleWeapon", "System2"}) EXPECT_TRUE(Exists(f)) << f;
    EXPECT_FALSE(Exists("Frame") && !Exists("frame"));
    EXPECT_EQ(ReadText(Project / "ZEV_RT.exe"), "new runtime");
    // Reads the file back instead of looking at Db, to show that the edition was raised before the
    // database was written.
    TNoxDataBase reread;
    reread.LoadFromFile((Project / "ZEV_RT.ndb").string());
    EXPECT_EQ(reread.System.Edition, kOwnEdition);
}

// The conversion works step by step and stops at the first failure without undoing what is done.
// The runtime and the folders before Frame are already new, while System2 and the database file,
// which come later, are missing.
TEST_F(DataBaseProject, AFolderThatCannotBeMadeStopsTheConversion) {
    // A dangling link named Frame: it does not exist as a folder and cannot be created.
    fs::create_symlink(Project / "nowhere" / "x", Project / "Frame");
    Boxes.Answer(IDYES);
    EXPECT_EQ(Db.SaveToProjectOutcome(), TNoxDataBase::TSaveOutcome::Failed);
    for (const char* f : {"Battle2", "BattleCharSet", "BattleWeapon"}) EXPECT_TRUE(Exists(f)) << f;
    EXPECT_FALSE(Exists("System2"));
    EXPECT_EQ(ReadText(Project / "ZEV_RT.exe"), "new runtime");
    EXPECT_EQ(Boxes.Texts().back(), "资料建立失败。");
    EXPECT_FALSE(Exists("ZEV_RT.ndb"));
}

TEST_F(DataBaseProject, AFailedRuntimeCopyStopsTheConversion) {
    fs::remove(Editor / "ZEV_RT.exe.dat");
    Boxes.Answer(IDYES);
    EXPECT_EQ(Db.SaveToProjectOutcome(), TNoxDataBase::TSaveOutcome::Failed);
    EXPECT_EQ(Boxes.Texts().back(), "资料建立失败。");
    EXPECT_FALSE(Exists("ZEV_RT.ndb"));
    // The edition must stay old when the conversion fails; a raised one would let the next save
    // pass without asking, as in the test for the current edition.
    EXPECT_LT(Db.System.Edition, kOwnEdition);
}

// The accessors must return the tables of the installed database themselves. Comparing addresses
// rules out a copy, and the limit of 3 follows from resizing the status table through its
// accessor.
TEST(DataBaseGlobal, TablesAreReachedThroughTheInstalledDatabase) {
    TScopedGlobalDataBase global;
    EXPECT_EQ(&DBSwitch(), &global.DataBase().Switch);
    EXPECT_EQ(&DBAnimation2(), &global.DataBase().Animation2);
    EXPECT_EQ(GlobalDataBase(), &global.DataBase());
    DBStatus().Reset(3);
    EXPECT_EQ(StatusTableLimit(), 3);
}
