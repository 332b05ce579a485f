// A loop re-edited in the event editor keeps its whole body: the script stays byte
// for byte what it was.
#include "EventEditorFixture.h"

#include "EvCmdTestSupport.h"

using namespace zev;
using namespace zevtest;

namespace {

using LoopReEdit = TEventEditorFixture;

TEST_F(LoopReEdit, EditingANestedLoopLeavesThePageScriptUnchanged) {
    Open({MakeLine(12210, {}, {}, 0), MakeLine(12210, {}, {}, 1), MakeLine(12410, {}, "x", 2),
          MakeLine(22410, {}, "y", 2), MakeLine(12210, {}, {}, 2), MakeLine(10, {}, {}, 3), MakeLine(22210, {}, {}, 2),
          MakeLine(10, {}, {}, 2), MakeLine(22210, {}, {}, 1), MakeLine(10, {}, {}, 1), MakeLine(22210, {}, {}, 0)});
    const std::vector<uint8_t> before = ScriptBytes(Script());
    TModalScript noRuns; // the loop shows no window
    List().SetItemIndex(1);
    Key(Qt::Key_Space);
    EXPECT_EQ(ScriptBytes(Script()), before);
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_TRUE(noRuns.Ran().empty());
}

} // namespace
