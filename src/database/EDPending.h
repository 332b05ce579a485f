#pragma once
// The page of a tab whose editor is not built yet: a notice and nothing to edit.
#include "database/DataBaseBase.h"

#include <string>

namespace zev {

class TFormEDPending : public TFormDataBaseBase {
    Q_OBJECT
public:
    TFormEDPending(QWidget* owner, const std::string& tabCaption);
};

} // namespace zev
