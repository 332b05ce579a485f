#pragma once
// The data module: the program's menu and tool-bar pictures. ImageListEx1 holds
// them by index (16 x 16, drawn by our art library and embedded as resources);
// ImageListEx2 holds the same pictures drawn disabled and is ImageListEx1's
// DisabledImages. While the module lives ImageListEx1 is the shared image list
// (controls/SharedImages.h) that menus and tool buttons read.
//
// The editor's other embedded pictures are read here too: the map tree's node
// pictures and the picture pickers' line glyphs.
#include "controls/ImageListEx.h"

#include <QImage>

namespace zev {

class TDataModule1 {
public:
    TDataModule1();
    ~TDataModule1();
    TDataModule1(const TDataModule1&) = delete;
    TDataModule1& operator=(const TDataModule1&) = delete;

    TImageListEx ImageListEx1{16, 16};
    TImageListEx ImageListEx2{16, 16};

    // Runs at creation; the lists are filled before it.
    void DataModuleCreate() {}
};

// The picture of a disabled command: the picture in greys, lighter and flatter.
QImage DisabledPicture(const QImage& picture);

// A node picture of the map tree (0 root, 1 map, 2 area), 16 x 16; its white pixels
// are meant to be transparent.
QImage TreeNodeImage(int nodeType);
// The line glyphs of the panorama, the backdrop and the picture picker, 14 x 14;
// the colour of the bottom-left pixel is transparent.
QImage PanoramaListGlyph();
QImage BackdropListGlyph();
QImage PictureListGlyph();

} // namespace zev
