// The archiver's own files: the archive being written never goes through a link
// planted beside it, and sources or archives that are not regular files are
// refused at once instead of hanging the pack or the extraction.
#include "unlha32/Extractor.h"
#include "unlha32/Packer.h"
#include "unlha32/UnlhaResult.h"

#include "UnlhaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace zev::unlha;
using namespace zevtest;

namespace {

int CodeOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const EUnlhaError& e) {
        return e.Code();
    }
    return 0;
}

} // namespace

// A link planted at the name a fixed temporary archive would have ("<archive>.tmp")
// never receives the archive: the archive goes to a new file of its own.
TEST(Packer, PlantedLinkBesideTheArchiveIsNeverWrittenThrough) {
    TTempFolder t;
    WriteText(t / "outside.txt", "precious");
    WriteText(t / "hero.txt", "hero");
    fs::create_symlink(t / "outside.txt", t / "game.lzh.tmp");
    const std::vector<TPackItem> items = {{"hero.txt", (t / "hero.txt").string(), false}};
    const TPackStats stats = PackArchive((t / "game.lzh").string(), items);
    EXPECT_EQ(stats.Files, 1u);
    EXPECT_EQ(ReadText(t / "outside.txt"), "precious");
    EXPECT_EQ(fs::file_size(t / "game.lzh"), stats.ArchiveBytes);
    EXPECT_EQ(EntryNames(t.Path()), (std::vector<std::string>{"game.lzh", "game.lzh.tmp", "hero.txt", "outside.txt"}));

    ExtractArchive((t / "game.lzh").string(), (t / "out").string());
    EXPECT_EQ(ReadText(t / "out" / "hero.txt"), "hero");
    EXPECT_EQ(EntryNames(t / "out"), std::vector<std::string>{"hero.txt"});
}

TEST(Packer, FifosAreRefusedAsSourcesAndArchives) {
    TTempFolder t;
    ASSERT_EQ(::mkfifo((t / "pipe").c_str(), 0600), 0);
    const std::vector<TPackItem> items = {{"pipe", (t / "pipe").string(), false}};
    EXPECT_EQ(CodeOf([&] { PackArchive((t / "a.lzh").string(), items); }), UNLHA_SOURCE_UNREADABLE);
    EXPECT_EQ(CodeOf([&] { ExtractArchive((t / "pipe").string(), (t / "out").string()); }), UNLHA_SOURCE_UNREADABLE);
    EXPECT_EQ(EntryNames(t.Path()), std::vector<std::string>{"pipe"});
}
