#include "platform/Files.h"

#include "platform/Exceptions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace zev;
using namespace zevtest;

// Someone who can write into the folder plants links where a save writes: at the
// name a fixed temporary file would have and at the target itself. The save
// replaces the target and never writes into a link's file.
TEST(Files, AtomicWriteNeverWritesThroughAPlantedLink) {
    TTempFolder dir;
    const fs::path outside = dir / "outside.txt";
    const fs::path file = dir / "ZEV_RT.ndb";
    WriteText(outside, "precious");
    WriteText(file, "old");
    fs::create_symlink(outside, dir / "ZEV_RT.ndb.tmp~");
    WriteFileAtomic(file.string(), ToBytes("new bytes"));
    EXPECT_EQ(ReadText(outside), "precious");
    EXPECT_EQ(ReadText(file), "new bytes");
    EXPECT_FALSE(fs::is_symlink(file));

    fs::remove(file);
    fs::create_symlink(outside, file);
    WriteFileAtomic(file.string(), ToBytes("newer"), TWriteMode::Scratch);
    EXPECT_EQ(ReadText(outside), "precious");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ReadText(file), "newer");
    EXPECT_EQ(EntryNames(dir.Path()), (std::vector<std::string>{"ZEV_RT.ndb", "ZEV_RT.ndb.tmp~", "outside.txt"}));
}

TEST(Files, AtomicWriteKeepsPermissionsAndLeavesNoTemporaryFileWhenItFails) {
    TTempFolder dir;
    const fs::path file = dir / "Map0001.nmu";
    WriteText(file, "old");
    ::chmod(file.c_str(), 0604);
    WriteFileAtomic(file.string(), ToBytes("new"));
    EXPECT_EQ(ModeOf(file), 0604u);
    {
        TScopedFileSizeLimit full(0);
        EXPECT_THROW(WriteFileAtomic(file.string(), ToBytes("newer")), EWriteError);
    }
    EXPECT_EQ(ReadText(file), "new");
    EXPECT_EQ(EntryNames(dir.Path()), std::vector<std::string>{"Map0001.nmu"});
    // A folder that does not exist: nothing to create the file in.
    EXPECT_THROW(WriteFileAtomic((dir / "missing" / "x").string(), ToBytes("x")), EWriteError);
}

// Two saves of one file at once (two windows, or the editor and a second copy of
// it) each use a temporary file of their own: every save succeeds and a reader
// always finds one whole version.
TEST(Files, ConcurrentSavesOfOneFileEachLeaveAWholeFile) {
    TTempFolder dir;
    const std::string file = (dir / "Map0001.nmu").string();
    constexpr size_t kSize = 200000;
    WriteFileAtomic(file, TBytes(kSize, 'a'));
    std::atomic<int> running{2};
    std::atomic<int> failures{0};
    auto saver = [&](uint8_t fill) {
        const TBytes data(kSize, fill);
        for (int i = 0; i < 60; ++i) {
            try {
                WriteFileAtomic(file, data, TWriteMode::Scratch);
            } catch (const EWriteError&) {
                ++failures;
            }
        }
        --running;
    };
    std::thread first(saver, 'a'), second(saver, 'b');
    int reads = 0, damaged = 0;
    while (running > 0 || reads == 0) {
        TBytes seen;
        ASSERT_TRUE(TryReadWholeFile(file, seen));
        ++reads;
        const bool whole =
            seen.size() == kSize && std::all_of(seen.begin(), seen.end(), [&](uint8_t b) { return b == seen.front(); });
        if (!whole) ++damaged;
    }
    first.join();
    second.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(damaged, 0) << "of " << reads << " reads";
    const TBytes last = ReadWholeFile(file);
    ASSERT_EQ(last.size(), kSize);
    EXPECT_TRUE(last.front() == 'a' || last.front() == 'b');
    EXPECT_EQ(EntryNames(dir.Path()), std::vector<std::string>{"Map0001.nmu"});
}

// The damaged-file copy: the bytes come from a file someone else may have written,
// so a link planted at the copy's name must not receive them.
TEST(Files, CopyReplacesALinkAtTheTargetAndKeepsTheSourcePermissions) {
    TTempFolder dir;
    const fs::path source = dir / "ZEV_RT.ndb";
    const fs::path target = dir / "ZEV_RT.ndb.damaged";
    const fs::path outside = dir / "outside.txt";
    WriteText(source, "damaged bytes");
    ::chmod(source.c_str(), 0750);
    WriteText(outside, "precious");
    fs::create_symlink(outside, target);
    CopyFileAtomic(source.string(), target.string());
    EXPECT_EQ(ReadText(outside), "precious");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(ReadText(target), "damaged bytes");
    EXPECT_EQ(ModeOf(target), 0750u);
    // An existing copy is replaced.
    WriteText(source, "later");
    CopyFileAtomic(source.string(), target.string());
    EXPECT_EQ(ReadText(target), "later");
    EXPECT_THROW(CopyFileAtomic((dir / "missing").string(), target.string()), EFOpenError);
    EXPECT_EQ(ReadText(target), "later");
    EXPECT_EQ(EntryNames(dir.Path()), (std::vector<std::string>{"ZEV_RT.ndb", "ZEV_RT.ndb.damaged", "outside.txt"}));
}

// A FIFO, a folder or a device under a file's name is a read error at once; a
// FIFO without a writer would otherwise block the reader for good.
TEST(Files, OnlyRegularFilesAreRead) {
    TTempFolder dir;
    const fs::path fifo = dir / "ZEV_RT.ndb";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = dir / "folder";
    fs::create_directory(folder);
    for (const fs::path& path : {fifo, folder, fs::path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        TBytes out{1, 2};
        EXPECT_FALSE(TryReadWholeFile(path.string(), out));
        EXPECT_EQ(out, (TBytes{1, 2}));
        EXPECT_THROW(ReadWholeFile(path.string()), EFOpenError);
        EXPECT_THROW(TFileReader reader(path.string()), EFOpenError);
        EXPECT_THROW(CopyFileAtomic(path.string(), (dir / "copy").string()), EFOpenError);
    }
    EXPECT_FALSE(fs::exists(dir / "copy"));
    // A link to a regular file is read as that file.
    WriteText(dir / "real", "text");
    fs::create_symlink(dir / "real", dir / "link");
    EXPECT_EQ(ReadWholeFile((dir / "link").string()), ToBytes("text"));
}

TEST(Files, ReaderReadsPiecesAndReportsAnEarlyEnd) {
    TTempFolder dir;
    WriteText(dir / "f", "abcdef");
    TFileReader reader((dir / "f").string());
    EXPECT_EQ(reader.Size(), 6u);
    char piece[4] = {};
    reader.ReadExactly(piece, 4);
    EXPECT_EQ(std::string(piece, 4), "abcd");
    EXPECT_THROW(reader.ReadExactly(piece, 3), EReadError);
    EXPECT_THROW(TFileReader((dir / "missing").string()), EFOpenError);
}

TEST(Files, WholeFileWriteAndStamp) {
    TTempFolder dir;
    const fs::path file = dir / "Game.001";
    WriteWholeFile(file.string(), "12345", 5);
    WriteWholeFile(file.string(), "abc", 3); // overwritten, not appended
    EXPECT_EQ(ReadText(file), "abc");
    const auto stamp = FileStamp(file.string());
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->Size, 3);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(stamp->ModifiedNs, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
    EXPECT_FALSE(FileStamp((dir / "missing").string()).has_value());
    EXPECT_THROW(WriteWholeFile((dir / "missing" / "x").string(), "x", 1), EFOpenError);
}
