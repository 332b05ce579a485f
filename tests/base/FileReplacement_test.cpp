/*
 * Covers writing a file through a hidden temporary neighbour that takes the target's place on
 * commit, plus the reader for regular files. The calls run Create, Write, Commit and answer 0 or
 * an error code. A replacement destroyed before its commit leaves the target as it was and removes
 * its temporary file.
 */
#include "base/FileReplacement.h"

#include "base/FileIo.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using namespace zev::base;
using namespace zevtest;

TEST(FileReplacement, TemporaryNamesAreHiddenUniqueAndBesideTheTarget) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string name = TemporaryNameFor("/some/folder/Map0001.nmu");
        EXPECT_EQ(name.rfind("/some/folder/.Map0001.nmu.", 0), 0u) << name;
        // Nine characters follow the last dot and the final one is '~', so the other eight must
        // keep the 200 names apart.
        EXPECT_EQ(name.size(), std::string("/some/folder/.Map0001.nmu.").size() + 9);
        EXPECT_EQ(name.back(), '~');
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_EQ(TemporaryNameFor("plain").rfind(".plain.", 0), 0u);
    // A long name is cut so that the temporary name stays a valid file name.
    const std::string longName(250, 'x');
    const std::string temp = TemporaryNameFor("/f/" + longName);
    // The 3 taken off are the folder part "/f/". Uncut, the name would have 250 + 2 dots + 9 = 261
    // characters.
    EXPECT_LE(temp.size() - 3, 255u);
}

TEST(FileReplacement, CommitReplacesTheTargetAndAnUncommittedFileDisappears) {
    TTempFolder dir;
    const std::string target = (dir / "file").string();
    WriteText(target, "old");
    {
        // The inner scope ends without a commit, so the destructor has run before the folder is
        // inspected.
        TFileReplacement file;
        ASSERT_EQ(file.Create(target, 0600), 0);
        EXPECT_TRUE(fs::exists(file.TempPath()));
        EXPECT_EQ(file.Write("unfinished", 10), 0);
    }
    EXPECT_EQ(ReadText(target), "old");
    EXPECT_EQ(EntryNames(dir.Path()), std::vector<std::string>{"file"});

    TFileReplacement file;
    ASSERT_EQ(file.Create(target, 0600), 0);
    EXPECT_EQ(file.Write("new", 3), 0);
    EXPECT_EQ(file.Commit(true), 0);
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_EQ(EntryNames(dir.Path()), std::vector<std::string>{"file"});
    EXPECT_EQ(file.Commit(true), EBADF); // once only

    TFileReplacement nowhere;
    EXPECT_EQ(nowhere.Create((dir / "missing" / "file").string(), 0600), ENOENT);
    // The failed Create left no open file behind, so the write reports a bad descriptor.
    EXPECT_EQ(nowhere.Write("x", 1), EBADF);
}

TEST(FileIo, ReadsRegularFilesOnly) {
    TTempFolder dir;
    WriteText(dir / "f", "abc");
    std::vector<uint8_t> out;
    EXPECT_EQ(ReadRegularFile((dir / "f").string(), out), 0);
    EXPECT_EQ(out, ToBytes("abc"));
    EXPECT_EQ(ReadRegularFile(dir.Path().string(), out), kNotRegularFile);
    EXPECT_EQ(ReadRegularFile((dir / "missing").string(), out), ENOENT);
    EXPECT_EQ(ErrorText(kNotRegularFile), "It is not a regular file");
}
