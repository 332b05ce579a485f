/*
 * Exercises a registry kept in text files, one file per root, in a folder chosen by environment
 * variables. Most tests write through one store object and read through another one or look at the
 * raw file, so that they check what reached the disk and not what an object remembers. Keys must
 * be opened before values are written, and a key opened read-only refuses writes. Missing values
 * give defaults, while a wrong type or a failed write can raise an exception that names the value.
 * The later tests cover several writers at once, damaged files, the ini-style wrapper and the
 * choice of the folder.
 */
#include "platform/Registry.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace zev;
using zevtest::TScopedEnv;
namespace fs = std::filesystem;

namespace {

// The spelling used here is the one that the store keeps; the tests open the same key in other
// spellings to show that case does not matter.
const std::string kKey = "Software\\Corvantis\\ZevLumo";

// Every test gets a store folder of its own.
class RegistryStore : public ::testing::Test {
protected:
    // F has to stay declared before Env, whose initialiser takes the path from it. Members are
    // destroyed in reverse order, so the variable is put back before the folder object goes.
    zevtest::TTempFolder F;
    zevtest::TScopedEnv Env{"ZEV_REGISTRY_DIR", F.Path().string()};

    // Gives the raw text of the file, for checks that must not go through the parser.
    std::string StoreText(TRegRoot root = TRegRoot::CurrentUser) { return zevtest::ReadText(RegistryFileName(root)); }
};

} // namespace

TEST_F(RegistryStore, ValuesRoundTripBetweenStoreObjects) {
    EXPECT_EQ(RegistryFileName(TRegRoot::CurrentUser), F.Path().string() + "/CurrentUser.reg");
    {
        TRegistry writer;
        ASSERT_TRUE(writer.OpenKey(kKey, true));
        writer.WriteString("RuntimePackagePath", "/opt/中文/QRB");
        writer.WriteInteger("Count", -5);
        writer.WriteBool("FullScreenFlag", false);
        writer.WriteBool("ShowTitleFlag", true);
        // A zero byte in front and 0xFF at the end show that binary data is neither cut at a zero
        // nor changed by sign.
        writer.WriteBinary("Placement", {0x00, 0x7F, 0xFF});
        writer.WriteBinary("Empty", {});
    }
    TRegistry reader; // a second object reads only what the file holds
    // A leading and a trailing backslash are ignored, as is the case of each part.
    ASSERT_TRUE(reader.OpenKeyReadOnly("\\SOFTWARE\\corvantis\\ZEVLUMO\\"));
    EXPECT_EQ(reader.ReadString("runtimepackagepath"), "/opt/中文/QRB");
    EXPECT_EQ(reader.ReadInteger("COUNT", 0), -5);
    EXPECT_FALSE(reader.ReadBool("FullScreenFlag", true));
    EXPECT_TRUE(reader.ReadBool("ShowTitleFlag", false));
    EXPECT_EQ(reader.ReadBinary("Placement"), (TBytes{0x00, 0x7F, 0xFF}));
    // An empty binary value still exists and keeps its type; a missing value reports Unknown.
    EXPECT_EQ(reader.GetDataType("Empty"), TRegDataType::Binary);
    EXPECT_TRUE(reader.ReadBinary("Empty").empty());
    EXPECT_EQ(reader.GetDataType("Count"), TRegDataType::Integer);
    EXPECT_EQ(reader.GetDataType("Missing"), TRegDataType::Unknown);
    EXPECT_EQ(reader.ReadString("Missing"), "");
    // Booleans are the strings "1" and "0".
    EXPECT_EQ(reader.GetDataType("FullScreenFlag"), TRegDataType::String);
    EXPECT_EQ(reader.ReadString("FullScreenFlag"), "0");
    EXPECT_EQ(reader.ReadString("ShowTitleFlag"), "1");
    // Fixes the form on disk: the quoted name, a type tag and then the quoted text.
    EXPECT_NE(StoreText().find("\"ShowTitleFlag\"=sz:\"1\""), std::string::npos);
}

