/*
 * Holds a script as lines of code page 936 text and shows them in a list where whole commands are
 * selected, not single lines. Each edit of the lines notifies the list, which resets its scroll
 * bar and then works out the selection again. Keys, mouse and the drag timer all move the cursor
 * through SetItemIndex, which scrolls it into view and derives the selection from the indents and
 * head marks. The top line is kept only in the scroll bar's value, so scrolling goes through
 * SetTopIndex and comes back as scrollContentsBy.
 */
#include "controls/ScriptList.h"

#include "controls/ControlPaint.h"
#include "platform/Cp936.h"
#include "platform/Exceptions.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtText.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace zev {

namespace {

// Code page 936 forms of the marks the lines are read by.
constexpr std::string_view kIdeographicSpace = "\xA1\xA1";                    // "　"
constexpr std::string_view kHeadMark = "\xA1\xF3";                            // "◇"
// Begins with the head mark's two bytes, so a line that has this mark right after its indent is a
// head line as well.
constexpr std::string_view kCommentMark = "\xA1\xF3\xD7\xA2\xBD\xE2\xA3\xBA"; // "◇注解："

// Length of the character at pos: two bytes for a lead byte with a trail byte.
size_t CharLength(const std::string& s, size_t pos) {
    // A lead byte at the very end counts as one byte, so a scan by this length advances each time
    // and ends exactly at the string's size.
    return IsCp936LeadByte(uint8_t(s[pos])) && pos + 1 < s.size() ? 2 : 1;
}

// Counts the leading ideographic spaces as depth and returns the byte offset after them: A1 A1 A1
// A1 A1 F3 gives depth 2 and offset 4. The offset moves only past a full match, so it cannot
// exceed the size, where compare would throw. The depth pointer may be null.
size_t SkipIndent(const std::string& line, int* depth) {
    size_t pos = 0;
    int d = 0;
    while (line.compare(pos, kIdeographicSpace.size(), kIdeographicSpace) == 0) {
        pos += kIdeographicSpace.size();
        ++d;
    }
    if (depth) *depth = d;
    return pos;
}

bool IsInSpan(int i, int first, int last) { return first <= i && i <= last; }

} // namespace

int ScriptLineDepth(const std::string& line) {
    int depth = 0;
    SkipIndent(line, &depth);
    return depth;
}

// The mark must follow the indent directly; a mark later in the line does not make it a head.
bool IsScriptHeadLine(const std::string& line) {
    return line.compare(SkipIndent(line, nullptr), kHeadMark.size(), kHeadMark) == 0;
}

// Unlike the head mark, the comment mark is accepted anywhere in the line.
bool IsScriptCommentLine(const std::string& line) {
    // Character by character, so that a trail byte never starts a match.
    for (size_t pos = 0; pos < line.size(); pos += CharLength(line, pos))
        if (line.compare(pos, kCommentMark.size(), kCommentMark) == 0) return true;
    return false;
}

// --- TScriptLines ------------------------------------------------------------

const std::string& TScriptLines::operator[](int index) const {
    if (index < 0 || index >= Count()) throw EListError(index);
    return FLines[size_t(index)];
}

// Runs the callback synchronously once the lines hold their new state, so the callback can read
// them.
void TScriptLines::Changed() {
    if (FOnChange) FOnChange();
}

void TScriptLines::Add(std::string line) {
    FLines.push_back(std::move(line));
    Changed();
}

void TScriptLines::Insert(int index, std::string line) {
    // An index equal to Count() is allowed here and appends; Delete and Set refuse it.
    if (index < 0 || index > Count()) throw EListError(index);
    FLines.insert(FLines.begin() + index, std::move(line));
    Changed();
}

void TScriptLines::Delete(int index) {
    if (index < 0 || index >= Count()) throw EListError(index);
    FLines.erase(FLines.begin() + index);
    Changed();
}

