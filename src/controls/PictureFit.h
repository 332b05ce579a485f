#pragma once
// Where the picture dialog's preview draws a picture in its box (without windows):
// a picture that fits is centred at its own size; a larger one is scaled into the
// box from the box's top-left corner with its aspect kept, to the box's height
// when the picture is relatively taller than the box, else to its width. The
// scaled side is a multiply-divide rounded to the nearest, halves away from zero.
namespace zev {

struct TPicturePlace {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TPicturePlace&) const = default;
};

TPicturePlace FitPreview(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

// a x b / c rounded to the nearest, halves away from zero, in 64 bits; -1 when c is 0.
int MulDiv(int a, int b, int c);

} // namespace zev
