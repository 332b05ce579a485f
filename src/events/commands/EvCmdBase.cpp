/*
 * Builds the bare dialog that the command dialogs start from and runs it modally, counting only
 * mrOk as confirmed.
 */
#include "EvCmdBase.h"

#include "controls/FormBuilder.h"
#include "platform/qt/Help.h"

namespace zev {

TFormEvCmdBase::TFormEvCmdBase(QWidget* owner, int code) : TFormNoxBase(owner), FCode(code) {
    BuildFormRows(*this, {"FormEvCmdBase", 256, 185}, {});
}

bool TFormEvCmdBase::Execute() { return ShowModal() == mrOk; }

void TFormEvCmdBase::ButtonHelpClick() { ShowHelp(FCode); }

} // namespace zev
