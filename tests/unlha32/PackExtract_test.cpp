// The two commands end to end through RunUnlha: packing from a list file and
// extracting into a target folder, including refused archives.
#include "UnlhaTestSupport.h"

#include "unlha32/ArchiveReader.h"
#include "unlha32/CodePage.h"
#include "unlha32/Crc16.h"
#include "unlha32/Packer.h"
#include "unlha32/Unlha.h"
#include "unlha32/UnlhaResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace zev::unlha;
using namespace zevtest;

namespace {

// Runs one command line and returns its result code. The text goes to a fresh string first, so a
// message reused by the caller holds the last run alone; a null pointer drops it.
int Unlha(const std::string& cmd, std::string* message = nullptr) {
    std::string m;
    const int rc = RunUnlha(cmd, m);
    if (message) *message = m;
    return rc;
}

// EXPECT rather than ASSERT, because ASSERT needs a function returning void. A failed conversion
// marks the test as failed, but the run goes on with whatever is in out.
std::string Cp936(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(Utf8ToCp936(utf8, out));
    return out;
}

// The list file as the packer writes it: code page 936, CRLF.
void WriteList(const fs::path& path, const std::vector<std::string>& lines) {
    // Each line is converted by itself and then ended, so an empty string gives a blank line in
    // the list.
    std::string text;
    for (const std::string& l : lines) text += Cp936(l) + "\r\n";
    WriteText(path, text);
}

// lstat looks at a link itself and not at its target. The result has whole seconds; if the call
// fails, the zeroed struct gives 0 beside the recorded failure.
time_t MTimeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mtime;
}

// Sets access and modification time alike, with no fraction of a second, so MTimeOf can be
// compared exactly.
void SetMTime(const fs::path& p, time_t t) {
    const timespec times[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}

// Every file and folder below root, as relative paths.
std::vector<std::string> TreeOf(const fs::path& root) {
    std::vector<std::string> out;
    // Folders get a trailing slash. is_directory follows links, hence the extra test: a link to a
    // folder is listed without the slash, and the iterator does not descend into it. A root that
    // does not exist makes the iterator throw.
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
        out.push_back(it->path().lexically_relative(root).string() +
                      (it->is_directory() && !it->is_symlink() ? "/" : ""));
    // The order of directory entries is unspecified, so the list is sorted to compare equal on any
    // file system.
    std::sort(out.begin(), out.end());
    return out;
}

// Keeps the order in which the members stand in the archive, unlike TreeOf, because the tests also
// check that order. Folder entries end in a slash.
std::vector<std::string> MemberPaths(const fs::path& archive) {
    const Bytes bytes = ReadFile(archive);
    std::vector<std::string> out;
    for (const TArchiveMember& m : ReadMembers(bytes.data(), bytes.size())) {
        std::string p;
        for (const std::string& part : m.Components) p += (p.empty() ? "" : "/") + part;
        out.push_back(p + (m.Header.IsFolder() ? "/" : ""));
    }
    return out;
}

// A shared package and a project as the game-disk packer lists them.
struct TProjectFixture {
    // Must stay the first member: the paths below are initialised from it in order of declaration.
    TTempFolder Root;
    fs::path Package = Root / "QRB";
    fs::path Project = Root / "Quest";
    fs::path Work = Root / "work";

    TProjectFixture() {
        // Hero.png exists in both trees with different text, so the extracted content tells which
        // of the two was packed.
        WriteText(Package / "CharSet" / "Hero.png", "package hero");
        WriteText(Package / "CharSet" / "Slime.png", std::string(5000, 's'));
        WriteText(Package / "Music" / "Town.mid", "MThd package town");
        fs::create_directories(Package / "Battle2"); // empty folder: must survive
        WriteText(Project / "CharSet" / "Hero.png", "project hero");
        WriteText(Project / "ZEV_RT.exe", "#!/bin/sh\necho game\n");
        // An execute bit that has to come back after packing and extracting.
        fs::permissions(Project / "ZEV_RT.exe", fs::perms(0755));
        WriteFile(Project / "ZEV_RT.ndb", TextBytes(30000));
        WriteText(Project / "ZEV_RT.ini", "[ZEV_RT]\r\nFullPackageFlag=1\r\n");
        WriteFile(Project / "Map0001.nmu", RandomBytes(3000, 1));
        WriteText(Project / "MAP0002.NMU", "map two");
        WriteText(Project / "Map12.nmu", "does not match four question marks");
        fs::create_directories(Work);
        // A fixed time in the past, so that a restored time cannot be mistaken for the moment of
        // extraction.
        SetMTime(Project / "ZEV_RT.ndb", 1500000000);
    }

    // A quoted line sets the folder from which the following names are taken. Names that do not
    // exist there, such as Backdrop or ZEV_RT.nmt, are passed over without an error. Each call
    // writes the same list to the same path, so calling it again is harmless.
    fs::path ListFile() {
        const fs::path list = Work / "Response.lst";
        const std::vector<std::string> materials = {"Backdrop", "Battle", "CharSet", "Music", "Movie", "Battle2"};
        std::vector<std::string> lines = {"\"" + Package.string() + "/\""};
        lines.insert(lines.end(), materials.begin(), materials.end());
        lines.push_back("\"" + Project.string() + "/\"");
        lines.insert(lines.end(), materials.begin(), materials.end());
        for (const char* n : {"ZEV_RT.exe", "ZEV_RT.ndb", "ZEV_RT.ini", "ZEV_RT.nmt", "Map????.nmu"})
            lines.push_back(n);
        lines.push_back("\"" + Package.string() + "/\"");
        WriteList(list, lines);
        return list;
    }

    // Works once per fixture: a pack onto an existing archive is refused with UNLHA_BAD_COMMAND.
    fs::path Pack() {
        const fs::path archive = Work / "Quest.lzh";
        std::string message;
        EXPECT_EQ(Unlha("a -+ -r2 -d \"" + archive.string() + "\" @" + ListFile().string(), &message), 0) << message;
        return archive;
    }
};

} // namespace

