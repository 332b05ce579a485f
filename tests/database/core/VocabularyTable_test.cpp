// The table the vocabulary sub-pages are laid out from: every row sits in a group of
// its own sub-page, edits a term the vocabulary record holds (each term once), and the
// groups of a sub-page, as tall as their rows make them, do not cover one another.
#include "database/core/VocabularyTable.h"

#include "ZEV_RT/ND_Vocabulary.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using zev::VocabularyGroups;
using zev::VocabularyRows;

TEST(VocabularyTable, EveryRowSitsInAGroupOfItsOwnSubPage) {
    const auto& groups = VocabularyGroups();
    for (const auto& row : VocabularyRows()) {
        SCOPED_TRACE(row.Field);
        EXPECT_GE(row.Page, 1);
        EXPECT_LE(row.Page, 5);
        ASSERT_GE(row.Group, 0);
        ASSERT_LT(row.Group, static_cast<int>(groups.size()));
        EXPECT_EQ(groups[row.Group].Page, row.Page);
        EXPECT_GT(row.MaxBytes, 0);
        // A prefix is shown only in a group with a prefix column.
        if (row.Prefix[0] != '\0') EXPECT_GT(groups[row.Group].PrefixWidth, 0);
    }
}

TEST(VocabularyTable, EveryRowEditsATermOfTheRecordAndNoTermTwice) {
    zev::TNoxVocabulary record;
    std::set<int> seen;
    for (const auto& row : VocabularyRows()) {
        SCOPED_TRACE(row.Field);
        EXPECT_TRUE(zev::TNoxVocabulary::IsTermId(row.Field));
        EXPECT_NE(record.Term(row.Field), nullptr);
        EXPECT_TRUE(seen.insert(row.Field).second) << "edited twice";
    }
}

TEST(VocabularyTable, GroupsOfASubPageDoNotOverlap) {
    const auto& groups = VocabularyGroups();
    std::map<int, int> rows; // by group
    for (const auto& row : VocabularyRows()) ++rows[row.Group];
    struct TBox {
        int Left, Top, Right, Bottom;
    };
    std::vector<TBox> boxes;
    for (size_t g = 0; g < groups.size(); ++g) {
        EXPECT_GT(rows[static_cast<int>(g)], 0) << groups[g].Caption << " has no rows";
        EXPECT_LT(groups[g].CaptionWidth + groups[g].PrefixWidth, groups[g].Width) << groups[g].Caption;
        const int height = zev::kVocabGroupTop + rows[static_cast<int>(g)] * zev::kVocabRowHeight;
        boxes.push_back({groups[g].Left, groups[g].Top, groups[g].Left + groups[g].Width, groups[g].Top + height});
    }
    for (size_t a = 0; a < groups.size(); ++a)
        for (size_t b = a + 1; b < groups.size(); ++b) {
            if (groups[a].Page != groups[b].Page) continue;
            const TBox& x = boxes[a];
            const TBox& y = boxes[b];
            const bool apart = x.Right <= y.Left || y.Right <= x.Left || x.Bottom <= y.Top || y.Bottom <= x.Top;
            EXPECT_TRUE(apart) << groups[a].Caption << " covers " << groups[b].Caption;
        }
}

} // namespace
