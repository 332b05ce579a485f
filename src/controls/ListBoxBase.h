#pragma once
// What the editor's list boxes share: ItemIndex, and OnClick fired when the user
// changes the selection (a press or a key), never when the program sets it, as
// the class library's list box does.
#include <QListWidget>

namespace zev {

class TListBoxBase : public QListWidget {
    Q_OBJECT
public:
    explicit TListBoxBase(QWidget* parent = nullptr);
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index) { setCurrentRow(index); }

Q_SIGNALS:
    void OnClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Runs a step of the user's input and fires OnClick when it moved the selection.
    template <class F>
    void UserInput(F step) {
        const int before = currentRow();
        step();
        if (currentRow() != before) Q_EMIT OnClick();
    }
};

} // namespace zev
