/*
 * Checks INI handling on two levels. TIniDocument works on text in memory and keeps each byte it
 * is not asked to change, while TIniFile ties the same operations to a file on disk, where a
 * change is written at once and a failed write leaves the old file. Text is code page 936, so
 * names must be read by character: a trail byte can look like a bracket. StrToIntDef is tested for
 * the number forms it accepts.
 */
#include "platform/IniFile.h"

#include "platform/Exceptions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

using namespace zev;
namespace fs = std::filesystem;

namespace {

// "\xD6\xD0\xCE\xC4" is a Chinese title in code page 936; "\x81\x5D" a character
// whose trail byte is ']'.
const std::string kSample = "; project settings\r\n"
                            "[ZEV_RT]\r\n"
                            "GameTitle=\xD6\xD0\xCE\xC4 Quest\r\n"
                            "  MapEditMode = 2 \r\n"
                            "Quoted=\"  padded  \"\r\n"
                            "no equals sign here\r\n"
                            "\r\n"
                            "[Other]\n"
                            "GameTitle=second\n"
                            "[\x81\x5D]\r\n"
                            "Key=in odd section";

} // namespace

// Mixed line ends, a lone carriage return and a missing final line end must all survive, so the
// text cannot be rebuilt from parsed lines with one standard ending.
TEST(IniDocument, TextIsKeptByteForByte) {
    TIniDocument doc(kSample);
    EXPECT_EQ(doc.Text(), kSample);
    EXPECT_EQ(TIniDocument("").Text(), "");
    EXPECT_EQ(TIniDocument("a\rb\n\n").Text(), "a\rb\n\n");
}

// In the section named 81 5D the second byte equals ']'. A search for the first such byte would
// end the name after 81, and neither lookup in that section would succeed.
TEST(IniDocument, FindsKeysIgnoringAsciiCase) {
    TIniDocument doc(kSample);
    struct Case {
        const char* section;
        const char* key;
        bool found;
        std::string value;
    };
    const Case cases[] = {
        {"ZEV_RT", "GameTitle", true, "\xD6\xD0\xCE\xC4 Quest"},
        {"zev_rt", "GAMETITLE", true, "\xD6\xD0\xCE\xC4 Quest"},
        {"ZEV_RT", "MapEditMode", true, "2"},
        {"ZEV_RT", "Quoted", true, "  padded  "},
        {"Other", "gametitle", true, "second"},
        {"\x81\x5D", "Key", true, "in odd section"},
        {"\x81\x5D", "KEY", true, "in odd section"},
        {"ZEV_RT", "Key", false, ""},
        {"Missing", "GameTitle", false, ""},
        {"ZEV_RT", "no equals sign here", false, ""},
    };
    for (const Case& c : cases) {
        std::string value = "unchanged";
        EXPECT_EQ(doc.Find(c.section, c.key, value), c.found) << c.section << "/" << c.key;
        if (c.found) {
            EXPECT_EQ(value, c.value) << c.section << "/" << c.key;
        }
    }
    // Names come back in file order and in the file's own spelling, even when the section is asked
    // for in lower case. The line without an equals sign is no key.
    EXPECT_EQ(doc.Sections(), (std::vector<std::string>{"ZEV_RT", "Other", "\x81\x5D"}));
    EXPECT_EQ(doc.Keys("zev_rt"), (std::vector<std::string>{"GameTitle", "MapEditMode", "Quoted"}));
}

// Setting an existing key keeps its line up to the equals sign and replaces the rest, so "
// MapEditMode = 2 " becomes "  MapEditMode =1". A new key goes after the section's last non-blank
// line, before the blank one. The unfinished last line gets a line end before [New] is appended.
TEST(IniDocument, ChangesTouchOnlyTheirLine) {
    TIniDocument doc(kSample);
    doc.Set("zev_rt", "mapeditmode", "1");
    doc.Set("ZEV_RT", "FullPackageFlag", "1");
    doc.Set("New", "A", "\xB2\xE2");
    EXPECT_EQ(doc.Text(), "; project settings\r\n"
                          "[ZEV_RT]\r\n"
                          "GameTitle=\xD6\xD0\xCE\xC4 Quest\r\n"
                          "  MapEditMode =1\r\n"
                          "Quoted=\"  padded  \"\r\n"
                          "no equals sign here\r\n"
                          "FullPackageFlag=1\r\n"
                          "\r\n"
                          "[Other]\n"
                          "GameTitle=second\n"
                          "[\x81\x5D]\r\n"
                          "Key=in odd section\r\n"
                          "[New]\r\n"
                          "A=\xB2\xE2\r\n");
    EXPECT_TRUE(doc.Delete("NEW", "a"));
    EXPECT_FALSE(doc.Delete("NEW", "a"));
    EXPECT_FALSE(doc.Delete("Missing", "a"));
}

