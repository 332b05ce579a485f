#pragma once
// Painting routines of the editor's windows: the hatched background behind
// pictures and maps, the animated dashed outline of a selection ("marching
// ants"), and enabling or disabling a group of dialog controls in one call.
#include <QColor>
#include <QRect>

#include <initializer_list>
#include <span>

class QPainter;
class QWidget;

namespace zev {

// Fills the painter's clip rectangle (the whole device without clipping) with the
// 8 x 8 hatch: the button-shadow colour crossed by diagonal lines of the
// button-face colour (the pixels with (x + y) mod 8 = 0). The pattern's origin is
// (-X, -Y), so the hatch stays fixed to content scrolled by (X, Y).
void FillHatch(QPainter& painter, int x, int y);

// The outline of Rect (one pixel inside it) with a dashed pen, its dashes moved
// along by the phase of Counter and Scale, so that calls with a growing counter
// make them travel. Dashes are drawn in PenColour and the gaps in BrushColour;
// the styles Qt::DashLine (18 on, 6 off), Qt::DotLine (3, 3), Qt::DashDotLine
// (9, 6, 3, 6), Qt::DashDotDotLine (9, 3, 3, 3, 3, 3) and Qt::CustomDashLine
// (1, 1: the one-pixel dotted pen) repeat within the phase period of 96; Qt::SolidLine draws all in PenColour,
// Qt::NoPen nothing. Drawing is clipped to Rect; the painter's clipping is as before afterwards.
void DrawMarchingAnts(QPainter& painter, int counter, int scale, const QColor& brushColour, const QColor& penColour,
                      Qt::PenStyle penStyle, const QRect& rect);

// What a disabled control shows: its value emptied, or its value kept (the pages' plain
// enabling, where a disabled control still shows what is stored).
enum class TDisabledValue { Emptied, Kept };

// Enables or disables the controls. Labels, check boxes and radio buttons only
// change their state. Combo boxes, dial edits, over-edits and plain edits, dash
// boxes and list views get the window colour when enabled and the button-face
// colour when disabled; when disabled with TDisabledValue::Emptied, combo boxes
// also lose their selection (index -1) and dial edits, edits and dash boxes their
// text.
void EnableControls(bool enabled, std::span<QWidget* const> controls, TDisabledValue value = TDisabledValue::Emptied);
// Gives the editing controls inside a container (combo boxes, edits, dash boxes,
// lists) the background of their own enabled state, as EnableControls does: after
// the container was enabled or disabled as a whole.
void PaintEnabledBases(QWidget& container);
inline void EnableControls(bool enabled, std::initializer_list<QWidget*> controls,
                           TDisabledValue value = TDisabledValue::Emptied) {
    EnableControls(enabled, std::span<QWidget* const>(controls.begin(), controls.size()), value);
}

} // namespace zev
