#include "database/EDPending.h"

#include "controls/FormBuilder.h"

#include <QLabel>

namespace zev {

TFormEDPending::TFormEDPending(QWidget* owner, const std::string& tabCaption) : TFormDataBaseBase(owner) {
    BuildForm<TFormEDPending>(*this, {"", kPageWidth, kPageHeight},
                              {
                                  {TKind::Label, "Label1", "", 0, 0, kPageWidth, kPageHeight},
                              });
    auto* label = Component<QLabel>("Label1");
    label->setAlignment(Qt::AlignCenter);
    label->setText(QStringLiteral("「%1」页尚未完成，目前无法编辑。").arg(QString::fromStdString(tabCaption)));
}

} // namespace zev