// Adding a key and deleting it again gives back the same bytes, also when the
// section is the last one and the file has no final line end.
TEST(IniDocument, AddThenDeleteRestoresTheBytes) {
    // For "[ZEV_RT]" alone, adding the key must first end the header line; deleting it must take
    // that line end away again, or the text would come back two bytes longer.
    for (std::string text :
         {kSample, std::string("[ZEV_RT]\r\nGameTitle=x"), std::string("[ZEV_RT]\r\n"), std::string("[ZEV_RT]")}) {
        TIniDocument doc(text);
        doc.Set("ZEV_RT", "FullPackageFlag", "1");
        std::string value;
        ASSERT_TRUE(doc.Find("ZEV_RT", "FullPackageFlag", value)) << text;
        EXPECT_EQ(value, "1");
        EXPECT_TRUE(doc.Delete("ZEV_RT", "FullPackageFlag"));
        EXPECT_EQ(doc.Text(), text);
    }
}

// The fallback -99 is no case's true value, so it marks a rejected text. Hexadecimal covers 32
// bits and wraps to signed: $FFFFFFFF gives -1, but the nine digits of $123456789 are rejected.
// Decimal must fit the signed range, so 2147483648 is rejected while -2147483648 is accepted.
TEST(IniFile, StrToIntDefReadsLikeTheClassLibrary) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"12", 12},
        {" 7", 7},
        {"-3", -3},
        {"+4", 4},
        {"$1F", 31},
        {"0x10", 16},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"12abc", -99},
        {"", -99},
        {"abc", -99},
        {"-", -99},
        {"$", -99},
        {"2147483647", INT_MAX},
        {"2147483648", -99},
        {"-2147483648", INT_MIN},
        {"99999999999999999999", -99},
        {"$123456789", -99},
    };
    for (const Case& c : cases) EXPECT_EQ(StrToIntDef(c.text, -99), c.expected) << c.text;
}

class IniFileOnDisk : public ::testing::Test {
protected:
    zevtest::TTempFolder F;
    std::string Name() const { return (F / "ZEV_RT.ini").string(); }
};

TEST_F(IniFileOnDisk, EveryChangeIsWrittenAtOnce) {
    TIniFile writer(Name());
    EXPECT_EQ(writer.ReadString("ZEV_RT", "GameTitle", "Untitled"), "Untitled");
    writer.WriteString("ZEV_RT", "GameTitle", "\xD6\xD0\xCE\xC4");
    writer.WriteInteger("ZEV_RT", "MapEditZoom", 3);
    EXPECT_EQ(zevtest::ReadText(Name()), "[ZEV_RT]\r\nGameTitle=\xD6\xD0\xCE\xC4\r\nMapEditZoom=3\r\n");

    TIniFile reader(Name());
    EXPECT_EQ(reader.ReadString("zev_rt", "gametitle", ""), "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(reader.ReadInteger("ZEV_RT", "MapEditZoom", 0), 3);
    // The key exists, but its text is no number, so the default is returned as for a missing key.
    EXPECT_EQ(reader.ReadInteger("ZEV_RT", "GameTitle", 5), 5);
    EXPECT_EQ(reader.ReadInteger("ZEV_RT", "Missing", 5), 5);
    EXPECT_TRUE(reader.ValueExists("ZEV_RT", "MapEditZoom"));
    EXPECT_EQ(reader.ReadSections(), std::vector<std::string>{"ZEV_RT"});
    EXPECT_EQ(reader.ReadSection("ZEV_RT"), (std::vector<std::string>{"GameTitle", "MapEditZoom"}));

    reader.DeleteKey("ZEV_RT", "MapEditZoom");
    EXPECT_EQ(zevtest::ReadText(Name()), "[ZEV_RT]\r\nGameTitle=\xD6\xD0\xCE\xC4\r\n");
    // The key was deleted through the other object, so the writer must answer from the file as it
    // is now, not from what it wrote earlier.
    EXPECT_FALSE(writer.ValueExists("ZEV_RT", "MapEditZoom"));
}

TEST_F(IniFileOnDisk, DeletingFromAMissingFileCreatesNothing) {
    TIniFile ini(Name());
    ini.DeleteKey("ZEV_RT", "FullPackageFlag");
    EXPECT_FALSE(fs::exists(Name()));
}

// A write that cannot complete raises and leaves the old file as it was. The
// folder is made read-only; since that does not stop the superuser, the disk is
// also full.
TEST_F(IniFileOnDisk, FailedWriteIsReportedAndKeepsTheOldFile) {
    const std::string old = "[ZEV_RT]\r\nGameTitle=old\r\n";
    zevtest::WriteText(Name(), old);
    // The old file has to be written before the limit and the read-only folder take effect, or
    // this setup would itself fail.
    zevtest::TScopedFileSizeLimit full(0);
    fs::permissions(F.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    TIniFile ini(Name());
    EXPECT_THROW(ini.WriteString("ZEV_RT", "GameTitle", "new"), EWriteError);
    fs::permissions(F.Path(), fs::perms::owner_all);
    EXPECT_EQ(zevtest::ReadText(Name()), old);
    // The rejected value must not linger in the object either: reading gives what the disk still
    // holds.
    EXPECT_EQ(ini.ReadString("ZEV_RT", "GameTitle", ""), "old");
}
