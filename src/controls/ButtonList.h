#pragma once
// A grid of push buttons drawn in one window, one per line of Items, running down
// the columns first. The focused button is pressed with the mouse or held with
// Space; Enter clicks it; arrows move the focus; buttons can be disabled one by
// one. The command palettes and the move route editor use it.
#include <QStringList>
#include <QWidget>

#include <vector>

namespace zev {

enum class TBorderStyle;

// The grid: whole buttons in the client area, button i in column i div Rows and
// row i mod Rows.
struct TButtonGrid {
    int Columns = 0;
    int Rows = 0;
    int ButtonWidth = 80;
    int ButtonHeight = 24;

    // Columns and rows of a client area; with AutoSize both are at least 1.
    static TButtonGrid Layout(QSize client, int buttonWidth, int buttonHeight, bool autoSize);
    // The client size AutoSize gives: exactly the grid.
    QSize SnappedClient() const { return {Columns * ButtonWidth, Rows * ButtonHeight}; }
    // The rectangle of button i (empty when the grid is empty).
    QRect ButtonRect(int index) const;
    // The button under a client point, -1 outside the grid or past the items.
    int IndexAt(QPoint point, QSize client, int count) const;
    // The focus after an arrow key (Qt::Key_Left .. Qt::Key_Down): one column or
    // row over, clamped to the grid; a target past the items leaves it unchanged.
    int Move(int focus, int key, int count) const;
};

class TButtonList : public QWidget {
    Q_OBJECT
public:
    explicit TButtonList(QWidget* parent = nullptr);

    const QStringList& Items() const { return FItems; }
    // Copies the lines; the state array follows their number; repaints.
    void SetItems(const QStringList& items);
    // 0 up, 1 pressed, 2 disabled.
    int ButtonState(int index) const;
    int ButtonWidth() const { return FGrid.ButtonWidth; }
    void SetButtonWidth(int width);
    int ButtonHeight() const { return FGrid.ButtonHeight; }
    void SetButtonHeight(int height);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    const TButtonGrid& Grid() const { return FGrid; }
    QRect ClientRect() const;

    int FocusIndex() const { return FFocus; }
    bool KeyPressed() const { return FKeyPress; }
    void SetFocusIndex(int index);
    void SetButtonEnabled(int index, bool enabled);
    void UpdateGrid();

Q_SIGNALS:
    void OnClick();
    void OnButtonClick(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool Valid(int index) const { return index >= 0 && index < int(FStates.size()); }
    void SetState(int index, int state);
    void RepaintButton(int index);
    void Click();
    void CancelMode();
    int BorderWidth() const;

    QStringList FItems;
    std::vector<unsigned char> FStates;
    TButtonGrid FGrid;
    bool FAutoSize = true;
    TBorderStyle FBorderStyle;
    int FFocus = 0;
    bool FKeyPress = false;
    bool FCaptured = false;
    bool FInUpdate = false;
};

} // namespace zev
