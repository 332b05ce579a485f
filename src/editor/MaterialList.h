#pragma once
// The material lists of the pickers: the lines of a list of material files, and
// the selected line with the line scrolled to the top.
#include <string>
#include <vector>

namespace zev {

class TIconListBox;

// Entries (code page 936) as the list's lines, replacing the old ones.
void FillMaterialList(TIconListBox& list, const std::vector<std::string>& entries);
// Selects line Index (-1: none) and scrolls line TopLine to the top (limited to
// the list's range).
void SelectMaterialLine(TIconListBox& list, int index, int topLine);

} // namespace zev
