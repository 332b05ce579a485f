// The answer file of started programs: answers in order, then the default answer,
// and the log of every box.
#include "platform/MessageBoxScript.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zevtest;

// Line ends of both kinds, a comment, a blank line and padding around a word are mixed on purpose,
// and none of them uses up an answer. "7" is taken as the number of IDNO, and "bogus" does use up
// its turn.
TEST(MessageBoxScript, AnswersInOrderThenTheDefaultAndLogsEveryBox) {
    TTempFolder folder;
    WriteText(folder / "answers", "Yes\r\n# the second box\n\n  Cancel \n7\nbogus\n");
    TMessageBoxScript script((folder / "answers").string(), (folder / "log").string());
    EXPECT_EQ(script.Show({"T", "first", MB_YESNO}), IDYES);
    EXPECT_EQ(script.Show({"T", "second", MB_OKCANCEL}), IDCANCEL);
    EXPECT_EQ(script.Show({"T", "third", MB_YESNO}), IDNO);
    EXPECT_EQ(script.Show({"T", "no answer\tin line", MB_OKCANCEL}), IDCANCEL); // "bogus": the default
    EXPECT_EQ(script.Show({"T", "used up", MB_YESNO}), IDNO);
    EXPECT_EQ(script.Show({"T", "used up", MB_OK}), IDOK);
    // Each log line is caption, text and the number of the answer, split by tabs. The tab inside
    // the fourth text is logged as a space, which keeps the line at three columns.
    EXPECT_EQ(ReadText(folder / "log"),
              "T\tfirst\t6\nT\tsecond\t2\nT\tthird\t7\nT\tno answer in line\t2\nT\tused up\t7\nT\tused up\t1\n");
}

TEST(MessageBoxScript, MissingFileAnswersEveryBoxWithItsDefault) {
    TTempFolder folder;
    // An empty log name means that no log is written.
    TMessageBoxScript script((folder / "missing").string(), "");
    EXPECT_EQ(script.Show({"T", "question", MB_YESNO}), IDNO);
    EXPECT_EQ(script.Show({"T", "info", MB_OK | MB_ICONINFORMATION}), IDOK);
    EXPECT_FALSE(std::filesystem::exists(folder / "log"));
}
