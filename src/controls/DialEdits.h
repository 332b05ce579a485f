#pragma once
// The integer entry field of the editor (TDialEdit: an edit with two arrows and a
// drag dial at its right end, keeping its value within MinValue .. MaxValue) and
// the plain text field TOverEdit (selects all on a click, limits its text in code
// page 936 bytes).
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include <optional>

namespace zev {

class TDialEdit;

// What both edits share: AutoSelect (a click that gives the focus selects all and
// places no caret; entering from the keyboard selects all) and the classic
// sunken frame around a client area 2 pixels in.
class TAutoSelectEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TAutoSelectEdit(QWidget* parent = nullptr);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool on) { FAutoSelect = on; }
    // The edit's own paste (Ctrl+V, Shift+Insert and the menu's entry).
    virtual void Paste() = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Shows the standard menu with its paste entry running the edit's own paste.
    void contextMenuEvent(QContextMenuEvent* event) override;

    bool FAutoSelect = true;

private:
    // Draws the selection in the highlight colours, or in the text's own colours while
    // the edit has no focus: the selection stays, only hidden, as a plain edit hides it.
    void ShowSelection(bool shown);

    bool FSwallowMouse = false;
    bool FSelectionShown = true;
    QColor FHighlight[QPalette::NColorGroups];
    QColor FHighlightedText[QPalette::NColorGroups];
};

// Reads a text the way the standard integer conversion does: leading blanks, an
// optional sign, then decimal digits or hexadecimal digits after "$" or "0x".
// Nothing else may follow; a number outside the 32-bit range is malformed.
std::optional<int> ParseInteger(const QString& text);

// The diamond dial: dragging it changes the value by one increment per pixel.
class TDialButton : public QWidget {
    Q_OBJECT
public:
    explicit TDialButton(TDialEdit& edit);
    bool Pressed() const { return FPressed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TDialEdit& FEdit;
    bool FPressed = false;
    int FPressY = 0;
};

// An arrow: one step at the press, one after 400 ms, then one every 100 ms.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    TSpinButton(TDialEdit& edit, bool up);
    bool Up() const { return FUp; }
    bool Pressed() const { return FPressed; }
    // The repeat timer while the left button is held, else nullptr. The button
    // keeps one timer for its life and only starts and stops it.
    QTimer* RepeatTimer() const { return FTimer->isActive() ? FTimer : nullptr; }
    // One tick of the repeat timer.
    void RepeatTick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Release();
    TDialEdit& FEdit;
    bool FUp;
    bool FPressed = false;
    QTimer* FTimer = nullptr;
};

class TDialEdit : public TAutoSelectEdit {
    Q_OBJECT
public:
    explicit TDialEdit(QWidget* parent = nullptr);

    int MinValue() const { return FMinValue; }
    void SetMinValue(int value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int value);
    int Increment() const { return FIncrement; }
    void SetIncrement(int value) { FIncrement = value; }
    // The value of the text (the last good value for a text that is no number),
    // within the limits. Reading never changes the text.
    int GetValue();
    int Value() { return GetValue(); }
    // Shows the value brought within the limits; the text changes (and OnChange
    // fires) only when it differs, and only a changed text is selected in the focused
    // edit (else the caret goes to its end).
    void SetValue(int value);
    // The value within the limits, remembered as the last good value.
    int Clamp(long long value);
    // The value within the limits (below the minimum: the minimum; else above the
    // maximum: the maximum), remembering nothing.
    int Clamped(long long value) const;
    int LastGoodValue() const { return FLastGood; }
    // 0 until a limit is written: then every change of the text is normalised.
    int MaxLength() const { return FMaxLength; }

    TDialButton* Dial() const { return FDial; }
    TSpinButton* UpButton() const { return FUp; }
    TSpinButton* DownButton() const { return FDown; }

    // The notifications of the dial and the arrows.
    void DialDown();
    void DialDrag(int distance);
    void SpinUp();
    void SpinDown();
    // Replaces the selection by the clipboard's text up to its first control character.
    void Paste() override;

Q_SIGNALS:
    void OnChange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TextChanged();
    void UpdateLimits();
    void Normalise();
    void SetEditRect();
    void Step(long long delta);

    int FMinValue = 0;
    int FMaxValue = 100;
    int FIncrement = 1;
    int FDragStart = 0;
    int FLastGood = 0;
    int FMaxLength = 0;
    TDialButton* FDial = nullptr;
    TSpinButton* FUp = nullptr;
    TSpinButton* FDown = nullptr;
};

class TOverEdit : public TAutoSelectEdit {
    Q_OBJECT
public:
    explicit TOverEdit(QWidget* parent = nullptr);

    // Sets the text as the program does: all of it is selected afterwards when
    // AutoSelect is on.
    void SetText(const QString& text);
    // The limit of the text in code page 936 bytes; 0 is no limit. It holds for
    // what the user types, pastes and drops: a change that adds bytes beyond the
    // limit is refused. The program's own text is never cut, and the user may
    // always shorten a text that is over the limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int bytes);
    // Pastes the clipboard's text, cut to what the byte limit leaves room for.
    void Paste() override;

    // While the user changes the text: its code page 936 bytes before the change,
    // else -1 (the program's change, never refused).
    int UserEditFrom() const { return FUserEditFrom; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class TUserEdit;
    int FMaxLength = 0;
    int FUserEditFrom = -1;
};

} // namespace zev