TEST_F(RegistryStore, NamesAreCaseInsensitiveAndKeepTheirFirstSpelling) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey + "\\Sub", true));
    reg.WriteString("MaterialPath", "a");
    reg.WriteString("MATERIALPATH", "b");
    // Opens the existing key again instead of making a second one that differs only in case.
    ASSERT_TRUE(reg.OpenKey("software\\CORVANTIS\\zevlumo\\SUB", true));
    // The second write replaced the data, "a" by "b", but left the name as it was first written.
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"MaterialPath"});
    EXPECT_EQ(reg.ReadString("materialpath"), "b");
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\corvantis", false));
    EXPECT_EQ(reg.GetKeyNames(), std::vector<std::string>{"ZevLumo"});
    EXPECT_TRUE(reg.KeyExists("software"));
    // The empty path stands for the root itself, which exists without having been created.
    EXPECT_TRUE(reg.KeyExists(""));
    EXPECT_FALSE(reg.KeyExists("Software\\Other"));
}

// Booleans and integers written as strings read as numbers: non-zero is on, a
// missing value or one that is no number gives the default.
TEST_F(RegistryStore, IntegersAndBooleansAreReadFromStrings) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    struct Case {
        const char* text;
        int asInteger;
        bool asBoolDefaultFalse, asBoolDefaultTrue;
    };
    // Text that is no number gives back the caller's default, so "abc" reads as 42, and as false
    // or true depending on the default passed. An empty string is treated in the same way and does
    // not count as zero.
    const Case cases[] = {
        {"1", 1, true, true},   {"0", 0, false, false},   {"2", 2, true, true},
        {"-1", -1, true, true}, {"abc", 42, false, true}, {"", 42, false, true},
    };
    for (const Case& c : cases) {
        reg.WriteString("V", c.text);
        EXPECT_EQ(reg.ReadInteger("V", 42), c.asInteger) << c.text;
        EXPECT_EQ(reg.ReadBool("V", false), c.asBoolDefaultFalse) << c.text;
        EXPECT_EQ(reg.ReadBool("V", true), c.asBoolDefaultTrue) << c.text;
    }
    EXPECT_EQ(reg.ReadInteger("Missing", 42), 42);
    EXPECT_TRUE(reg.ReadBool("Missing", true));
    // Four bytes that could pass for a little-endian 1 are not converted: a binary value gives the
    // default here and raises nothing.
    reg.WriteBinary("Bin", {1, 0, 0, 0});
    EXPECT_EQ(reg.ReadInteger("Bin", 42), 42);
}

TEST_F(RegistryStore, StringsOfAnyBytesSurvive) {
    // Holds what could break a line-based file with quoted text: the quote and the backslash, line
    // breaks, a control character, bytes that are not valid UTF-8, and the brackets and equals
    // sign of the file's own syntax.
    const std::string tricky = "quote\" back\\slash\nnew line\r\ttab \x01 \xFF\xFE 中文 ]=[";
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteString("name with \"quotes\" and \\", tricky);
    reg.WriteString("after", "still here");
    TRegistry other;
    ASSERT_TRUE(other.OpenKeyReadOnly(kKey));
    EXPECT_EQ(other.ReadString("name with \"quotes\" and \\"), tricky);
    EXPECT_EQ(other.ReadString("after"), "still here");
    // The file stays one line per value.
    std::string text = StoreText();
    // The text holds a line feed of its own. Written unescaped it would raise this count and split
    // the value over two lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
}

TEST_F(RegistryStore, DeletesValuesAndWholeKeyTrees) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey + "\\A\\B", true));
    reg.WriteString("deep", "x");
    ASSERT_TRUE(reg.OpenKey(kKey + "2", true)); // a sibling sharing the name's start
    reg.WriteString("keep", "y");
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteString("v", "z");
    // The first call finds the value in spite of the other case; the second finds nothing and says
    // so by returning false, without raising.
    EXPECT_TRUE(reg.DeleteValue("V"));
    EXPECT_FALSE(reg.DeleteValue("V"));
    EXPECT_FALSE(reg.ValueExists("v"));

    // Takes the subkeys A and A\B along. The key ending in "2" begins with the same characters but
    // must survive, so a match has to end at a backslash or at the end of the name, not just share
    // a prefix.
    EXPECT_TRUE(reg.DeleteKey("software\\corvantis\\zevlumo"));
    EXPECT_FALSE(reg.KeyExists(kKey));
    EXPECT_FALSE(reg.KeyExists(kKey + "\\A\\B"));
    EXPECT_TRUE(reg.KeyExists(kKey + "2"));
    EXPECT_FALSE(reg.DeleteKey(kKey));
    EXPECT_FALSE(reg.DeleteKey("")); // never the root
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey + "2"));
    EXPECT_EQ(reg.ReadString("keep"), "y");
}