TEST(UnlhaCommands, PacksAProjectAndExtractsIt) {
    TProjectFixture f;
    // Written before the snapshot, so that Response.lst is already part of sourcesBefore; Pack
    // then writes it again under the same name.
    f.ListFile();
    const auto sourcesBefore = TreeOf(f.Root.Path());
    const fs::path archive = f.Pack();
    EXPECT_FALSE(fs::exists(archive.string() + ".tmp"));

    // Member order: first appearance, folder entry before its contents, names sorted;
    // the project's Hero.png replaced the package's in its place.
    EXPECT_EQ(
        MemberPaths(archive),
        (std::vector<std::string>{"CharSet/", "CharSet/Hero.png", "CharSet/Slime.png", "Music/", "Music/Town.mid",
                                  "Battle2/", "ZEV_RT.exe", "ZEV_RT.ndb", "ZEV_RT.ini", "Map0001.nmu", "MAP0002.NMU"}));
    // -d stores folders; it never deletes a source.
    auto sourcesAfter = TreeOf(f.Root.Path());
    // The archive is the one new file the pack may leave. The comparison covers names, not
    // contents.
    sourcesAfter.erase(std::remove(sourcesAfter.begin(), sourcesAfter.end(), "work/Quest.lzh"), sourcesAfter.end());
    EXPECT_EQ(sourcesAfter, sourcesBefore);

    const fs::path target = f.Root / "games" / "deep" / "Quest"; // parents are created
    std::string message;
    ASSERT_EQ(Unlha("x -+ \"" + archive.string() + "\" \"" + target.string() + "/\"", &message), 0) << message;
    // TreeOf sorts by byte value, where capitals come before small letters: MAP0002.NMU stands
    // before Map0001.nmu.
    EXPECT_EQ(TreeOf(target), (std::vector<std::string>{"Battle2/", "CharSet/", "CharSet/Hero.png", "CharSet/Slime.png",
                                                        "MAP0002.NMU", "Map0001.nmu", "Music/", "Music/Town.mid",
                                                        "ZEV_RT.exe", "ZEV_RT.ini", "ZEV_RT.ndb"}));
    // The project is listed after the package, and the later file wins.
    EXPECT_EQ(ReadText(target / "CharSet" / "Hero.png"), "project hero");
    EXPECT_EQ(ReadFile(target / "ZEV_RT.ndb"), ReadFile(f.Project / "ZEV_RT.ndb"));
    EXPECT_EQ(ReadFile(target / "Map0001.nmu"), ReadFile(f.Project / "Map0001.nmu"));
    EXPECT_EQ(ModeOf(target / "ZEV_RT.exe"), 0755u);
    EXPECT_EQ(MTimeOf(target / "ZEV_RT.ndb"), 1500000000);

    // A second extraction over the first replaces the files.
    WriteText(target / "ZEV_RT.ini", "changed by the player");
    ASSERT_EQ(Unlha("x -+ \"" + archive.string() + "\" \"" + target.string() + "/\"", &message), 0) << message;
    EXPECT_EQ(ReadText(target / "ZEV_RT.ini"), "[ZEV_RT]\r\nFullPackageFlag=1\r\n");
}