void TScriptLines::Set(int index, std::string line) {
    if (index < 0 || index >= Count()) throw EListError(index);
    FLines[size_t(index)] = std::move(line);
    Changed();
}

void TScriptLines::Clear() {
    FLines.clear();
    Changed();
}

// Replaces everything with a single notification, so the list works out its selection once rather
// than for each line.
void TScriptLines::Assign(std::vector<std::string> lines) {
    FLines = std::move(lines);
    Changed();
}

// --- TScriptListBox ----------------------------------------------------------

TScriptListBox::TScriptListBox(QWidget* parent) : QAbstractScrollArea(parent) {
    resize(121, 97);
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setEnabled(false);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    FTimer.setInterval(50);
    connect(&FTimer, &QTimer::timeout, this, &TScriptListBox::ScrollTimer);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TScriptListBox::ScrollBarAction);
    // From here on every edit of the lines reaches ItemsChanged before the editing call returns.
    FItems.SetOnChange([this] { ItemsChanged(); });
}

void TScriptListBox::SetItems(const std::vector<std::string>& lines) {
    FItems.Assign(lines);
    viewport()->update();
}

QStringList TScriptListBox::ShownLines() const {
    QStringList lines;
    for (const std::string& line : FItems.Lines()) lines.append(FromCp936(line));
    return lines;
}

// An index outside the list gives depth 0 rather than an EListError; SetItemIndex relies on this
// when the list is empty and its cursor is 0.
int TScriptListBox::Depth(int index) const {
    return index >= 0 && index < FItems.Count() ? ScriptLineDepth(FItems[index]) : 0;
}

bool TScriptListBox::IsHead(int index) const {
    return index >= 0 && index < FItems.Count() && IsScriptHeadLine(FItems[index]);
}

// At least 1, because VisibleCount divides by it.
int TScriptListBox::LineHeight() const { return std::max(1, TextHeight(font())); }

// The client height is known also before the list is first shown (the viewport
// is laid out only then); the horizontal bar is always off.
int TScriptListBox::VisibleCount() const { return contentsRect().height() / LineHeight(); }

int TScriptListBox::TopIndex() const { return verticalScrollBar()->value(); }

QRect TScriptListBox::ItemRect(int index) const {
    if (index > FItems.Count()) return QRect();
    int h = LineHeight();
    return QRect(0, (index - TopIndex()) * h, viewport()->width(), h);
}

void TScriptListBox::InvalidateItem(int index) {
    QRect r = ItemRect(index);
    if (!r.isEmpty()) viewport()->update(r);
}

void TScriptListBox::ItemsChanged() {
    // The bar's range must be renewed first: Reselect may scroll, and the bar would cut the new
    // top line to the old range.
    UpdateScrollBar();
    Reselect();
    viewport()->update();
}

void TScriptListBox::UpdateScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    int count = FItems.Count();
    int visible = VisibleCount();
    if (count <= visible) {
        bar->setEnabled(false);
        bar->setValue(0);
    } else {
        bar->setEnabled(true);
        // The last page stays full: 30 lines with 10 visible give tops 0 to 20.
        bar->setRange(0, count - visible);
        bar->setPageStep(visible);
        bar->setSingleStep(1);
    }
}

void TScriptListBox::Reselect() {
    int index = std::max(FItemIndex, 0);
    // Forgetting the cursor keeps SetItemIndex from returning early on an unchanged index, since
    // the lines under it may be different now.
    FItemIndex = -1;
    SetItemIndex(index);
}

