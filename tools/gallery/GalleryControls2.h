#pragma once
class QWidget;
namespace zev {
// A page of the gallery (760 x 400) with the second batch of controls.
QWidget* BuildGalleryControls2(QWidget* parent);
} // namespace zev
