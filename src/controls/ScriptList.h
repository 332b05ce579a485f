#pragma once
// The script list: one text line per script line, with a cursor line and a
// selection of whole command blocks. It reads the structure of the script from
// the text alone: the depth of a line is the number of its leading ideographic
// spaces, a command's first line (a head line) starts with "◇" after them, and a
// line containing "◇注解：" is a comment, drawn in green.
#include <QAbstractScrollArea>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace zev {

// Line structure, on code page 936 text.
int ScriptLineDepth(const std::string& line);
bool IsScriptHeadLine(const std::string& line);
bool IsScriptCommentLine(const std::string& line);

// The owned list of lines (code page 936 text); every change runs the hook.
class TScriptLines {
public:
    int Count() const { return int(FLines.size()); }
    const std::string& operator[](int index) const;
    const std::vector<std::string>& Lines() const { return FLines; }
    void Add(std::string line);
    void Insert(int index, std::string line);
    void Delete(int index);
    void Set(int index, std::string line);
    void Clear();
    void Assign(std::vector<std::string> lines);
    void SetOnChange(std::function<void()> hook) { FOnChange = std::move(hook); }

private:
    void Changed();
    std::vector<std::string> FLines;
    std::function<void()> FOnChange;
};

class TScriptListBox : public QAbstractScrollArea {
    Q_OBJECT
    // The lines as shown, for tools that look at the window from outside.
    Q_PROPERTY(QStringList lines READ ShownLines)
public:
    explicit TScriptListBox(QWidget* parent = nullptr);

    TScriptLines& Items() { return FItems; }
    const TScriptLines& Items() const { return FItems; }
    // Copies the lines into the owned list, then repaints everything.
    void SetItems(const std::vector<std::string>& lines);
    QStringList ShownLines() const;

    int ItemIndex() const { return FItemIndex; }
    // Moves the cursor (limited to the lines) and computes the block selection;
    // with Shift held the selection extends from the anchor line.
    void SetItemIndex(int index);
    int SelStart() const { return FSelStart; }
    void SetSelStart(int line);
    int SelEnd() const { return FSelEnd; }
    void SetSelEnd(int line);
    int AnchorLine() const { return FAnchor; }
    int TopIndex() const;
    void SetTopIndex(int line);

    void NextCommand();
    void PrevCommand();
    void PageUpCommand();
    void PageDownCommand();

    // The line under a point of the client area: -1 outside it; below the last
    // line -1 when strict, else the index after the last line looked at.
    int ItemAtPos(QPoint pos, bool strict) const;
    QRect ItemRect(int index) const;
    void InvalidateItem(int index);

    int LineHeight() const;
    int VisibleCount() const;

    // One tick of the scroll timer that runs while the left button is held.
    void ScrollTimer();
    bool ScrollTimerActive() const { return FTimer.isActive(); }

Q_SIGNALS:
    void OnClick();
    void OnDblClick();
    // Every key pressed, after the key's own move.
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // A mouse button pressed or released over the list, after the list's own
    // handling; pos is in the coordinates of the list's client area (viewport). The
    // owner opens its menu on the right button's release.
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ItemsChanged();
    void UpdateScrollBar();
    void Reselect();
    void ScrollBarAction(int action);
    void CancelMode();
    void InvalidateSelection();
    void InvalidateChanged(int oldStart, int oldEnd, int newStart, int newEnd);
    int Depth(int index) const;
    bool IsHead(int index) const;
    void DrawItem(QPainter& painter, int index, const QRect& rect);

    TScriptLines FItems;
    int FItemIndex = -1;
    int FAnchor = -1;
    int FSelStart = 0;
    int FSelEnd = 0;
    bool FCaptured = false;
    bool FClickPending = false;
    QTimer FTimer;
};

} // namespace zev