TEST(UnlhaCommands, StoresCodePage936NamesAndRefusesOthers) {
    TTempFolder t;
    WriteText(t / "src" / "素材" / "勇者.png", "hero");
    // The folder is given without a trailing slash here, which is accepted as well.
    WriteList(t / "list.lst", {"\"" + (t / "src").string() + "\"", "素材"});
    const fs::path archive = t / "a.lzh";
    std::string message;
    ASSERT_EQ(Unlha("a -+ -r2 -d \"" + archive.string() + "\" @" + (t / "list.lst").string(), &message), 0) << message;
    const Bytes raw = ReadFile(archive);
    const std::string bytes(raw.begin(), raw.end());
    // Names stand uncompressed in the member headers, so the raw bytes of the archive can be
    // searched for them.
    EXPECT_NE(bytes.find(Cp936("勇者.png")), std::string::npos);
    // The folder is stored apart from the file name and ends in 0xFF, so the two are looked for
    // one by one.
    EXPECT_NE(bytes.find(Cp936("素材") + "\xFF"), std::string::npos);
    ASSERT_EQ(Unlha("x -+ \"" + archive.string() + "\" \"" + (t / "out").string() + "/\"", &message), 0) << message;
    EXPECT_EQ(ReadText(t / "out" / "素材" / "勇者.png"), "hero");

    // The emoji has no place in code page 936. The list names the file through *.png, which does
    // convert, so the failure comes from the file name found on disk and not from reading the
    // list.
    WriteText(t / "src2" / "smile\xF0\x9F\x98\x80.png", "x");
    WriteList(t / "list2.lst", {"\"" + (t / "src2").string() + "\"", "*.png"});
    EXPECT_EQ(Unlha("a -+ -r2 -d \"" + (t / "b.lzh").string() + "\" @" + (t / "list2.lst").string(), &message),
              UNLHA_NAME_NOT_CP936);
    EXPECT_FALSE(fs::exists(t / "b.lzh"));
    EXPECT_FALSE(fs::exists(t / "b.lzh.tmp"));
}

