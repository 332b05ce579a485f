// The terms of the first database of new projects: every term the terms pages show
// holds a text that fits its edit; the terms they do not show stay empty.
#include "database/core/VocabularyTable.h"

#include "ZEV_RT/DataBaseObj.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#ifdef ZEV_FIRST_DATABASE_FILE
namespace {

TEST(FirstTerms, EveryShownTermIsFilledWithinItsEditsLimitAndTheOthersStayEmpty) {
    zev::TNoxDataBase db;
    ASSERT_TRUE(db.LoadFromFile(ZEV_FIRST_DATABASE_FILE));
    const zev::TNoxVocabulary& terms = db.Vocabulary;
    std::set<int> shown;
    for (const auto& row : zev::VocabularyRows()) {
        SCOPED_TRACE(row.Field);
        shown.insert(row.Field);
        const std::string* term = terms.Term(row.Field);
        ASSERT_NE(term, nullptr);
        EXPECT_FALSE(term->empty());
        EXPECT_LE(static_cast<int>(term->size()), row.MaxBytes); // code page 936 bytes
    }
    for (int id = 0; id <= 200; ++id) {
        if (shown.count(id) || !terms.Term(id)) continue;
        EXPECT_EQ(*terms.Term(id), "") << id;
    }
}

} // namespace
#endif