TEST_F(RegistryStore, MisuseRaisesNamingTheValue) {
    TRegistry reg;
    // Opening a missing key without the create flag returns false, and the check below shows that
    // this leaves no file behind.
    EXPECT_FALSE(reg.OpenKey(kKey, false));
    EXPECT_FALSE(reg.OpenKeyReadOnly(kKey));
    EXPECT_FALSE(fs::exists(RegistryFileName(TRegRoot::CurrentUser))); // nothing created
    try {
        reg.WriteString("DisplayName", "x"); // no key open
        FAIL();
    } catch (const ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Failed to write registry value \"DisplayName\"");
    }
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteInteger("Number", 3);
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    // The earlier write to this same key worked; it is the read-only opening that makes this one
    // raise.
    EXPECT_THROW(reg.WriteString("DisplayName", "x"), ERegistryException);
    try {
        // Asking for a string where an integer is stored raises, unlike a missing value, which
        // reads as an empty string.
        reg.ReadString("Number");
        FAIL();
    } catch (const ERegistryException& e) {
        EXPECT_NE(std::string(e.what()).find("\"Number\""), std::string::npos);
    }
    EXPECT_THROW(reg.ReadBinary("Number"), ERegistryException);
}

TEST_F(RegistryStore, RootsAreSeparateFiles) {
    // Two roots share no keys, and a file appears once something is written under its root: asking
    // hkcu for a key creates nothing.
    TRegistry hklm(TRegRoot::LocalMachine);
    ASSERT_TRUE(hklm.OpenKey("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Game", true));
    hklm.WriteString("DisplayName", "Game");
    TRegistry hkcu(TRegRoot::CurrentUser);
    EXPECT_FALSE(hkcu.KeyExists("Software\\Microsoft"));
    EXPECT_TRUE(fs::exists(RegistryFileName(TRegRoot::LocalMachine)));
    EXPECT_FALSE(fs::exists(RegistryFileName(TRegRoot::CurrentUser)));
}