TEST(UnlhaCommands, FailuresHaveTheirOwnCodes) {
    TProjectFixture f;
    const fs::path archive = f.Pack();
    const std::string list = f.ListFile().string();
    const std::string out = (f.Root / "out").string() + "/";
    Bytes damaged = ReadFile(archive);
    damaged[damaged.size() / 2] ^= 0x5A;
    WriteFile(f.Work / "damaged.lzh", damaged);
    WriteFile(f.Work / "truncated.lzh", Bytes(damaged.begin(), damaged.begin() + damaged.size() * 2 / 3));
    // A member whose header is intact but whose method this reader does not support.
    WriteFile(f.Work / "lh1.lzh", [] {
        Bytes b = StoredMember("", "old.txt", "abc");
        const std::string m = "-lh1-";
        // The method is five characters from offset 2, so the new one overwrites it without moving
        // anything.
        std::copy(m.begin(), m.end(), b.begin() + 2);
        // Keep the header CRC right: recompute it over the patched header.
        b[27] = b[28] = 0;
        // b[0] is the low byte of the header size and gives the full length as long as the header
        // is shorter than 256 bytes, as it is with this short name. With a stale CRC the header
        // would count as damaged instead of unsupported.
        const uint16_t crc = zev::unlha::Crc16(b.data(), b[0]);
        b[27] = static_cast<uint8_t>(crc), b[28] = static_cast<uint8_t>(crc >> 8);
        return ArchiveOf({b});
    }());
    struct TCase {
        std::string Command;
        int Code;
    };
    // The bad commands are, in order: nothing at all, an unknown command, an unknown switch, a
    // pack switch given to x, no target, a quote left open, no list, and an archive that exists
    // already.
    const std::vector<TCase> cases = {
        {"", UNLHA_BAD_COMMAND},
        {"l \"" + archive.string() + "\"", UNLHA_BAD_COMMAND},
        {"a -+ -r2 -z \"" + (f.Work / "n.lzh").string() + "\" @" + list, UNLHA_BAD_COMMAND},
        {"x -+ -d \"" + archive.string() + "\" \"" + out + "\"", UNLHA_BAD_COMMAND},
        {"x -+ \"" + archive.string() + "\"", UNLHA_BAD_COMMAND},
        {"x -+ \"" + archive.string() + "\" \"" + out, UNLHA_BAD_COMMAND},
        {"a -+ -r2 -d \"" + (f.Work / "n.lzh").string() + "\"", UNLHA_BAD_COMMAND},
        {"a -+ -r2 -d \"" + archive.string() + "\" @" + list, UNLHA_BAD_COMMAND}, // exists already
        {"a -+ -r2 -d \"" + (f.Work / "n.lzh").string() + "\" @" + (f.Work / "missing.lst").string(),
         UNLHA_LIST_UNREADABLE},
        {"x -+ \"" + (f.Work / "missing.lzh").string() + "\" \"" + out + "\"", UNLHA_SOURCE_UNREADABLE},
        {"x -+ \"" + (f.Work / "damaged.lzh").string() + "\" \"" + out + "\"", UNLHA_DAMAGED},
        {"x -+ \"" + (f.Work / "truncated.lzh").string() + "\" \"" + out + "\"", UNLHA_DAMAGED},
        {"x -+ \"" + (f.Work / "lh1.lzh").string() + "\" \"" + out + "\"", UNLHA_UNSUPPORTED},
    };
    // One case packs onto this archive; being refused, it must leave the bytes as they were.
    const Bytes archiveBefore = ReadFile(archive);
    for (const TCase& c : cases) {
        std::string message;
        EXPECT_EQ(Unlha(c.Command, &message), c.Code) << c.Command;
        // A failure must explain itself, not just return a code.
        EXPECT_FALSE(message.empty()) << c.Command;
    }
    EXPECT_EQ(ReadFile(archive), archiveBefore);
    EXPECT_FALSE(fs::exists(f.Work / "n.lzh"));
    // Nothing half-written is left behind by a failed extraction.
    ASSERT_TRUE(fs::exists(out));
    // Members finished before the damaged one may remain in the folder, so the check looks for the
    // temporary name and does not ask for an empty tree.
    for (const std::string& p : TreeOf(out)) EXPECT_EQ(p.find(".unlha-"), std::string::npos) << p;
}

TEST(UnlhaCommands, HostileArchivesAreRefusedBeforeAnythingIsWritten) {
    TTempFolder t;
    const fs::path outside = t / "outside";
    fs::create_directories(outside);
    // Stands first in each archive. If paths were checked one by one during extraction, first.txt
    // would already be on disk when the bad member came up.
    const Bytes good = StoredMember("", "first.txt", "harmless");
    struct TCase {
        const char* What;
        Bytes Evil;
        int Code;
    };
    // The 0xFF bytes turn into slashes: "a", "..", ".." and x.txt make a/../../x.txt, one level
    // above the target. The NUL case passes its length, 6 + 1 + 7 = 14, because a plain literal
    // would end at the NUL. The link cases rely on the "link" entry made in the loop below.
    const std::vector<TCase> cases = {
        {"absolute folder", StoredMember("\xFFtmp\xFF", "x.txt", "evil"), UNLHA_UNSAFE_PATH},
        {"absolute name", StoredMember("", "/tmp/x.txt", "evil"), UNLHA_UNSAFE_PATH},
        {"dot-dot folder", StoredMember("a\xFF..\xFF..\xFF", "x.txt", "evil"), UNLHA_UNSAFE_PATH},
        {"dot-dot name", StoredMember("", "../x.txt", "evil"), UNLHA_UNSAFE_PATH},
        {"backslash dot-dot", StoredMember("", "a\\..\\..\\x.txt", "evil"), UNLHA_UNSAFE_PATH},
        {"drive letter", StoredMember("", "C:x.txt", "evil"), UNLHA_UNSAFE_PATH},
        {"NUL byte", StoredMember("", std::string("ok.txt\0../../x", 14), "evil"), UNLHA_UNSAFE_PATH},
        {"through a link", StoredMember("link\xFF", "x.txt", "evil"), UNLHA_UNSAFE_PATH},
        {"folder entry through a link",
         [] {
             Bytes b = StoredMember("link\xFFsub\xFF", "", "");
             // Turns the stored member into a folder entry by replacing its method. The header CRC
             // is then redone, so that the refusal is about the path and not about damage.
             std::copy_n("-lhd-", 5, b.begin() + 2);
             b[27] = b[28] = 0;
             const uint16_t crc = zev::unlha::Crc16(b.data(), b[0]);
             b[27] = static_cast<uint8_t>(crc), b[28] = static_cast<uint8_t>(crc >> 8);
             return b;
         }(),
         UNLHA_UNSAFE_PATH},
    };
    for (const TCase& c : cases) {
        const fs::path target = t / "target";
        // Each case starts from a fresh target. remove_all deletes the link itself and leaves the
        // folder behind it alone.
        fs::remove_all(target);
        fs::create_directories(target);
        fs::create_directory_symlink(outside, target / "link");
        const fs::path archive = t / "evil.lzh";
        WriteFile(archive, ArchiveOf({good, c.Evil}));
        std::string message;
        EXPECT_EQ(Unlha("x -+ \"" + archive.string() + "\" \"" + target.string() + "/\"", &message), c.Code) << c.What;
        // The link is listed without a slash because TreeOf does not treat it as a folder.
        EXPECT_EQ(TreeOf(target), std::vector<std::string>{"link"}) << c.What; // not even the harmless member
        // Catches a write that went through the link, which the tree of the target would not show.
        EXPECT_TRUE(TreeOf(outside).empty()) << c.What;
        // A file of that name may already exist on the machine, so it counts only if it holds the
        // text of the test member.
        EXPECT_FALSE(fs::exists("/tmp/x.txt") && ReadText("/tmp/x.txt") == "evil") << c.What;
    }
}

