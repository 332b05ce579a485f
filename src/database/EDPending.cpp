/*
 * Builds the page from a one-row form declaration: a centred label as large as the page, whose
 * text is set after the build because it includes the tab's caption.
 */
#include "database/EDPending.h"

#include "controls/FormBuilder.h"
#include "platform/qt/QtText.h"

#include <QLabel>

namespace zev {

TFormEDPending::TFormEDPending(QWidget* owner, const std::string& tabCaption) : TFormDataBaseBase(owner) {
    QLabel* label = nullptr;
    BuildForm<TFormEDPending>(*this, {"", kPageWidth, kPageHeight},
                              {
                                  {TKind::Label, Stored("Label1", label), "", 0, 0, kPageWidth, kPageHeight},
                              });
    label->setAlignment(Qt::AlignCenter);
    label->setText(QStringLiteral("「%1」页尚未完成，目前无法编辑。").arg(Utf8(tabCaption)));
}

} // namespace zev
