#pragma once
// A list box with a mark left of each line: a rank letter A to E (rank mode,
// marks 0..4) or a check mark (check mode, 0 or 1). A press in the 13-pixel mark
// column changes the mark (right forward, other buttons back), Space steps the
// current line's mark back; OnClickMark follows each change the user makes. The
// selected line is highlighted only while the list has the focus.
#include "controls/ListBoxBase.h"

#include <vector>

namespace zev {

enum class TMarkMode { mmRank, mmCheck };

inline constexpr int kMarkColumnWidth = 13;

class TMarkListBox : public TListBoxBase {
    Q_OBJECT
public:
    explicit TMarkListBox(QWidget* parent = nullptr);

    TMarkMode Mode() const { return FMode; }
    void SetMode(TMarkMode mode);
    // Marks outside the lines read 0; writing them does nothing.
    int GetMark(int index);
    void SetMark(int index, int mark);
    bool GetChecked(int index) { return GetMark(index) != 0; }
    void SetChecked(int index, bool checked);
    // The user's step: check mode toggles; rank mode goes forward or back by one
    // (mod 5). Then OnClickMark.
    void ClickMark(int index, bool forward);
    // The mark cell of a line (the first 13 pixels of its rectangle, in the viewport).
    QRect MarkCell(int index) const;

Q_SIGNALS:
    void OnClickMark();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SyncMarks();
    void ApplyItemHeight();
    TMarkMode FMode = TMarkMode::mmRank;
    std::vector<int> FMarks;
};

} // namespace zev