TEST(UnlhaCommands, ModesLoseSetuidAndCrcErrorsLeaveNoFile) {
    TTempFolder t;
    WriteFile(t / "modes.lzh",
              ArchiveOf({StoredMember("", "tool", "#!", 0104755), StoredMember("", "ro.txt", "r", 0100444)}));
    std::string message;
    ASSERT_EQ(Unlha("x -+ \"" + (t / "modes.lzh").string() + "\" \"" + (t / "out").string() + "/\"", &message), 0)
        << message;
    // 0104755 is a regular file with setuid and 0755; the permission bits are kept and the setuid
    // bit is dropped.
    EXPECT_EQ(ModeOf(t / "out" / "tool"), 0755u);
    EXPECT_EQ(ModeOf(t / "out" / "ro.txt"), 0444u);

    Bytes bad = StoredMember("", "bad.txt", "payload");
    // The content is the last thing in the member, so its header stays valid and the error shows
    // up only when the content is decoded.
    bad.back() ^= 1; // content no longer matches its CRC
    WriteFile(t / "crc.lzh", ArchiveOf({bad}));
    EXPECT_EQ(Unlha("x -+ \"" + (t / "crc.lzh").string() + "\" \"" + (t / "out2").string() + "/\"", &message),
              UNLHA_DAMAGED);
    // The target folder itself is created even so; TreeOf would throw if it were missing.
    EXPECT_TRUE(TreeOf(t / "out2").empty());
}

