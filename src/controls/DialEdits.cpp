/*
 * Provides a line edit that selects its text on getting the focus, a number edit with a drag dial
 * and two arrows, and a text edit limited by its bytes in code page 936. In the number edit the
 * dial, the arrows, the arrow keys and the wheel end in SetValue, which clamps; typed text gets
 * there through TextChanged once it is long enough, or when the focus leaves. FLastGood holds the
 * last clamped value and replaces text that is no number. In the byte-limited edit TUserEdit marks
 * a user's change while it runs, and TByteLimitValidator reads that mark.
 */
#include "controls/DialEdits.h"

#include "controls/ControlPaint.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QValidator>
#include <qdrawutil.h>

#include <algorithm>
#include <climits>

namespace zev {

namespace {
constexpr int kDialWidth = 10;
constexpr int kArrowWidth = 16;
constexpr int kFrameWidth = 2;
constexpr int kNoLengthLimit = 32767;

// A sum beyond the 32-bit range stays at its end instead of wrapping round, so a
// step at the largest value never jumps to the other limit. The limits are then
// applied by SetValue alone.
int Saturated(long long value) { return int(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// The clipboard's text when it holds text.
std::optional<QString> ClipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return data->text();
}
} // namespace

// Reads optional spaces, a sign, a $ or 0x prefix and then digits up to the end of the text: "
// -$1F" gives -31. Another character, even a space after the digits, an empty text or a number
// outside the int range gives nullopt.
std::optional<int> ParseInteger(const QString& text) {
    int pos = 0;
    const int n = int(text.size());
    while (pos < n && text[pos] == u' ') ++pos;
    bool negative = false;
    if (pos < n && (text[pos] == u'-' || text[pos] == u'+')) negative = text[pos++] == u'-';
    int base = 10;
    if (pos < n && text[pos] == u'$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < n && text[pos] == u'0' && (text[pos + 1] == u'x' || text[pos + 1] == u'X')) {
        base = 16;
        pos += 2;
    }
    if (pos == n) return std::nullopt;
    long long value = 0;
    for (; pos < n; ++pos) {
        int digit = -1;
        char16_t c = text[pos].unicode();
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * base + digit;
        // The bound is one above INT_MAX, so that the digits of -2147483648 pass; without a minus
        // the range test below refuses them. Testing at each digit also keeps a long text from
        // overflowing value.
        if (value > 1LL + INT_MAX) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return int(value);
}

// --- TAutoSelectEdit ---------------------------------------------------------

TAutoSelectEdit::TAutoSelectEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    // Keeps two pixels free on each side for the edge that paintEvent draws in place of the edit's
    // own frame.
    setContentsMargins(kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth);
    // A click takes the focus in mousePressEvent, which must know whether the edit
    // had it before.
    setFocusPolicy(Qt::TabFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShowSelection(false);
}

void TAutoSelectEdit::mousePressEvent(QMouseEvent* event) {
    const bool hadFocus = hasFocus();
    if (!hadFocus) setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton && !hadFocus && FAutoSelect) {
        // The click only gives the focus; the press never reaches the edit, so
        // neither do the moves and the release that belong to it.
        selectAll();
        FSwallowMouse = true;
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TAutoSelectEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!FSwallowMouse) QLineEdit::mouseMoveEvent(event);
}

void TAutoSelectEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (FSwallowMouse) {
        FSwallowMouse = false;
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TAutoSelectEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press of a double click goes to the edit, so the release after it must get through as
    // well.
    FSwallowMouse = false;
    QLineEdit::mouseDoubleClickEvent(event);
}

void TAutoSelectEdit::focusInEvent(QFocusEvent* event) {
    ShowSelection(true);
    QLineEdit::focusInEvent(event);
    if (FAutoSelect && event->reason() != Qt::MouseFocusReason) selectAll();
}

void TAutoSelectEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu opened over the edit keeps the selection in view.
    if (event->reason() != Qt::PopupFocusReason) ShowSelection(false);
}

void TAutoSelectEdit::ShowSelection(bool shown) {
    // Hiding saves the real colours first. Without this test a second hide would save the hiding
    // colours over them, and the selection would stay invisible.
    if (shown == FSelectionShown) return;
    FSelectionShown = shown;
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (shown) {
            colours.setColor(group, QPalette::Highlight, FHighlight[group]);
            colours.setColor(group, QPalette::HighlightedText, FHighlightedText[group]);
        } else {
            FHighlight[group] = colours.color(group, QPalette::Highlight);
            FHighlightedText[group] = colours.color(group, QPalette::HighlightedText);
            // Hides the selection by giving it the colours of plain text; the selected range
            // itself stays.
            colours.setColor(group, QPalette::Highlight, colours.color(group, QPalette::Base));
            colours.setColor(group, QPalette::HighlightedText, colours.color(group, QPalette::Text));
        }
    }
    setPalette(colours);
}

void TAutoSelectEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
}

void TAutoSelectEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // Without the disconnect the entry would paste twice, once by the line edit and once by
        // Paste.
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { Paste(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// --- TDialEdit ---------------------------------------------------------------

TDialEdit::TDialEdit(QWidget* parent) : TAutoSelectEdit(parent) {
    FDial = new TDialButton(*this);
    FUp = new TSpinButton(*this, true);
    FDown = new TSpinButton(*this, false);
    resize(89, 20);
    setText(QStringLiteral("0"));
    setMaxLength(kNoLengthLimit);
    connect(this, &QLineEdit::textChanged, this, &TDialEdit::TextChanged);
}

int TDialEdit::Clamped(long long value) const {
    // The limits are set one after the other, so the minimum can be above the maximum for a while.
    // These two tests still answer one of the limits then, where std::clamp would be undefined.
    if (value < FMinValue) return FMinValue;
    if (value > FMaxValue) return FMaxValue;
    return int(value);
}

int TDialEdit::Clamp(long long value) {
    FLastGood = Clamped(value);
    return FLastGood;
}

// Reading also stores: the clamped result goes to FLastGood, the fallback for text that is no
// number. The text is left alone, so with limits 1..5000 a typed "0" stays on show while the
// answer is 1.
int TDialEdit::GetValue() {
    std::optional<int> parsed = ParseInteger(text());
    return Clamp(parsed ? *parsed : FLastGood);
}

void TDialEdit::SetValue(int value) {
    QString s = QString::number(Clamp(value));
    // A value shown already leaves the text, the selection and the caret as they
    // are: re-showing a value (a limit written again, a window showing its fields
    // after each keystroke) must not select what the user is typing, or the next
    // key would replace it.
    if (text() == s) return;
    setText(s);
    if (hasFocus() && FAutoSelect) selectAll();
    else end(false);
}

void TDialEdit::SetMinValue(int value) {
    FMinValue = value;
    UpdateLimits();
}

void TDialEdit::SetMaxValue(int value) {
    FMaxValue = value;
    UpdateLimits();
}

void TDialEdit::UpdateLimits() {
    // A minus sign counts: limits of -100 and 50 give 4. The length is set before SetValue, whose
    // setText runs TextChanged, which compares with it.
    FMaxLength = int(std::max(QString::number(FMaxValue).size(), QString::number(FMinValue).size()));
    // The typing limit is the edit's; the program's own text is never cut by it.
    setMaxLength(kNoLengthLimit);
    SetValue(GetValue());
    setMaxLength(FMaxLength);
}

// Rewrites the text as its clamped value without selecting it, so that typing goes on at the end.
// The setText inside runs TextChanged and can bring it here again; that inner call finds the text
// already right and changes nothing, which ends the recursion.
void TDialEdit::Normalise() {
    bool autoSelect = FAutoSelect;
    FAutoSelect = false;
    SetValue(GetValue());
    FAutoSelect = autoSelect;
}

void TDialEdit::TextChanged() {
    // Shorter text is left as typed, because it may be on the way to a valid number; leaving the
    // edit puts it right. With limits 1..5000, "0" stays, "0012" becomes "12" and "9999" becomes
    // "5000".
    if (text().size() >= FMaxLength) Normalise();
    Q_EMIT OnChange();
}

void TDialEdit::SetEditRect() { setTextMargins(0, 0, kDialWidth + kArrowWidth + 2, 0); }

void TDialEdit::resizeEvent(QResizeEvent* event) {
    TAutoSelectEdit::resizeEvent(event);
    const QRect client = contentsRect();
    const int w = client.width(), h = client.height();
    const int x = client.left(), y = client.top();
    FDial->setGeometry(x + w - kDialWidth, y, kDialWidth, h);
    FUp->setGeometry(x + w - kDialWidth - kArrowWidth, y, kArrowWidth, h / 2);
    FDown->setGeometry(x + w - kDialWidth - kArrowWidth, y + h / 2, kArrowWidth, h - h / 2);
    SetEditRect();
}

// Counts from the clamped value: 4998 + 5 with a maximum of 5000 gives 5000. The delta is 64 bits
// wide, so the sum does not overflow before Saturated sees it.
void TDialEdit::Step(long long delta) {
    SetValue(Saturated(GetValue() + delta));
    selectAll();
}

void TDialEdit::DialDown() {
    SetValue(GetValue());
    FDragStart = GetValue();
    selectAll();
}

// The distance is the whole way since the press, not since the last move, so going back to the
// start brings the first value back even after a limit was hit. From 100 with an increment of 5,
// 12 pixels give 160.
void TDialEdit::DialDrag(int distance) {
    SetValue(Saturated(FDragStart + static_cast<long long>(distance) * FIncrement));
    selectAll();
}

void TDialEdit::SpinUp() { Step(FIncrement); }

// Widened before the minus, because the negative of INT_MIN does not fit an int.
void TDialEdit::SpinDown() { Step(-static_cast<long long>(FIncrement)); }

void TDialEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
        (event->modifiers() & Qt::AltModifier)) {
        // The dialog's keys: the window presses its default or cancel button.
        event->ignore();
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        Step(key == Qt::Key_Up ? static_cast<long long>(FIncrement) : -static_cast<long long>(FIncrement));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        event->accept();
        return;
    }
    TAutoSelectEdit::keyPressEvent(event);
}