// Moves the cursor to the nearest existing line, scrolls to it and selects the commands between
// anchor and cursor. In an empty list the cursor becomes 0 and the selection -1 to -1, which
// contains no line.
void TScriptListBox::SetItemIndex(int index) {
    const int count = FItems.Count();
    const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
    // Without Shift the anchor follows the cursor; with Shift it stays, and the selection
    // stretches from it. The key state is read globally, so it also counts for moves by mouse,
    // timer or Reselect.
    if (!shift || FAnchor < 0) FAnchor = index;
    index = std::max(std::min(index, count - 1), -1);
    // The last line is exempt: choosing it again works out its selection anew.
    if (index == FItemIndex && FItemIndex != count - 1) return;
    index = std::max(index, 0);
    // The old cursor row must be marked while FItemIndex still names it, or its focus rectangle
    // would stay on the screen.
    InvalidateItem(FItemIndex);
    FItemIndex = index;

    // Keep the cursor visible.
    if (TopIndex() > FItemIndex) SetTopIndex(FItemIndex);
    if (TopIndex() < FItemIndex - VisibleCount() + 1) SetTopIndex(FItemIndex - VisibleCount() + 1);

    // The selection: whole commands of the least depth between anchor and cursor.
    const int lo = std::min(FItemIndex, FAnchor);
    const int hi = std::max(FItemIndex, FAnchor);
    int depth = Depth(FItemIndex);
    // Taking the least depth means that a span from a nested command to an outer one selects outer
    // commands only.
    for (int i = lo; i <= hi; ++i) depth = std::min(depth, Depth(i));
    auto isBlockHead = [&](int i) { return IsHead(i) && Depth(i) == depth; };
    // Stays -1 when the span has no head of that depth, and then nothing is selected.
    int start = -1;
    for (int i = lo; i <= hi; ++i)
        if (isBlockHead(i)) {
            start = i;
            break;
        }
    int end = start;
    for (int i = hi; i >= lo; --i) {
        if (!isBlockHead(i)) continue;
        end = i;
        for (int j = i + 1; j < count; ++j) {
            if (Depth(j) < depth) break;
            if (isBlockHead(j)) {
                end = j - 1;
                break;
            }
        }
        break;
    }
    // The line that ends every script leaves a selection of more than itself.
    if (end == count - 1 && (FItemIndex < end || start < end)) end = count - 2;

    InvalidateItem(FItemIndex);
    // Compares the old selection with the new one, so it must run before the fields are
    // overwritten.
    InvalidateChanged(FSelStart, FSelEnd, start, end);
    FSelStart = start;
    FSelEnd = end;
}

// Repaints just the rows on the screen that enter or leave the selection, including the row cut
// off at the bottom.
void TScriptListBox::InvalidateChanged(int oldStart, int oldEnd, int newStart, int newEnd) {
    if (FItems.Count() == 0) return;
    int first = std::max(TopIndex(), 0);
    int last = std::min(FItems.Count() - 1, TopIndex() + VisibleCount() + 1);
    for (int i = first; i <= last; ++i)
        if (IsInSpan(i, oldStart, oldEnd) != IsInSpan(i, newStart, newEnd)) InvalidateItem(i);
}

void TScriptListBox::SetSelStart(int line) {
    InvalidateChanged(FSelStart, FSelEnd, line, FSelEnd);
    // Moving the start also moves the anchor, so a later Shift move extends from here; SetSelEnd
    // leaves the anchor alone.
    FAnchor = line;
    FSelStart = line;
}

void TScriptListBox::SetSelEnd(int line) {
    InvalidateChanged(FSelStart, FSelEnd, FSelStart, line);
    FSelEnd = line;
}

void TScriptListBox::SetTopIndex(int line) {
    line = std::min(line, FItems.Count() - VisibleCount());
    // The lower limit comes last because a short list makes the upper one negative: 5 lines with
    // 10 visible give -5, then 0.
    line = std::max(line, 0);
    // The bar's value change scrolls the contents (scrollContentsBy).
    verticalScrollBar()->setValue(line);
}

void TScriptListBox::scrollContentsBy(int, int dy) { viewport()->scroll(0, dy * LineHeight()); }

