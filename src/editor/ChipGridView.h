#pragma once
// What the chip pickers share: a 16-bit board of 32-pixel cells shown in a paint box
// inside a scroll frame that scrolls vertically only (step 32, page 352), with
// middle-button scrolling. A press anywhere on the form or the frame focuses the
// frame; a middle press starts the wheel scroller, whose end focuses the frame again;
// a left or right press on the paint box goes to the picker's own rule (Choose) in
// paint-box coordinates; a double click confirms. Which cells show and what a press
// chooses stay each picker's own.
#include <QObject>

#include <functional>

class QPushButton;

namespace zev {

class TCindralBoard;
class TFormNoxBase;
class TOpaquePaintBox;
class TScrollFrame;
class TWheelMaster;

class TChipGridView : public QObject {
    Q_OBJECT
public:
    // Sets the frame up and makes the paint box ("PaintBox1", in the frame) and the
    // wheel scroller ("WheelMaster1", owned by the form). The board is drawn as it
    // is at each paint; OK is clicked by a double click.
    TChipGridView(TFormNoxBase& form, TScrollFrame& frame, TCindralBoard& board, QPushButton& ok);

    TOpaquePaintBox* PaintBox() const { return FPaintBox; }
    TWheelMaster* WheelMaster() const { return FWheel; }

    // The grid's height: the paint box's and the scroll range.
    void SetHeight(int height);
    // A press at (X, Y) of the paint box: the frame takes the focus; the middle button
    // starts scrolling, another goes to Choose.
    void Press(Qt::MouseButton button, int x, int y);
    // The paint box follows the scroll position.
    void Scrolled();
    void FocusFrame();

    std::function<void(Qt::MouseButton button, int x, int y)> Choose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint();

    TFormNoxBase& FForm;
    TScrollFrame& FFrame;
    TCindralBoard& FBoard;
    QPushButton& FOk;
    // Kept from the start: the frame's events still come while it is destroyed, when
    // it can no longer be asked for its viewport.
    QWidget* FViewport = nullptr;
    TOpaquePaintBox* FPaintBox = nullptr;
    TWheelMaster* FWheel = nullptr;
};

} // namespace zev
