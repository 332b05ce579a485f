#pragma once
// A list box that draws the same small picture before every line: the glyph is
// always 14 x 14 (its bottom-left colour transparent), lines are 16 pixels high,
// the glyph sits at (1, 1) and the text at (16, (16 - TextHeight) div 2).
#include "controls/ListBoxBase.h"

#include <QImage>

namespace zev {

inline constexpr int kIconItemHeight = 16;

class TIconListBox : public TListBoxBase {
    Q_OBJECT
public:
    explicit TIconListBox(QWidget* parent = nullptr);
    const QImage& Glyph() const { return FGlyph; }
    // Copies the picture cut or extended to 14 x 14; repaints.
    void SetGlyph(const QImage& glyph);
    int TextOffset() const;

private:
    QImage FGlyph;
};

} // namespace zev