void TScriptListBox::ScrollBarAction(int action) {
    QScrollBar* bar = verticalScrollBar();
    // The bar reports an action before its value changes, so this is still the old top line, while
    // sliderPosition already holds the dragged one.
    int top = TopIndex();
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: top -= 1; break;
    case QAbstractSlider::SliderSingleStepAdd: top += 1; break;
    case QAbstractSlider::SliderPageStepSub: top -= VisibleCount(); break;
    case QAbstractSlider::SliderPageStepAdd: top += VisibleCount(); break;
    case QAbstractSlider::SliderMove: top = bar->sliderPosition(); break;
    default: break;
    }
    SetTopIndex(top);
    // The slider finishes the action with the line we chose.
    bar->setSliderPosition(TopIndex());
}

// Goes to the next head of any depth; without one the cursor stays.
void TScriptListBox::NextCommand() {
    for (int i = FItemIndex + 1; i < FItems.Count(); ++i)
        if (IsHead(i)) {
            SetItemIndex(i);
            return;
        }
}

void TScriptListBox::PrevCommand() {
    for (int i = FItemIndex - 1; i >= 0; --i)
        if (IsHead(i)) {
            SetItemIndex(i);
            return;
        }
}

void TScriptListBox::PageDownCommand() {
    SetItemIndex(FItemIndex + VisibleCount() / 2);
    NextCommand();
}

void TScriptListBox::PageUpCommand() {
    SetItemIndex(FItemIndex - VisibleCount() / 2);
    PrevCommand();
}

int TScriptListBox::ItemAtPos(QPoint pos, bool strict) const {
    if (!viewport()->rect().contains(pos)) return -1;
    int i = TopIndex();
    for (; i < FItems.Count(); ++i)
        if (ItemRect(i).contains(pos)) return i;
    // Below the last line a loose search answers Count(), which SetItemIndex turns into the last
    // line. A point outside the viewport gives -1 either way.
    return strict ? -1 : i;
}

// --- painting ----------------------------------------------------------------

void TScriptListBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    const int visible = VisibleCount();
    // Goes past the whole rows so that the partly visible row at the bottom is painted too.
    for (int k = 0; k <= visible + 1; ++k) {
        int i = TopIndex() + k;
        if (i < FItems.Count()) DrawItem(painter, i, ItemRect(i));
    }
}