// Each change re-reads the file under the lock: values written by another
// object (or process) since a key was opened are kept.
TEST_F(RegistryStore, ConcurrentWritersKeepEachOthersValues) {
    TRegistry a, b;
    ASSERT_TRUE(a.OpenKey(kKey, true));
    ASSERT_TRUE(b.OpenKey(kKey, true));
    a.WriteString("FromA", "1");
    b.WriteString("FromB", "2");
    // Object a has not looked at the file since b wrote to it. If it saved only what it
    // remembered, FromB would be lost here.
    a.WriteString("FromA2", "3");
    // Object b sees FromA2 although it was written after b's own last write, so listing names
    // reads the file afresh too. The names come in the order in which they were first written.
    EXPECT_EQ(b.GetValueNames(), (std::vector<std::string>{"FromA", "FromB", "FromA2"}));

    constexpr int Children = 3, Writes = 25;
    pid_t pids[Children];
    for (int c = 0; c < Children; ++c) {
        // Separate processes share no memory, so only a lock that works between processes can keep
        // their writes apart. Each child names its values after its own number, which means that
        // no two children write the same value.
        pids[c] = ::fork();
        ASSERT_GE(pids[c], 0);
        // The child must not return into the test runner. It turns any exception into exit code 1
        // and leaves through _exit, which skips the destructors and exit handlers inherited from
        // the parent.
        if (pids[c] == 0) {
            int rc = 0;
            try {
                TRegistry reg;
                reg.OpenKey(kKey, true);
                for (int i = 0; i < Writes; ++i) reg.WriteInteger("P" + std::to_string(c) + "_" + std::to_string(i), i);
            } catch (...) {
                rc = 1;
            }
            ::_exit(rc);
        }
    }
    for (pid_t pid : pids) {
        int status = 0;
        // Waiting for all children comes before the count, since a child still running would make
        // the total too small.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TRegistry reader;
    ASSERT_TRUE(reader.OpenKeyReadOnly(kKey));
    // Three values from the objects above plus 3 children times 25 writes make 78. One lost update
    // would lower the count.
    EXPECT_EQ(reader.GetValueNames().size(), 3u + Children * Writes);
    // The last write of the last child: number 2 of 0 to 2, index 24 of 0 to 24.
    EXPECT_EQ(reader.ReadInteger("P2_24", -1), 24);
}

// A write that cannot complete raises naming the value and leaves the old file
// intact. The folder is made read-only; since that does not stop the superuser,
// the disk is also full.
TEST_F(RegistryStore, FailedWriteIsReportedAndKeepsTheOldFile) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteString("ProjectBasePath", "/old");
    const std::string before = StoreText();
    // Set after the first value was stored, since nothing can be written to a file under a limit
    // of 0 bytes. It lasts until the end of the test, so what follows only reads.
    zevtest::TScopedFileSizeLimit full(0);
    fs::permissions(F.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    try {
        reg.WriteString("ProjectBasePath", "/new");
        ADD_FAILURE() << "the write did not fail";
    } catch (const ERegistryException& e) {
        // rfind with position 0 tests whether the message starts with this text; a reason may
        // follow it.
        EXPECT_EQ(std::string(e.what()).rfind("Failed to write registry value \"ProjectBasePath\"", 0), 0u) << e.what();
    }
    // Removing files needs write permission on their folder, so the rights come back before the
    // fixture is torn down.
    fs::permissions(F.Path(), fs::perms::owner_all);
    EXPECT_EQ(StoreText(), before);
    // The object that failed also reports the old value and does not keep the new one as if it had
    // been saved.
    EXPECT_EQ(reg.ReadString("ProjectBasePath"), "/old");
}

TEST_F(RegistryStore, DamagedLinesAreSkipped) {
    // Four lines are bad in different ways: a name without its closing quote, a number with a
    // letter behind it, a hex byte with a single digit, and plain rubbish. The CRLF ends are
    // accepted, and the good line after the bad ones shows that reading goes on.
    zevtest::WriteText(RegistryFileName(TRegRoot::CurrentUser), "[Software\\Corvantis\\ZevLumo]\r\n"
                                                                "\"Good\"=sz:\"yes\"\r\n"
                                                                "\"Broken=sz:\"no\r\n"
                                                                "\"BadNumber\"=dword:12x\r\n"
                                                                "\"BadHex\"=hex:1\r\n"
                                                                "garbage\r\n"
                                                                "\"Also\"=dword:7\r\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    EXPECT_EQ(reg.GetValueNames(), (std::vector<std::string>{"Good", "Also"}));
    EXPECT_EQ(reg.ReadString("Good"), "yes");
    EXPECT_EQ(reg.ReadInteger("Also", 0), 7);
}

TEST_F(RegistryStore, IniWrapperUsesSubKeysAsSections) {
    // The wrapper is bound to one key. An empty section name means that key itself, and any other
    // section is a subkey of it.
    TRegistryIniFile ini(kKey);
    EXPECT_EQ(ini.ReadString("", "MaterialPath", "def"), "def");
    EXPECT_TRUE(ini.ReadBool("", "FullScreenFlag", true));
    ini.WriteString("", "MaterialPath", "/m");
    ini.WriteBool("", "FullScreenFlag", false);
    ini.WriteInteger("Setup", "Count", 4);
    EXPECT_EQ(ini.ReadString("", "materialpath", ""), "/m");
    EXPECT_FALSE(ini.ReadBool("", "FullScreenFlag", true));
    EXPECT_EQ(ini.ReadInteger("setup", "count", 0), 4);
    // The wrapper turns a stored integer into text, whereas ReadString of TRegistry raises for
    // one.
    EXPECT_EQ(ini.ReadString("Setup", "Count", ""), "4");

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    // Read through the plain registry, the value lies directly in the key, and the boolean has the
    // same "0" form as there.
    EXPECT_EQ(reg.ReadString("FullScreenFlag"), "0");
    EXPECT_TRUE(reg.KeyExists(kKey + "\\Setup"));

    ini.DeleteKey("", "MaterialPath");
    EXPECT_FALSE(ini.ValueExists("", "MaterialPath"));
    ini.DeleteKey("NoSuchSection", "x"); // nothing to do, no error
}

TEST(RegistryFolder, FollowsTheEnvironment) {
    // Takes the direct override away for the whole test; otherwise it would hide the two fallbacks
    // checked below.
    TScopedEnv dir("ZEV_REGISTRY_DIR", std::nullopt);
    {
        TScopedEnv xdg("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(RegistryFolder(), "/cfg/zevlumo/registry");
    }
    // Without XDG_CONFIG_HOME the folder falls back to .config under HOME.
    TScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
    TScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(RegistryFolder(), "/home/someone/.config/zevlumo/registry");
    EXPECT_EQ(RegistryFileName(TRegRoot::LocalMachine), "/home/someone/.config/zevlumo/registry/LocalMachine.reg");
}
