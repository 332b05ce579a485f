#pragma once
// A read-only value box with a small three-dot button at its right end: it shows
// a text the program sets (a file, a map place, a folder) and fires OnClick when
// the user asks for a chooser (the button, Space or a double click).
#include "controls/ScrollFrame.h" // TBorderStyle

#include <QAbstractButton>
#include <QWidget>

namespace zev {

class TDashBox;

// The three-dot button. As a Qt button it already has the press, drag-off and
// drag-back rules: clicked fires on a release over the button only.
class TDashButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TDashButton(TDashBox& box);
    // The left button went down on it and is not up yet (also while dragged off).
    bool Captured() const { return FCaptured; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TDashBox& FBox;
    bool FCaptured = false;
};

class TDashBox : public QWidget {
    Q_OBJECT
public:
    explicit TDashBox(QWidget* parent = nullptr);

    QString Text() const { return FText; }
    // Shows the text (always repaints; never clicks).
    void SetText(const QString& text);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool ctl3D);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);

    // With AutoSize and the single border the height follows the font: its text
    // height plus 8 border widths (6 without Ctl3D).
    void UpdateFixedHeight();
    void AdjustHeight();

    TDashButton* Button() const { return FButton; }
    // The button's click: fires OnClick.
    void ButtonClick();

Q_SIGNALS:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int BorderWidth() const;
    QRect ClientRect() const;
    void PlaceButton();

    TDashButton* FButton = nullptr;
    QString FText;
    bool FAutoSize = true;
    TBorderStyle FBorderStyle = TBorderStyle::Single;
    bool FCtl3D = true;
    bool FShown = false;
    QColor FColor;
};

} // namespace zev