void TDialEdit::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta > 0) Step(FIncrement);
    else if (delta < 0) Step(-static_cast<long long>(FIncrement));
    TAutoSelectEdit::wheelEvent(event);
}

void TDialEdit::focusOutEvent(QFocusEvent* event) {
    TAutoSelectEdit::focusOutEvent(event);
    // Text that TextChanged left alone, such as an empty one or "0", becomes a number within the
    // limits here.
    Normalise();
}

void TDialEdit::Paste() {
    std::optional<QString> clip = ClipboardText();
    if (!clip) {
        QLineEdit::paste();
        return;
    }
    QString cut = *clip;
    // The text ends at the first control character: "12", a tab and "34" paste as 12.
    auto stop = std::find_if(cut.begin(), cut.end(), [](QChar c) { return c.unicode() < 32; });
    cut.truncate(stop - cut.begin());
    insert(cut);
}

// --- TDialButton -------------------------------------------------------------

TDialButton::TDialButton(TDialEdit& edit) : QWidget(&edit), FEdit(edit) {
    resize(kDialWidth, 16);
    setCursor(Qt::ArrowCursor);
}

void TDialButton::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) {
        FPressed = false;
        update();
        return;
    }
    if (FEdit.isEnabled() && FEdit.focusPolicy() != Qt::NoFocus) FEdit.setFocus(Qt::MouseFocusReason);
    FPressed = true;
    // Screen coordinates grow downwards, so mouseMoveEvent subtracts the new y from this one: from
    // 500 up to 488 gives +12.
    FPressY = int(event->globalPosition().y());
    FEdit.DialDown();
    update();
    setCursor(Qt::SplitVCursor);
}

void TDialButton::mouseMoveEvent(QMouseEvent* event) {
    if (FPressed) FEdit.DialDrag(FPressY - int(event->globalPosition().y()));
}

void TDialButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    FPressed = false;
    update();
    setCursor(Qt::ArrowCursor);
}

void TDialButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawButtonFace(painter, rect(), FPressed);
    // Right and bottom are exclusive edges, as the outline's corners are.
    int left = 1, top = 4, right = width() - 1, bottom = height() - 4;
    // At 10 x 16 the raised diamond has the corners (4, 3), (0, 7), (4, 11) and (8, 7); the
    // pressed one lies one pixel further right and down.
    if (!FPressed) {
        --left, --top, --right, --bottom;
    }
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    painter.setPen(SysColor(FEdit.isEnabled() ? TSysColor::BtnText : TSysColor::GrayText));
    const QPoint outline[] = {{mx, top}, {left, my}, {mx, bottom}, {right, my}, {mx, top}};
    painter.drawPolyline(outline, 5);
}

// --- TSpinButton -------------------------------------------------------------

TSpinButton::TSpinButton(TDialEdit& edit, bool up) : QWidget(&edit), FEdit(edit), FUp(up), FTimer(new QTimer(this)) {
    resize(kArrowWidth, 8);
    setCursor(Qt::ArrowCursor);
    FTimer->setObjectName("RepeatTimer");
    connect(FTimer, &QTimer::timeout, this, &TSpinButton::RepeatTick);
}

void TSpinButton::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) {
        Release();
        return;
    }
    if (FEdit.isEnabled() && FEdit.focusPolicy() != Qt::NoFocus) FEdit.setFocus(Qt::MouseFocusReason);
    FPressed = true;
    FUp ? FEdit.SpinUp() : FEdit.SpinDown();
    update();
    // The first step comes with the press, the next after 400 ms and then one each 100 ms, set by
    // RepeatTick: holding for a second gives about 8 steps.
    FTimer->start(400);
}

void TSpinButton::RepeatTick() {
    if (FTimer->isActive()) FTimer->setInterval(100);
    FUp ? FEdit.SpinUp() : FEdit.SpinDown();
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Release();
}

void TSpinButton::Release() {
    FPressed = false;
    update();
    FTimer->stop();
}

void TSpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawButtonFace(painter, rect(), FPressed);
    int left = 4, top = 1, right = width() - 4, bottom = height() - 1;
    if (!FPressed) {
        --left, --top, --right, --bottom;
    }
    const int mx = (left + right) / 2;
    QColor colour = SysColor(FEdit.isEnabled() ? TSysColor::BtnText : TSysColor::GrayText);
    painter.setPen(colour);
    painter.setBrush(colour);
    const QPoint up[] = {{mx, top}, {left, bottom}, {right, bottom}};
    const QPoint down[] = {{mx, bottom}, {left, top}, {right, top}};
    painter.drawPolygon(FUp ? up : down, 3);
}

// --- TOverEdit ---------------------------------------------------------------

namespace {
// Refuses a change by the user that leaves the text over the byte limit with more
// code page 936 bytes than it had; accepts every other text. The line edit undoes
// a refused change only while its text was accepted before, so every text that
// stays (the program's, an undo's) must be accepted.
class TByteLimitValidator : public QValidator {
public:
    TByteLimitValidator(int limit, TOverEdit& edit) : QValidator(&edit), FLimit(limit), FEdit(edit) {}
    State validate(QString& input, int&) const override {
        const int bytes = Cp936Length(input);
        // Below zero means that no user change is running. With a limit of 10 and a program text
        // of 12 bytes, the user may shorten it to 11, but typing up to 13 is refused.
        if (bytes <= FLimit || FEdit.UserEditFrom() < 0 || bytes <= FEdit.UserEditFrom()) return Acceptable;
        return Invalid;
    }

private:
    int FLimit;
    TOverEdit& FEdit;
};
} // namespace

// Marks a change by the user for the byte limit while it runs.
class TOverEdit::TUserEdit {
public:
    explicit TUserEdit(TOverEdit& edit) : FEdit(edit) { FEdit.FUserEditFrom = Cp936Length(edit.text()); }
    ~TUserEdit() { FEdit.FUserEditFrom = -1; }
    TUserEdit(const TUserEdit&) = delete;
    TUserEdit& operator=(const TUserEdit&) = delete;

private:
    TOverEdit& FEdit;
};

TOverEdit::TOverEdit(QWidget* parent) : TAutoSelectEdit(parent) { resize(121, 20); }

void TOverEdit::SetText(const QString& text) {
    // Runs without a TUserEdit, so a text over the limit is taken whole.
    setText(text);
    if (FAutoSelect) selectAll();
}

void TOverEdit::SetMaxLength(int bytes) {
    FMaxLength = std::max(bytes, 0);
    // The limit is fixed within the validator, so a new limit needs a new one, and setValidator
    // does not delete the old one. A limit of 0 leaves the edit without a validator.
    delete validator();
    setValidator(FMaxLength > 0 ? new TByteLimitValidator(FMaxLength, *this) : nullptr);
}

void TOverEdit::Paste() {
    std::optional<QString> clip = ClipboardText();
    if (!clip || FMaxLength == 0) {
        QLineEdit::paste();
        return;
    }
    QString kept = text();
    // The insert below replaces the selection, so its bytes count as free. With a limit of 10 and
    // 6 bytes of which 2 are selected, 4 are kept and room is 6: of four two-byte characters three
    // go in.
    if (hasSelectedText()) kept.remove(selectionStart(), selectedText().size());
    int room = FMaxLength - Cp936Length(kept);
    // Whole characters only, as many as the limit leaves room for.
    QString cut;
    for (qsizetype i = 0; i < clip->size();) {
        // A surrogate pair is taken as one character, so the cut cannot leave half of it.
        qsizetype n = clip->at(i).isHighSurrogate() && i + 1 < clip->size() ? 2 : 1;
        QString ch = clip->mid(i, n);
        int bytes = Cp936Length(ch);
        // Stops at the first character that does not fit, even if a narrower one follows. With no
        // room left the insert still removes the selection.
        if (bytes > room) break;
        room -= bytes;
        cut += ch;
        i += n;
    }
    insert(cut);
}

void TOverEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        event->accept();
        return;
    }
    // Undo and redo bring back texts the edit held before; the limit does not apply.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        TAutoSelectEdit::keyPressEvent(event);
        return;
    }
    // The mark must last until the base handler returns, as the validator runs inside it.
    TUserEdit user(*this);
    TAutoSelectEdit::keyPressEvent(event);
}

void TOverEdit::inputMethodEvent(QInputMethodEvent* event) {
    TUserEdit user(*this);
    TAutoSelectEdit::inputMethodEvent(event);
}

void TOverEdit::dropEvent(QDropEvent* event) {
    TUserEdit user(*this);
    TAutoSelectEdit::dropEvent(event);
}

} // namespace zev