TEST(UnlhaCommands, WildcardsNamesAndQuotes) {
    TTempFolder t;
    const fs::path base = t / "a folder"; // blanks in every path
    WriteText(base / "Map0001.nmu", "1");
    WriteText(base / "map0002.NMU", "2");
    WriteText(base / "Map0003.nmu.bak", "x");
    WriteText(base / "Map003.nmu", "x");
    WriteText(base / "charset" / "c.png", "c");
    // CharSet finds the folder charset, which is archived as spelled on disk. The missing folder,
    // the blank line and the pattern without a match are skipped without an error.
    WriteList(t / "my list.lst", {"\"" + base.string() + "\"", "Map????.nmu", "CharSet", "NoSuchFolder", "", "*.none"});
    const fs::path archive = t / "an archive.lzh";
    std::string message;
    // An unquoted @ list name runs to the end of the line, blanks included.
    ASSERT_EQ(Unlha("a -+ -r2 -d \"" + archive.string() + "\" @" + (t / "my list.lst").string() + "  ", &message), 0)
        << message;
    EXPECT_EQ(MemberPaths(archive),
              (std::vector<std::string>{"Map0001.nmu", "map0002.NMU", "charset/", "charset/c.png"}));

    // Without -r2 a folder is taken without its contents; without -d it gets no entry.
    const fs::path flat = t / "flat.lzh";
    // The list name may also be quoted after the @.
    ASSERT_EQ(Unlha("a -+ -d \"" + flat.string() + "\" @\"" + (t / "my list.lst").string() + "\"", &message), 0)
        << message;
    EXPECT_EQ(MemberPaths(flat), (std::vector<std::string>{"Map0001.nmu", "map0002.NMU", "charset/"}));
    const fs::path noFolders = t / "nofolders.lzh";
    // The contents are still reached through -r2; what is missing without -d is the entry charset/
    // itself.
    ASSERT_EQ(Unlha("a -r2 \"" + noFolders.string() + "\" @" + (t / "my list.lst").string(), &message), 0) << message;
    EXPECT_EQ(MemberPaths(noFolders), (std::vector<std::string>{"Map0001.nmu", "map0002.NMU", "charset/c.png"}));
}

TEST(UnlhaCommands, MessageIsCutToTheBuffer) {
    // Larger than the sizes passed below, and filled with a letter, so the terminator that is
    // found must come from CopyMessage.
    char buf[8];
    std::fill(std::begin(buf), std::end(buf), 'z');
    // The size includes the terminator: 5 leaves room for four characters.
    CopyMessage("abcdefghij", buf, 5);
    EXPECT_STREQ(buf, "abcd");
    CopyMessage("ab\xE5\x8B\x87", buf, 5); // the three-byte character does not fit whole
    EXPECT_STREQ(buf, "ab");
    // Room for the terminator and nothing else.
    CopyMessage("abc", buf, 1);
    EXPECT_STREQ(buf, "");
    // With size 0 not even a terminator may be written, so the marker has to survive.
    buf[0] = 'q';
    CopyMessage("abc", buf, 0);
    EXPECT_EQ(buf[0], 'q');
    // A null buffer is ignored even when the size is not 0; returning without a crash is the whole
    // check.
    CopyMessage("abc", nullptr, 10);
}

