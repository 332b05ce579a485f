#pragma once
// The attribute page: name, weapon or magic attribute, and the effect rates of the
// five resistance ranks A to E. An entry-list page declared by its tables.
#include "database/EntryListPage.h"

#include <array>

class QLabel;

namespace zev {

class TFormEDAttrib : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDAttrib(QWidget* owner = nullptr);

    // The glyphs of the ranks A to E beside their rates.
    std::array<QLabel*, 5> Images{};
};

} // namespace zev