void TScriptListBox::DrawItem(QPainter& painter, int index, const QRect& rect) {
    const bool focused = hasFocus();
    QColor brush = viewport()->palette().color(QPalette::Base);
    QColor text(0, 0, 0);
    // The selection shows only while the list has the focus, and its colours take precedence over
    // the green of comments.
    if (focused && IsInSpan(index, FSelStart, FSelEnd)) {
        brush = SysColor(TSysColor::Highlight);
        text = SysColor(TSysColor::HighlightText);
    } else if (IsScriptCommentLine(FItems[index])) {
        text = QColor(0, 128, 0);
    }
    painter.fillRect(rect, brush);
    painter.setPen(text);
    painter.drawText(QRect(rect.left() + 2, rect.top(), rect.width(), rect.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, FromCp936(FItems[index]));
    if (focused && index == FItemIndex) DrawFocusRect(painter, rect);
}

// --- mouse -------------------------------------------------------------------

void TScriptListBox::mousePressEvent(QMouseEvent* event) {
    // While a left-button drag runs, presses of other buttons are ignored.
    if (FCaptured) return;
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    setFocus(Qt::MouseFocusReason);
    int index = ItemAtPos(event->position().toPoint(), false);
    // A right click inside the selection leaves it whole; elsewhere it moves the cursor as a left
    // click does.
    const bool keepSelection = button == Qt::RightButton && IsInSpan(index, FSelStart, FSelEnd);
    if (index >= 0 && !keepSelection) SetItemIndex(index);
    if (button == Qt::LeftButton) {
        FCaptured = true;
        FClickPending = true;
        FTimer.start();
    }
    // Sent after the cursor has moved, so a handler finds the new selection.
    Q_EMIT OnMouseDown(button, event->modifiers(), event->position().toPoint());
}

void TScriptListBox::mouseMoveEvent(QMouseEvent* event) {
    if (!FCaptured) return;
    // Only the height matters, so leaving the list sideways keeps the drag going. Above or below
    // the viewport the index is -1 and ScrollTimer does the moving.
    int index = ItemAtPos(QPoint(0, int(event->position().y())), false);
    if (index >= 0) SetItemIndex(index);
}

void TScriptListBox::mouseReleaseEvent(QMouseEvent* event) {
    // The drag ends before any signal is sent, so handlers run with the timer stopped.
    CancelMode();
    if (event->button() == Qt::LeftButton && FClickPending && viewport()->rect().contains(event->position().toPoint()))
        Q_EMIT OnClick();
    FClickPending = false;
    Q_EMIT OnMouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void TScriptListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (hasFocus()) CancelMode();
    // The release that follows a double click then sends no OnClick.
    FClickPending = false;
    Q_EMIT OnDblClick();
}

void TScriptListBox::CancelMode() {
    FCaptured = false;
    FTimer.stop();
}

// Polls the pointer during a drag, since a mouse held still outside the list sends no moves. With
// a line height of 16, y = -10 scrolls one line a tick and y = -20 two; the cursor then goes to
// the edge row.
void TScriptListBox::ScrollTimer() {
    const int y = viewport()->mapFromGlobal(QCursor::pos()).y();
    const int h = LineHeight();
    const int visible = VisibleCount();
    if (y < 0) {
        SetTopIndex(TopIndex() - (y < -h ? 2 : 1));
        InvalidateItem(FItemIndex);
        SetItemIndex(TopIndex());
    } else if (y >= visible * h) {
        SetTopIndex(TopIndex() + (y >= (visible + 1) * h ? 2 : 1));
        InvalidateItem(FItemIndex);
        SetItemIndex(TopIndex() + visible - 1);
    }
}

// The wheel is not the list's: it goes on to the window.
void TScriptListBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

// --- keys and focus ----------------------------------------------------------

void TScriptListBox::keyPressEvent(QKeyEvent* event) {
    // An arrow key counts as a move even when no further command exists, so it is still kept from
    // the window.
    bool moved = true;
    if (!FCaptured) {
        switch (event->key()) {
        case Qt::Key_PageUp: PageUpCommand(); break;
        case Qt::Key_PageDown: PageDownCommand(); break;
        case Qt::Key_End: SetItemIndex(FItems.Count() - 1); break;
        case Qt::Key_Home: SetItemIndex(0); break;
        case Qt::Key_Left:
        case Qt::Key_Up: PrevCommand(); break;
        case Qt::Key_Right:
        case Qt::Key_Down: NextCommand(); break;
        default: moved = false; break;
        }
    } else {
        moved = false;
    }
    // Moves stay here (the window must not take the arrows); other keys go on to
    // the window (Enter and Escape press its buttons).
    event->setAccepted(moved);
    // Sent for every key, after the cursor has moved.
    Q_EMIT OnKeyDown(event->key(), event->modifiers());
}

// Focus decides whether the highlight and the focus rectangle are drawn, so both focus events
// repaint these rows. The cursor row is marked separately because it may lie outside the
// selection.
void TScriptListBox::InvalidateSelection() {
    InvalidateItem(FItemIndex);
    if (FItems.Count() == 0) return;
    for (int i = std::max(FSelStart, TopIndex()); i <= FSelEnd && i <= TopIndex() + VisibleCount() + 1; ++i)
        InvalidateItem(i);
}

void TScriptListBox::focusInEvent(QFocusEvent* event) {
    InvalidateSelection();
    QAbstractScrollArea::focusInEvent(event);
}

void TScriptListBox::focusOutEvent(QFocusEvent* event) {
    InvalidateSelection();
    QAbstractScrollArea::focusOutEvent(event);
}

} // namespace zev
