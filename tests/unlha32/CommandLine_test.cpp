// Parsing of the command line and the list file, and Windows-like name matching.
#include "unlha32/CodePage.h"
#include "unlha32/CommandLine.h"
#include "unlha32/ListFile.h"
#include "unlha32/UnlhaResult.h"
#include "unlha32/Wildcard.h"

#include <gtest/gtest.h>

using namespace zev::unlha;

// Feeds literal command lines, list-file text and name patterns to the archiver's parsers and
// checks the fields they return or the code of the EUnlhaError they throw. A command line yields a
// command letter, switches and an archive, followed by list files and names for "a" or a target
// folder for "x". In a list file a quoted line sets the base for the names after it. Where an
// error is expected, ADD_FAILURE directly after the call catches a parser that returns normally.
TEST(CommandLine, TheTwoFormsTheSystemUses) {
    const TUnlhaCommand a = ParseCommandLine("a -+ -r2 -d \"/tmp/x y/Quest.lzh\" @/tmp/x y/Response.lst");
    EXPECT_EQ(a.Command, 'a');
    EXPECT_TRUE(a.Recursive);
    EXPECT_TRUE(a.StoreFolders);
    EXPECT_EQ(a.Archive, "/tmp/x y/Quest.lzh");
    EXPECT_EQ(a.ListFiles, std::vector<std::string>{"/tmp/x y/Response.lst"});

    // A backslash is no escape: a Windows-like folder ending in one closes at the quote.
    const TUnlhaCommand x = ParseCommandLine("x -+ \"C:\\Temp\\Quest.lzh\" \"D:\\Games\\Quest\\\"");
    EXPECT_EQ(x.Command, 'x');
    EXPECT_EQ(x.Archive, "C:\\Temp\\Quest.lzh");
    EXPECT_EQ(x.Target, "D:\\Games\\Quest\\");

    // The command letter may be upper case, a quote may open after the @, and a tab separates
    // names just as a blank does.
    const TUnlhaCommand q = ParseCommandLine("A \"/a b/c.lzh\" @\"/l i/s t.lst\" extra\tname");
    EXPECT_FALSE(q.Recursive);
    EXPECT_EQ(q.ListFiles, std::vector<std::string>{"/l i/s t.lst"});
    EXPECT_EQ(q.Names, (std::vector<std::string>{"extra", "name"}));
}

// The lines include unknown commands and switches, a missing archive, list or target, a surplus
// argument and an unclosed quote. "-r2" is fine for "a" but refused for "x".
TEST(CommandLine, MalformedLinesAreBadCommands) {
    for (const char* line :
         {"", "   ", "e a.lzh d/", "ax a.lzh @l", "a -r a.lzh @l", "a -D a.lzh @l", "a -+ -r2 -d a.lzh", "a -+ a.lzh @",
          "x a.lzh", "x -r2 a.lzh d/", "x a.lzh d/ more", "x \"a.lzh d/", "a -+"}) {
        try {
            ParseCommandLine(line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const EUnlhaError& e) {
            EXPECT_EQ(e.Code(), UNLHA_BAD_COMMAND) << line;
        }
    }
}

TEST(ListFile, BaseLinesNamesAndEncodings) {
    std::string hero;
    // The parser takes the file's raw CP936 bytes and returns UTF-8, so the base is encoded here
    // and compared as UTF-8 below.
    ASSERT_TRUE(Utf8ToCp936("\"/游戏/素材/\"", hero));
    const std::string text = "loose.txt\r\n" + hero + "\r\nCharSet\r\n\r\nMap????.nmu\n\"/p/\"\r\n";
    const std::vector<TListEntry> e = ParseListFile(text);
    // Six lines give three entries, because the blank line and the two base lines add none.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].Base, "");
    EXPECT_EQ(e[0].Name, "loose.txt");
    EXPECT_EQ(e[1].Base, "/游戏/素材/");
    EXPECT_EQ(e[1].Name, "CharSet");
    EXPECT_EQ(e[2].Name, "Map????.nmu"); // a bare LF ends a line too; the last base adds nothing

    try {
        ParseListFile("\x81\r\n"); // a lead byte without its second byte
        ADD_FAILURE();
    } catch (const EUnlhaError& err) {
        EXPECT_EQ(err.Code(), UNLHA_LIST_UNREADABLE);
    }
}

TEST(Wildcard, MatchesLikeWindows) {
    struct TCase {
        const char* Pattern;
        const char* Name;
        bool Match;
    };
    for (const TCase& c : {TCase{"Map????.nmu", "Map0001.nmu", true}, TCase{"Map????.nmu", "MAP0001.NMU", true},
                           TCase{"Map????.nmu", "Map001.nmu", false}, TCase{"Map????.nmu", "Map00001.nmu", false},
                           TCase{"Map????.nmu", "Map0001.nmu.bak", false}, TCase{"*.png", "a.b.png", true},
                           TCase{"*", "", true}, TCase{"a*b*c", "aXbYbZc", true}, TCase{"a*b*c", "aXbYcZ", false},
                           TCase{"??.txt", "勇者.txt", true}, TCase{"?.txt", "勇者.txt", false}})
        EXPECT_EQ(WildcardMatch(c.Pattern, c.Name), c.Match) << c.Pattern << " " << c.Name;
    EXPECT_TRUE(SameNameIgnoringCase("CharSet", "charset"));
    EXPECT_FALSE(SameNameIgnoringCase("CharSet", "CharSets"));
}
