/*
 * Checks the bytes a terrain record is stored as, both new and with four fields changed, by
 * handing the rows to the shared RecordBytes suite, and separately checks the initial values in
 * memory.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_Ground.h"

using namespace zev;
using namespace zevtest;

namespace {

const TRecordBytesCase kRows[] = {
    {"GroundNew", [] { return std::make_unique<TNoxGroundItem>(); }, "0B 01 00 0F 08 01 05 28 4F 46 46 29 00 00"},
    {"GroundNamedLowLayout",
     [] {
         auto g = std::make_unique<TNoxGroundItem>();
         g->Name = "G";
         g->CharDisplay = 3;
         // A terrain starts with 1 here, which the new record's bytes leave out; 0 differs from it
         // and is written as 07 01 00.
         g->AirshipPass = 0;
         g->LayoutMode = 2;
         return g;
     },
     "01 01 47 07 01 00 0B 01 03 0F 08 01 05 28 4F 46 46 29 00 2D 01 02 00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Ground, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(Ground, NewTerrainHoldsTheInitialValues) {
    TNoxGroundItem g;
    EXPECT_EQ((std::vector<int>{g.EncounterRate, g.AirshipPass, g.AirshipLand, g.SpecialRate1, g.SpecialRate2,
                                g.SpecialRate4, g.SpecialRate8, g.LayoutA, g.LayoutB, g.LayoutC}),
              (std::vector<int>{100, 1, 1, 15, 10, 10, 5, 120, 392, 16000}));
    EXPECT_EQ(g.StepSound.Name, "(OFF)");
}
