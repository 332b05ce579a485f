#pragma once
// The terms the vocabulary sub-pages edit, in page order: sub-page, group, the
// caption before the edit, the inserted value shown between caption and edit (a
// display-only hint of what the game puts there), the term's field number and the
// most bytes the edit takes; and the groups' places on their sub-page.
#include <vector>

namespace zev {

struct TVocabGroup {
    int Page; // 1..5
    const char* Caption;
    int Left, Top, Width;
    int CaptionWidth; // the width of the row captions
    int PrefixWidth;  // the width of the inserted-value labels (0: none in this group)
};

struct TVocabRow {
    int Page;
    int Group; // index into VocabularyGroups()
    const char* Caption;
    const char* Prefix; // "" for none
    int Field;
    int MaxBytes;
};

const std::vector<TVocabGroup>& VocabularyGroups();
const std::vector<TVocabRow>& VocabularyRows();

// The height of one row of a group and the space above the first row.
inline constexpr int kVocabRowHeight = 22;
inline constexpr int kVocabGroupTop = 18;

} // namespace zev
