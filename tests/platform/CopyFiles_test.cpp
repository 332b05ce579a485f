// The copier behind the file operation: complete files or none, questions and
// progress through callbacks. Fixtures are made of structure, not of permission
// bits (the tests may run as root).
#include "platform/CopyFiles.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace zev;
using zevtest::ReadText;
using zevtest::WriteText;

namespace {

// A source and a destination folder side by side under one temporary folder, new for each fixture
// object. Temp must stay the first member, because Src and Dst are initialised from it in
// declaration order.
struct TCopyFixture {
    zevtest::TTempFolder Temp;
    std::string Src = (Temp / "src").string();
    std::string Dst = (Temp / "dst").string();
    TCopyFixture() {
        fs::create_directories(Src);
        fs::create_directories(Dst);
    }
    std::string S(const char* name) const { return Src + "/" + name; }
    std::string D(const char* name) const { return Dst + "/" + name; }
    // Names in the destination, temporaries included.
    std::vector<std::string> DstNames() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(Dst)) names.push_back(e.path().filename().string());
        // Directory iteration has no defined order; sorting lets the tests compare with a fixed
        // list. Entries of subfolders are not listed.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The defaults let a test pass just the options or callbacks it is about; without callbacks the
// copier has nobody to ask.
TCopyResult Copy(const std::vector<std::string>& from, const std::vector<std::string>& to, TCopyOptions options = {},
                 const TCopyCallbacks& callbacks = {}) {
    return CopyFiles(from, to, options, callbacks);
}

} // namespace

TEST(CopyFiles, FilesIntoAFolderKeepContentModeAndTimes) {
    TCopyFixture f;
    WriteText(f.S("a.txt"), "alpha");
    WriteText(f.S("run.sh"), "#!/bin/sh\n");
    WriteText(f.S("empty"), "");
    ::chmod(f.S("run.sh").c_str(), 0755);
    // The first entry is the access time, the second the modification time. The 500 nanoseconds
    // show whether the copy keeps more than whole seconds.
    const struct timespec times[2] = {{1000000000, 0}, {1234567890, 500}};
    ::utimensat(AT_FDCWD, f.S("a.txt").c_str(), times, 0);

    const TCopyResult r = Copy({f.S("a.txt"), f.S("run.sh"), f.S("empty")}, {f.Dst});
    EXPECT_EQ(r.Outcome, TCopyOutcome::Done);
    EXPECT_EQ(ReadText(f.D("a.txt")), "alpha");
    EXPECT_EQ(ReadText(f.D("empty")), "");
    struct stat st;
    ASSERT_EQ(::stat(f.D("run.sh").c_str(), &st), 0);
    // The mask drops the file type bits that stat returns in the same field.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    ASSERT_EQ(::stat(f.D("a.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1234567890);
    EXPECT_EQ(st.st_mtim.tv_nsec, 500);
    // The exact list proves that the empty file was really created and that no temporary was left
    // behind.
    EXPECT_EQ(f.DstNames(), (std::vector<std::string>{"a.txt", "empty", "run.sh"}));
}

// With MultiDest the lists are paired by position and a destination is a full file name, so
// Setup.exe.dat can arrive as Setup.exe. Lists of different lengths fail.
TEST(CopyFiles, MultiDestinationPairsAndMismatchedLists) {
    TCopyFixture f;
    WriteText(f.S("Setup.ini"), "ini");
    WriteText(f.S("Setup.exe.dat"), "exe");
    TCopyOptions multi;
    multi.MultiDest = true;
    EXPECT_EQ(Copy({f.S("Setup.ini"), f.S("Setup.exe.dat")}, {f.D("Setup.ini"), f.D("Setup.exe")}, multi).Outcome,
              TCopyOutcome::Done);
    EXPECT_EQ(ReadText(f.D("Setup.exe")), "exe");
    EXPECT_EQ(f.DstNames(), (std::vector<std::string>{"Setup.exe", "Setup.ini"}));
    EXPECT_EQ(Copy({f.S("Setup.ini")}, {f.D("x"), f.D("y")}, multi).Outcome, TCopyOutcome::Failed);
    // Two destinations for one source fail without MultiDest as well, even when both are existing
    // folders.
    EXPECT_EQ(Copy({f.S("Setup.ini")}, {f.Dst, f.Dst}).Outcome, TCopyOutcome::Failed);
}

