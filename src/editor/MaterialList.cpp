/*
 * Fills a list box with converted names and restores a selection together with its scroll
 * position.
 */
#include "editor/MaterialList.h"

#include "controls/IconListBox.h"
#include "platform/Cp936.h"
#include "platform/qt/QtText.h"

#include <QScrollBar>

namespace zev {

void FillMaterialList(TIconListBox& list, const std::vector<std::string>& entries) {
    list.clear();
    for (const std::string& entry : entries) list.addItem(Utf8(Cp936ToUtf8(entry)));
}

void SelectMaterialLine(TIconListBox& list, int index, int topLine) {
    list.SetItemIndex(index);
    // Lays the lines out now, so the scroll bar's range fits them before setValue limits topLine
    // to it.
    list.doItemsLayout();
    list.verticalScrollBar()->setValue(topLine);
}

} // namespace zev
