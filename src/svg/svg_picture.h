#pragma once
// The screen's drawing as an SVG picture: the steps the screen recorded (screen/drawing_record.h)
// replayed in order as vector shapes, one SVG unit a screen pixel. Lines and circle outlines are strokes
// one unit wide through the pixel centres, fills and single pixels are shapes of whole pixels, and a text
// cell is its glyph's shape from the screen's own font over the cell's background, with the characters
// as Unicode text beside it, invisible but selectable and searchable. Plain C++, no library.
#include <string>
#include <vector>

#include "screen/drawing_record.h"
#include "screen/screen.h"

namespace qv {

// The SVG document (UTF-8) of a 640 x 480 screen that starts in colour 0 and takes the `steps` in order,
// in `palette`'s colours.
std::string svgPicture(const std::vector<DrawingStep>& steps, Palette palette);

}  // namespace qv