// Stops the copy from within the progress callback. The first file is complete by then and must
// stay, while the second must vanish along with its temporary.
TEST(CopyFiles, StopAfterFirstChunkLeavesNoPartialFileAndKeepsEarlierOnes) {
    TCopyFixture f;
    WriteText(f.S("1.lzh"), "first");
    WriteText(f.S("2.lzh"), std::string(100, 'x'));
    TCopyOptions options;
    // At 16 bytes a chunk the 100-byte file needs seven, so a stop after the first leaves most of
    // it unwritten.
    options.ChunkSize = 16;
    int chunksOfSecond = 0;
    TCopyCallbacks callbacks;
    uint64_t total = 0;
    callbacks.Progress = [&](uint64_t, uint64_t all, const std::string& file) {
        total = all;
        // Returning true lets the copy go on, so the first file passes unhindered.
        if (!file.ends_with("2.lzh")) return true;
        ++chunksOfSecond; // called after the first chunk of the second file: stop
        return false;
    };
    const TCopyResult r = Copy({f.S("1.lzh"), f.S("2.lzh")}, {f.Dst}, options, callbacks);
    EXPECT_EQ(r.Outcome, TCopyOutcome::Aborted);
    EXPECT_EQ(chunksOfSecond, 1);
    // The total spans the whole operation, not the current file: 5 bytes of "first" plus 100.
    EXPECT_EQ(total, 105u);
    EXPECT_EQ(f.DstNames(), (std::vector<std::string>{"1.lzh"})); // no temporary, no cut file
}

TEST(CopyFiles, FailuresNameTheFileAndReason) {
    TCopyFixture f;
    WriteText(f.S("a"), "a");
    WriteText(f.D("plain"), "not a folder");
    TCopyResult r = Copy({f.S("a")}, {f.D("plain")});
    EXPECT_EQ(r.Outcome, TCopyOutcome::Failed);
    // The file named is the one at fault: here the destination, which is a plain file, and in the
    // next case the missing source.
    EXPECT_EQ(r.File, f.D("plain"));
    EXPECT_FALSE(r.Reason.empty());
    r = Copy({f.S("missing")}, {f.Dst});
    EXPECT_EQ(r.Outcome, TCopyOutcome::Failed);
    EXPECT_EQ(r.File, f.S("missing"));
    // A folder into itself.
    EXPECT_EQ(Copy({f.Src}, {f.Src}).Outcome, TCopyOutcome::Failed);
}

// Only "a" exists at the destination, so the question comes once per run and the fate of "b" shows
// how the copy went on. Skip passes over the one file and still ends as Done; Abort ends the
// operation before "b" is copied.
TEST(CopyFiles, ReplaceQuestionAnswers) {
    TCopyFixture f;
    WriteText(f.S("a"), "new a");
    WriteText(f.S("b"), "new b");
    struct TCase {
        TReplaceAnswer Answer;
        TCopyOutcome Outcome;
        const char* A;
        const char* B;
    } cases[] = {
        {TReplaceAnswer::Replace, TCopyOutcome::Done, "new a", "new b"},
        {TReplaceAnswer::Skip, TCopyOutcome::Done, "old a", "new b"},
        {TReplaceAnswer::Abort, TCopyOutcome::Aborted, "old a", "none"},
    };
    for (const auto& c : cases) {
        // Each answer starts from a rebuilt destination, otherwise the files of the previous case
        // would raise further questions.
        fs::remove_all(f.Dst);
        fs::create_directories(f.Dst);
        WriteText(f.D("a"), "old a");
        std::vector<std::string> asked;
        TCopyCallbacks callbacks;
        callbacks.AskReplace = [&](const std::string& target) {
            asked.push_back(target);
            return c.Answer;
        };
        EXPECT_EQ(Copy({f.S("a"), f.S("b")}, {f.Dst}, {}, callbacks).Outcome, c.Outcome);
        // Checks the number of questions as well as the path, which is the full target and not the
        // source.
        EXPECT_EQ(asked, std::vector<std::string>{f.D("a")});
        EXPECT_EQ(ReadText(f.D("a")), c.A);
        // Missing files are given the word "none", so the table can state absence like any other
        // content.
        EXPECT_EQ(fs::exists(f.D("b")) ? ReadText(f.D("b")) : "none", c.B);
    }
}

