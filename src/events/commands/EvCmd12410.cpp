// Comment: up to four lines of free text in a memo that never scrolls. Esc in the
// memo cancels the dialog and Ctrl+Enter confirms it.
#include "EvCmdBase.h"
#include "events/core/CommentLines.h"

#include "controls/FixedMemo.h"
#include "controls/FormBuilder.h"
#include "platform/qt/QtText.h"

#include <QPushButton>
#include <QShowEvent>

namespace zev {

class TFormEvCmd12410 final : public TFormEvCmdBase {
    Q_OBJECT
public:
    explicit TFormEvCmd12410(QWidget* owner);

    TFixedMemo* FixedMemo1 = nullptr;
    QPushButton* ButtonOk = nullptr;

    void FormShow();
    void ButtonOkClick();
    void FixedMemo1Cancel() { ModalResult = mrCancel; }
    void FixedMemo1CtrlReturn() { ButtonOk->click(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool FShown = false;
};

TFormEvCmd12410::TFormEvCmd12410(QWidget* owner) : TFormEvCmdBase(owner, kCommentCode) {
    using F = TFormEvCmd12410;
    // The memo is 54 pixels high: four lines at the memo's fixed pitch.
    BuildForm<F>(
        *this, {"注解", 321, 113},
        {
            // kind             name           caption  left top  w    h   flags handler
            {TKind::TabControl, "TabControl1", "", 8, 8, 305, 72},
            {TKind::FixedMemo, Stored("FixedMemo1", &F::FixedMemo1), "", 8, 9, 289, 54, 0, nullptr, "TabControl1"},
            {TKind::Button, Stored("ButtonOk", &F::ButtonOk), "确定", 76, 80, 75, 25, cfDefault | cfModalOk,
             &F::ButtonOkClick},
            {TKind::Button, "ButtonCancel", "取消", 157, 80, 75, 25, cfCancel | cfModalCancel},
            {TKind::Button, "ButtonHelp", "帮助(&H)", 238, 80, 75, 25, 0, &F::ButtonHelpClick},
        });
    connect(FixedMemo1, &TFixedMemo::OnCancel, this, [this] { Dispatch([this] { FixedMemo1Cancel(); }); });
    connect(FixedMemo1, &TFixedMemo::OnCtrlReturn, this, [this] { Dispatch([this] { FixedMemo1CtrlReturn(); }); });
}

void TFormEvCmd12410::showEvent(QShowEvent* event) {
    TFormEvCmdBase::showEvent(event);
    if (FShown) return;
    FShown = true;
    Dispatch([this] { FormShow(); });
}

void TFormEvCmd12410::FormShow() {
    const int maxLines = FixedMemo1->MaxLines();
    QStringList lines;
    if (Script)
        for (const std::string& text : CommentMemoLines(*Script, maxLines)) lines << FromCp936(text);
    FixedMemo1->SetText(lines.join(u'\n'));
    // Stored lines too wide for the memo wrap; what does not fit is dropped, as typing
    // it would be refused.
    if (FixedMemo1->LineCount() > maxLines) FixedMemo1->SetText(FixedMemo1->ShownLines().mid(0, maxLines).join(u'\n'));
    FixedMemo1->setFocus(Qt::OtherFocusReason);
}

void TFormEvCmd12410::ButtonOkClick() {
    if (!Script) return;
    std::vector<std::string> lines;
    for (const QString& line : FixedMemo1->ShownLines()) lines.push_back(ToCp936(line));
    WriteCommentLines(*Script, std::move(lines));
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd12410(QWidget* owner) { return std::make_unique<TFormEvCmd12410>(owner); }

} // namespace zev

#include "EvCmd12410.moc"
