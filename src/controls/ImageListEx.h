#pragma once
// A list of same-size pictures with masks, as the tool buttons and image buttons
// draw them. A disabled picture comes from DisabledImages (the picture of the
// same index) when that list is set, else it is drawn embossed: the picture's
// mask in the highlight colour one pixel right and down, then in the shadow
// colour in place.
#include <QColor>
#include <QImage>

#include <vector>

class QPainter;

namespace zev {

class TImageListEx {
public:
    TImageListEx(int width = 16, int height = 16) : FWidth(width), FHeight(height) {}

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return int(FImages.size()); }
    // The picture with transparent pixels where the mask is clear.
    const QImage& Image(int index) const { return FImages[size_t(index)]; }
    void Clear() { FImages.clear(); }
    // Adds the picture, cut to the list's size; pixels of the mask colour become
    // transparent. A picture wider than the list's width adds one image per whole
    // width, left to right. Answers the index of the first.
    int AddMasked(const QImage& picture, QColor maskColor);
    // Removes every image, then adds each slice of ImageHeight rows from the top,
    // with the colour of its bottom-left pixel as the mask colour.
    void LoadStrip(const QImage& strip);

    TImageListEx* DisabledImages() const { return FDisabled; }
    void SetDisabledImages(TImageListEx* list) { FDisabled = list; }

    void Draw(QPainter& painter, int x, int y, int index, bool enabled = true) const;

private:
    int FWidth;
    int FHeight;
    std::vector<QImage> FImages;
    TImageListEx* FDisabled = nullptr;
};

} // namespace zev