// A copier that opened the target for writing would follow the link and overwrite the victim. No
// AskReplace is set, and the existing entry is replaced without a question.
TEST(CopyFiles, ReplacesALinkAtTheTargetWithoutWritingThroughIt) {
    TCopyFixture f;
    WriteText(f.S("a"), "new");
    WriteText(f.Temp / "victim", "keep");
    fs::create_symlink(f.Temp / "victim", f.D("a"));
    EXPECT_EQ(Copy({f.S("a")}, {f.Dst}).Outcome, TCopyOutcome::Done);
    EXPECT_EQ(ReadText(f.Temp / "victim"), "keep");
    // is_symlink looks at the entry itself, so this tells a new regular file from a link that
    // still leads to one.
    EXPECT_FALSE(fs::is_symlink(f.D("a")));
    EXPECT_EQ(ReadText(f.D("a")), "new");
}

// Numbering starts at 2 and goes before the extension: Quest.lzh and Quest (2).lzh are taken, so
// the copy becomes Quest (3).lzh and the existing Quest.lzh stays untouched.
TEST(CopyFiles, RenameOnCollisionTakesTheFirstFreeName) {
    TCopyFixture f;
    WriteText(f.S("Quest.lzh"), "new");
    WriteText(f.D("Quest.lzh"), "old");
    WriteText(f.D("Quest (2).lzh"), "old 2");
    TCopyOptions options;
    options.RenameOnCollision = true;
    EXPECT_EQ(Copy({f.S("Quest.lzh")}, {f.Dst}, options).Outcome, TCopyOutcome::Done);
    EXPECT_EQ(ReadText(f.D("Quest (3).lzh")), "new");
    EXPECT_EQ(ReadText(f.D("Quest.lzh")), "old");
}

TEST(CopyFiles, FoldersWithContentAndLinksAndMissingDestinationFolders) {
    TCopyFixture f;
    fs::create_directories(f.S("tree/sub"));
    WriteText(f.S("tree/sub/file"), "deep");
    // The link text is relative to the folder holding the link, so it also resolves inside the
    // copied tree.
    fs::create_symlink("sub/file", f.S("tree/link"));
    const std::string target = f.D("new/folder");
    std::vector<std::string> asked;
    TCopyCallbacks callbacks;
    callbacks.AskCreateFolder = [&](const std::string& folder) {
        asked.push_back(folder);
        // The folder is recorded before the count is tested: the first call sees 1 and agrees, the
        // second sees 2 and refuses.
        return asked.size() == 1; // yes the first time, then no
    };
    EXPECT_EQ(Copy({f.S("tree")}, {target}, {}, callbacks).Outcome, TCopyOutcome::Done);
    // Both new and new/folder are missing, yet there is one question, for the full path.
    EXPECT_EQ(asked, std::vector<std::string>{target});
    EXPECT_EQ(ReadText(target + "/tree/sub/file"), "deep");
    // The link must be copied as a link with its text unchanged; following it would leave a second
    // regular file here.
    EXPECT_TRUE(fs::is_symlink(target + "/tree/link"));
    EXPECT_EQ(fs::read_symlink(target + "/tree/link"), "sub/file");
    // Refusing to create the folder aborts.
    EXPECT_EQ(Copy({f.S("tree")}, {f.D("other")}, {}, callbacks).Outcome, TCopyOutcome::Aborted);
    // A refusal must leave nothing behind, not even an empty folder.
    EXPECT_FALSE(fs::exists(f.D("other")));
}
