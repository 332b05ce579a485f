/*
 * Checks the initial rates of an attribute and its byte form: the kind is written even when it is
 * 0, a rate only when it differs from its initial value.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_Attrib.h"

using namespace zev;
using namespace zevtest;

TEST(Attrib, NewRecordHasTheRankRatesAndAMissingKindReadsAsWeapon) {
    TNoxAttribItem a;
    EXPECT_EQ((std::vector<int>{a.RateA, a.RateB, a.RateC, a.RateD, a.RateE}),
              (std::vector<int>{300, 200, 100, 50, 0}));
    a.AttribKind = 1;
    // Both fields get values unlike the initial ones, so the results show that the read resets the
    // kind, which has no chunk here, and takes RateC from chunk 0D.
    a.RateC = 7;
    a.LoadFromBytes(FromHex("0D 01 05 00"));
    EXPECT_EQ(a.AttribKind, 0);
    EXPECT_EQ(a.RateC, 5);
}

namespace {
const TRecordBytesCase kRows[] = {
    {"AttribNew", [] { return std::make_unique<TNoxAttribItem>(); }, "02 01 00 00"},
    {"AttribMagicNamed",
     [] {
         auto a = std::make_unique<TNoxAttribItem>();
         a->Name = "F";
         a->AttribKind = 1;
         a->RateE = 10;
         return a;
     },
     "01 01 46 02 01 01 0F 01 0A 00"},
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Attrib, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);
