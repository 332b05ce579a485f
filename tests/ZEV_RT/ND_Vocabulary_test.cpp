/*
 * Checks the vocabulary record, in which each term is a string stored in a chunk of its own id.
 * Some terms belong to the record itself, others to its three shops and two inns, but Term reaches
 * them all by id. The tests walk the bytes of a cleared record, load hand-made bytes, and send
 * every term through a save and a load.
 */
#include "ZEV_RT/ND_Vocabulary.h"
#include "ZEV_RT/StreamUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace zev;
using namespace zevtest;

TEST(Vocabulary, ClearedRecordWritesEveryTermEmpty) {
    // Ids 1..153 hold a term except these.
    const std::set<int> unused = {1,  3,  40,  52,  53,  65,  66,  78,  79,  90,  91,  94,  96,  97,
                                  98, 99, 100, 109, 111, 113, 116, 141, 142, 143, 144, 145, 149, 150};
    TNoxVocabulary v;
    // Placed in a shop so that Clear is seen to reach the nested texts as well.
    v.GetShop(2)->Texts[TNoxVocabularyShop::Sold] = "x";
    v.Clear();
    TBytes bytes = v.SaveToBytes();
    // The 106 terms with ids below 128 take 2 bytes each (id and length 0), the 19 above take 3
    // because their id needs two bytes, and the closing 0 adds one: 212 + 57 + 1 = 270.
    EXPECT_EQ(bytes.size(), 270u);

    TMemoryStream s(bytes);
    std::vector<int> ids;
    // Id 0 ends the record. Every length is 0, so there is no text to skip before the next id.
    for (int32_t id; (id = ReadVarInt(s)) != 0;) {
        ids.push_back(id);
        EXPECT_EQ(ReadVarInt(s), 0) << "term " << id;
    }
    EXPECT_EQ(s.Remaining(), 0u);
    std::vector<int> expected;
    for (int id = 1; id <= 153; ++id)
        if (!unused.count(id)) expected.push_back(id);
    EXPECT_EQ(ids, expected);
}

TEST(Vocabulary, TermsAreReadByIdIntoRecordShopsAndInns) {
    TNoxVocabulary v;
    *v.Term(TNoxVocabulary::vtCurrency) = "G";
    v.GetInn(0)->Texts[TNoxVocabularyInn::Stay] = "old";
    // 38 "ABC", 42 "D", 89 "E", 153 (two-byte id) "F", 40 (no term) "Z"; an empty 2.
    v.LoadFromBytes(FromHex("02 00  26 03 41 42 43  28 01 5A  2A 01 44  59 01 45  81 19 01 46  00"));
    EXPECT_EQ(*v.Term(TNoxVocabulary::vtBattleStart), "ABC");
    EXPECT_EQ(v.GetShop(0)->Texts[TNoxVocabularyShop::GreetingAgain], "D");
    EXPECT_EQ(*v.Term(42), "D");
    EXPECT_EQ(v.GetInn(1)->Texts[TNoxVocabularyInn::Cancel], "E");
    EXPECT_EQ(*v.Term(TNoxVocabulary::vtNo), "F");
    EXPECT_EQ(*v.Term(TNoxVocabulary::vtCurrency), "");
    EXPECT_EQ(v.GetInn(0)->Texts[TNoxVocabularyInn::Stay], "");

    // Every term id reaches a distinct string, and the string written is the one read.
    TNoxVocabulary w;
    for (int id = 1; id <= 153; ++id)
        if (std::string* t = w.Term(id)) *t = std::to_string(id);
    TNoxVocabulary back;
    back.LoadFromBytes(w.SaveToBytes());
    int terms = 0;
    // Runs past both ends of 1..153, so ids 0 and 154 to 160 are checked for null too.
    for (int id = 0; id <= 160; ++id) {
        if (!TNoxVocabulary::IsTermId(id)) {
            EXPECT_EQ(back.Term(id), nullptr) << id;
            continue;
        }
        ++terms;
        EXPECT_EQ(*back.Term(id), std::to_string(id));
    }
    EXPECT_EQ(terms, TNoxVocabulary::kTermCount);
    // 54 is the first id after the unused pair 52, 53, and 77 the last before the unused pair 78,
    // 79.
    EXPECT_EQ(back.GetShop(1)->Texts[TNoxVocabularyShop::Greeting], "54");
    EXPECT_EQ(back.GetShop(2)->Texts[TNoxVocabularyShop::Sold], "77");
    EXPECT_EQ(back.GetInn(1)->Texts[TNoxVocabularyInn::OfferBeforePrice], "85");
}

TEST(Vocabulary, ShopAndInnIndexesOutsideAnswerNull) {
    TNoxVocabulary v;
    EXPECT_NE(v.GetShop(2), nullptr);
    EXPECT_EQ(v.GetShop(3), nullptr);
    EXPECT_EQ(v.GetShop(-1), nullptr);
    EXPECT_NE(v.GetInn(1), nullptr);
    EXPECT_EQ(v.GetInn(2), nullptr);
    EXPECT_EQ(v.GetInn(-1), nullptr);
}
