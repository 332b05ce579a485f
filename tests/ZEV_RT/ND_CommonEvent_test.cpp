/*
 * Checks common events as single records, through the RecordBytes suite, and as a table that is
 * saved and read back. Chunk 21 holds the byte size of the script and chunk 22 its lines, so the
 * two have to agree in what is written.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_CommonEvent.h"
#include "platform/Application.h"
#include "support/PlatformDoubles.h"

using namespace zev;
using namespace zevtest;

namespace {

const TRecordBytesCase kRows[] = {
    {"CommonEventNew", [] { return std::make_unique<TNoxCommonEventItem>(); },
     "0B 01 05  15 01 04  16 04 00 00 00 00  00"},
    {"CommonEventParallelOnSwitch",
     [] {
         auto c = std::make_unique<TNoxCommonEventItem>();
         c->Name = "P", c->Trigger = 4, c->SwitchUsed = 1, c->SwitchId = 0;
         // Code 10110 needs two bytes, CE 7E (78 times 128 plus 126), which makes the script five
         // bytes long instead of four.
         c->Script.Lines(0).Code = 10110;
         return c;
     },
     "01 01 50  0B 01 04  0C 01 01  0D 01 00  15 01 05  16 05 CE 7E 00 00 00  00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(CommonEvents, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(CommonEvent, MissingChunksReadAsTheClearedValues) {
    TNoxCommonEventItem c;
    // The values differ from the cleared ones, so the read has to reset what its data leaves out.
    c.Trigger = 3, c.SwitchId = 9, c.SwitchUsed = 1;
    c.LoadFromBytes(FromHex("0C 01 01  00"));
    EXPECT_EQ(c.Trigger, 5);
    EXPECT_EQ(c.SwitchId, 1);
    EXPECT_EQ(c.SwitchUsed, 1);
    ASSERT_EQ(c.Script.Count(), 1);
    EXPECT_EQ(c.Script.Lines(0).Code, 0);
}

TEST(CommonEvent, TableCopiesScriptsAndNamesItsLookups) {
    TNoxCommonEvent table;
    table.Reset(2);
    TNoxCommonEventItem& c = *table.Find(2);
    c.Name = "Heal";
    c.Script.Lines(0).Text = "Hi";
    EXPECT_EQ(c.Caption(), "0002:Heal");
    EXPECT_EQ(table.Find(1)->Caption(), "0001");

    TMemoryStream m;
    table.SaveToStream(m);
    TNoxCommonEvent back;
    // Saving leaves the stream at its end, so it must be rewound before the read.
    m.Seek(0);
    back.LoadFromStream(m);
    EXPECT_EQ(back.Find(2)->Script.Lines(0).Text, "Hi");
    // One byte each for code, indent, text length and parameter count, plus two for the text.
    EXPECT_EQ(back.Find(2)->ScriptSize, 6);

    TScopedApplicationTag off(0);
    try {
        table.GetById(3);
        ADD_FAILURE();
    } catch (const ECatalogLookupError& x) {
        EXPECT_STREQ(x.what(), "指定了无效的命令事件。");
    }
}
