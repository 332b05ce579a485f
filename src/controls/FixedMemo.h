#pragma once
// A multi-line text box that never scrolls: it holds MaxLines lines of its width
// and refuses every edit that would need more. Ctrl+Enter fires OnCtrlReturn and
// Escape fires OnCancel (neither inserts anything, and Escape never reaches the
// dialog). Lines are laid out at a fixed pitch of 12 pixels, so a box of the
// message dialog's 54 pixels holds exactly 4 lines whatever the font.
//
// A QTextEdit underneath: the plain-text edit's layout ignores fixed line heights.
#include <QTextEdit>

namespace zev {

inline constexpr int kFixedMemoLinePitch = 12;

// The lines a text takes when wrapped at a width in a font, as the memo wraps
// (at word boundaries, else anywhere); every line break starts a line, so a text
// ending in one has a last, empty line.
QStringList WrapLines(const QString& text, const QFont& font, int width);

class TFixedMemo : public QTextEdit {
    Q_OBJECT
public:
    explicit TFixedMemo(QWidget* parent = nullptr);

    int MaxLines() const { return (height() - 6) / kFixedMemoLinePitch; }
    QString Text() const { return toPlainText(); }
    void SetText(const QString& text);
    // The width the text wraps at.
    int LayoutWidth() const;
    int LineCount() const { return int(WrapLines(Text(), font(), LayoutWidth()).size()); }
    // The lines the memo shows, without a final empty line.
    QStringList ShownLines() const;

Q_SIGNALS:
    void OnCtrlReturn();
    void OnCancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Runs an edit and puts text, caret and selection back when it needs too many lines.
    template <class F>
    void Guarded(F edit);
    void ApplyLinePitch();
    void PasteText(QString text);
};

} // namespace zev