TEST(UnlhaCommands, AFailingSourceStopsThePackAndLeavesNoArchive) {
    // Many members are compressed side by side: a source that vanished midway
    // must still fail the whole pack with its own code and remove the partial archive.
    TTempFolder t;
    // The items go straight to PackArchive, because a list file would simply pass over a name that
    // does not exist.
    std::vector<TPackItem> items;
    for (int i = 0; i < 40; ++i) {
        const fs::path p = t / ("f" + std::to_string(i) + ".txt");
        WriteFile(p, TextBytes(5000 + i));
        items.push_back({p.filename().string(), p.string(), false});
    }
    // An item in the middle, with good ones before and after it, so that work on others can be
    // under way when it fails.
    items[23].SourcePath = (t / "vanished.txt").string();
    try {
        PackArchive((t / "a.lzh").string(), items);
        ADD_FAILURE() << "pack succeeded";
    } catch (const EUnlhaError& e) {
        EXPECT_EQ(e.Code(), UNLHA_SOURCE_UNREADABLE);
        // The message has to name the source that could not be read, not just carry the code.
        EXPECT_NE(std::string(e.what()).find("vanished.txt"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(t / "a.lzh"));
    EXPECT_FALSE(fs::exists(t / "a.lzh.tmp"));
}

TEST(UnlhaCommands, LinksStayInsideTheFolderTheyAreTakenFrom) {
    TProjectFixture f;
    // Lies in the same temporary root but under neither of the folders in the list.
    const fs::path outside = f.Root / "private";
    WriteText(outside / "secret.txt", "private");
    WriteText(f.Project / "Music" / "Field.mid", "field");
    // Out of the project: a file, a folder, and a whole material folder.
    fs::create_symlink(outside / "secret.txt", f.Project / "CharSet" / "leak.png");
    fs::create_directory_symlink(outside, f.Project / "CharSet" / "away");
    // Movie is one of the names in the list, so here the listed entry itself is the link.
    fs::create_directory_symlink(outside, f.Project / "Movie");
    // Out of the project through a relative link and into the package: the package
    // is another folder of the list, but not the one this entry is taken from.
    fs::create_symlink("../../QRB/Music/Town.mid", f.Project / "Music" / "borrowed.mid");
    // Inside the project: taken as what they point at, under their own names.
    fs::create_symlink("../ZEV_RT.ini", f.Project / "CharSet" / "same.png");
    // The contents of Music are packed a second time under CharSet/tunes, which is why Field.mid
    // is expected in both places after extraction.
    fs::create_directory_symlink("../Music", f.Project / "CharSet" / "tunes");
    // Loops: back to the project and back to the folder itself; a dangling link.
    fs::create_directory_symlink("..", f.Project / "Music" / "up");
    // Following this link or "up" without a stop would never end.
    fs::create_directory_symlink(".", f.Project / "Music" / "self");
    fs::create_symlink("missing.png", f.Project / "CharSet" / "dangling.png");

    std::string message;
    const fs::path archive = f.Work / "Quest.lzh";
    ASSERT_EQ(Unlha("a -+ -r2 -d \"" + archive.string() + "\" @" + f.ListFile().string(), &message), 0) << message;
    const std::vector<std::string> paths = MemberPaths(archive);
    // None of these may have an entry: neither the links that lead out, nor what lies behind them,
    // nor the dangling one.
    for (const char* left : {"CharSet/leak.png", "CharSet/away/", "CharSet/away/secret.txt", "Movie/",
                             "Music/borrowed.mid", "CharSet/dangling.png"})
        EXPECT_EQ(std::count(paths.begin(), paths.end(), left), 0) << left;
    for (const std::string& p : paths) {
        EXPECT_EQ(p.find("up/"), std::string::npos) << p;
        EXPECT_EQ(p.find("self/"), std::string::npos) << p;
    }
    // Every member once.
    std::vector<std::string> sorted = paths;
    // Sorting puts equal paths side by side, where adjacent_find would see them.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());

    // The report names exactly the links out of their folder, one a line.
    const std::string firstLine = message.substr(0, message.find('\n'));
    std::vector<std::string> named;
    // at stands on a line break and next on the following one. For "s\nA\nB" the breaks are at 1
    // and 3: the first round takes one character from 2, "A", the second has no next and takes the
    // rest, "B". A line break at the very end would add an empty name and fail the comparison.
    for (size_t at = message.find('\n'); at != std::string::npos;) {
        const size_t next = message.find('\n', at + 1);
        named.push_back(message.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    std::sort(named.begin(), named.end());
    // borrowed.mid is reported twice, because Music is reached directly and again through
    // CharSet/tunes. The loops and the dangling link are left out of the archive but do not appear
    // in the report.
    EXPECT_EQ(named, (std::vector<std::string>{
                         std::string(kLeftOutLine) + "CharSet/away", std::string(kLeftOutLine) + "CharSet/leak.png",
                         std::string(kLeftOutLine) + "CharSet/tunes/borrowed.mid", std::string(kLeftOutLine) + "Movie",
                         std::string(kLeftOutLine) + "Music/borrowed.mid"}))
        << message;
    EXPECT_NE(firstLine.find("files and"), std::string::npos) << message;

    const fs::path out = f.Root / "out";
    ASSERT_EQ(Unlha("x -+ \"" + archive.string() + "\" \"" + out.string() + "/\""), 0);
    // The link was stored as a file with the content of its target, so the copy no longer depends
    // on ZEV_RT.ini.
    EXPECT_EQ(ReadText(out / "CharSet/same.png"), ReadText(f.Project / "ZEV_RT.ini"));
    EXPECT_EQ(ReadText(out / "CharSet/tunes/Field.mid"), "field");
    EXPECT_EQ(ReadText(out / "Music/Field.mid"), "field");
    EXPECT_FALSE(fs::is_symlink(out / "CharSet/same.png"));
    EXPECT_FALSE(fs::exists(out / "CharSet/leak.png"));
    EXPECT_FALSE(fs::exists(out / "Movie"));
}

TEST(UnlhaCommands, PlainTreesReportNothingLeftOut) {
    TProjectFixture f;
    std::string message;
    const fs::path archive = f.Work / "Quest.lzh";
    ASSERT_EQ(Unlha("a -+ -r2 -d \"" + archive.string() + "\" @" + f.ListFile().string(), &message), 0) << message;
    // The report adds a line for each link left out, so a message without a line break is the
    // summary alone. Listed names that do not exist, such as Backdrop, are not reported either.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}
