#pragma once
// A push button that paints itself with a picture of an image list beside its
// caption. It stays a QPushButton, so the default, cancel and modal flags of the
// form builder work on it. The placement of picture and caption is a plain
// function of the sizes, the layout, the margin and the spacing.
#include <QPushButton>

namespace zev {

class TImageListEx;

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

struct TImageButtonPlaces {
    QPoint Glyph;
    QPoint Caption;
    bool operator==(const TImageButtonPlaces&) const = default;
};

// Places a picture of size glyph and a caption of size caption (0 x 0 when
// missing) in a client area. Margin or spacing -1 mean "work it out"; a missing
// picture or caption makes the spacing 0; right to left swaps the left and right
// layouts.
TImageButtonPlaces LayoutImageButton(QSize client, QSize glyph, QSize caption, TButtonLayout layout, int margin,
                                     int spacing, bool rightToLeft);

class TImageButton : public QPushButton {
    Q_OBJECT
public:
    explicit TImageButton(QWidget* parent = nullptr);

    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout layout);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int spacing);
    int Margin() const { return FMargin; }
    // Values below -1 are ignored.
    void SetMargin(int margin);
    TImageListEx* Images() const { return FImages; }
    void SetImages(TImageListEx* images);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    // The default look: the button has the focus, or it is the dialog's default
    // button while no other push button has the focus.
    bool DefaultLook() const;
    // Where picture and caption go now (relative to the client rectangle shrunk by 1).
    TImageButtonPlaces Places() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSize GlyphSize() const;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    int FSpacing = 4;
    int FMargin = -1;
    TImageListEx* FImages = nullptr;
    int FImageIndex = -1;
};

} // namespace zev
