#include "svg/svg_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>

#include "screen/font.h"
#include "texts/code_page_437.h"

namespace qv {

namespace {

// A pixel's centre lies half a unit inside its square, where a stroke one unit wide covers the pixel.
constexpr double PIXEL_CENTRE = 0.5;
// Lines are cut to the screen widened by this many pixels: far-off end points draw only what lies on the
// screen, and a renderer's fixed-point numbers never overflow.
constexpr double LINE_MARGIN = 2;

// A coordinate to the hundredth of a pixel, without trailing zeros ("320.5", "-12", "7.25").
std::string number(double value) {
  const double rounded = std::round(value * 100) / 100;
  std::array<char, 48> text{};
  std::snprintf(text.data(), text.size(), "%.2f", rounded == 0 ? 0.0 : rounded);
  std::string shown(text.data());
  shown.erase(shown.find_last_not_of('0') + 1);
  if (shown.back() == '.') shown.pop_back();
  return shown;
}

std::string colourHex(std::uint32_t rgb) {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  std::string hex = "#";
  for (int shift = 20; shift >= 0; shift -= 4) hex += DIGITS[(rgb >> shift) & 15];
  return hex;
}

// The style sheet: class fN fills and sN strokes in colour N, t the invisible text layer.
std::string styleSheet(Palette palette) {
  const auto& colours = paletteColours(palette);
  std::string style = "<style>line,circle{fill:none;stroke-width:1}line{stroke-linecap:square}"
                      ".t{font-family:monospace;font-size:16px;fill-opacity:0;white-space:pre}";
  for (int c = 0; c < 16; ++c) {
    const std::string hex = colourHex(colours[c]);
    style += ".f" + std::to_string(c) + "{fill:" + hex + "}.s" + std::to_string(c) + "{stroke:" + hex + "}";
  }
  return style + "</style>\n";
}

// Rectangles of whole pixels as one path: "M x y h w v h h-w z" each.
struct PixelRectangle {
  int x, y, width, height;
};

std::string rectanglesData(const std::vector<PixelRectangle>& rectangles) {
  std::string d;
  for (const PixelRectangle& r : rectangles) {
    d += 'M' + std::to_string(r.x) + ' ' + std::to_string(r.y) + 'h' + std::to_string(r.width) + 'v' +
         std::to_string(r.height) + 'h' + std::to_string(-r.width) + 'z';
  }
  return d;
}

std::string rectanglesPath(const std::vector<PixelRectangle>& rectangles, int colour) {
  return "<path class=\"f" + std::to_string(colour) + "\" d=\"" + rectanglesData(rectangles) + "\"/>\n";
}

// Runs of one row that lie exactly under each other become one taller rectangle.
std::vector<PixelRectangle> mergedSpans(std::vector<pixels::Span> spans) {
  std::sort(spans.begin(), spans.end(), [](const pixels::Span& a, const pixels::Span& b) {
    return std::tie(a.left, a.right, a.y) < std::tie(b.left, b.right, b.y);
  });
  std::vector<PixelRectangle> rectangles;
  for (const pixels::Span& s : spans) {
    PixelRectangle* last = rectangles.empty() ? nullptr : &rectangles.back();
    if (last && last->x == s.left && last->width == s.right - s.left + 1 && last->y + last->height == s.y) {
      ++last->height;
    } else {
      rectangles.push_back({s.left, s.y, s.right - s.left + 1, 1});
    }
  }
  return rectangles;
}

// The segment between two pixel centres cut to the widened screen (Liang and Barsky's clipping: the
// part of the parameter range 0..1 inside all four edges); nothing when none of it lies there.
std::optional<std::array<double, 4>> clippedLine(double x1, double y1, double x2, double y2) {
  double enter = 0;
  double leave = 1;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const std::array<std::pair<double, double>, 4> edges = {{
      {-dx, x1 + LINE_MARGIN},
      {dx, Screen::WIDTH - 1 + LINE_MARGIN - x1},
      {-dy, y1 + LINE_MARGIN},
      {dy, Screen::HEIGHT - 1 + LINE_MARGIN - y1},
  }};
  for (const auto& [p, q] : edges) {
    if (p == 0) {
      if (q < 0) return std::nullopt;
    } else if (p < 0) {
      enter = std::max(enter, q / p);
    } else {
      leave = std::min(leave, q / p);
    }
  }
  if (enter > leave) return std::nullopt;
  return std::array<double, 4>{x1 + enter * dx, y1 + enter * dy, x1 + leave * dx, y1 + leave * dy};
}

std::string onePixel(int x, int y, int colour) {
  return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"1\" height=\"1\" class=\"f" +
         std::to_string(colour) + "\"/>\n";
}

std::string lineShape(const RecordedLine& line) {
  const auto cut = clippedLine(line.x1, line.y1, line.x2, line.y2);
  if (!cut) return {};
  const auto& [x1, y1, x2, y2] = *cut;
  // A line of one pixel has no length for a stroke: its pixel.
  if (x1 == x2 && y1 == y2) return onePixel(static_cast<int>(x1), static_cast<int>(y1), line.colour);
  return "<line x1=\"" + number(x1 + PIXEL_CENTRE) + "\" y1=\"" + number(y1 + PIXEL_CENTRE) + "\" x2=\"" +
         number(x2 + PIXEL_CENTRE) + "\" y2=\"" + number(y2 + PIXEL_CENTRE) + "\" class=\"s" +
         std::to_string(line.colour) + "\"/>\n";
}

// A ring of a radius below this is a star's symbol of a few pixels (a plus, a diamond), not a round line:
// it is drawn as those very pixels.
constexpr double SMALLEST_ROUND_RING = 2;

std::string symbolRing(const RecordedCircle& circle) {
  std::set<std::pair<int, int>> ring;  // the mirrored points of the quarter meet on the axes
  for (const pixels::CircleOffset offset : pixels::circleQuarter(static_cast<float>(circle.radius))) {
    for (const int sx : {-1, 1})
      for (const int sy : {-1, 1}) ring.insert({static_cast<int>(circle.y) + sy * offset.y, static_cast<int>(circle.x) + sx * offset.x});
  }
  std::vector<PixelRectangle> squares;
  for (const auto& [y, x] : ring)
    if (x >= 0 && x < Screen::WIDTH && y >= 0 && y < Screen::HEIGHT) squares.push_back({x, y, 1, 1});
  return squares.empty() ? std::string() : rectanglesPath(squares, circle.colour);
}

std::string circleShape(const RecordedCircle& circle) {
  if (circle.radius < SMALLEST_ROUND_RING) return symbolRing(circle);
  // A ring that passes the widened screen by draws nothing there.
  const double nearX = std::clamp(circle.x, -LINE_MARGIN, Screen::WIDTH + LINE_MARGIN);
  const double nearY = std::clamp(circle.y, -LINE_MARGIN, Screen::HEIGHT + LINE_MARGIN);
  const double farX = std::max(std::abs(circle.x + LINE_MARGIN), std::abs(circle.x - Screen::WIDTH - LINE_MARGIN));
  const double farY = std::max(std::abs(circle.y + LINE_MARGIN), std::abs(circle.y - Screen::HEIGHT - LINE_MARGIN));
  if (std::hypot(circle.x - nearX, circle.y - nearY) > circle.radius + 1 || std::hypot(farX, farY) < circle.radius - 1)
    return {};
  return "<circle cx=\"" + number(circle.x + PIXEL_CENTRE) + "\" cy=\"" + number(circle.y + PIXEL_CENTRE) + "\" r=\"" +
         number(circle.radius) + "\" class=\"s" + std::to_string(circle.colour) + "\"/>\n";
}

std::string blockShapes(const RecordedBlock& block) {
  std::map<int, std::vector<pixels::Span>> spansByColour;
  for (int row = 0; row < block.height; ++row) {
    const std::uint8_t* line = &block.colours[static_cast<std::size_t>(row) * block.width];
    for (int left = 0; left < block.width;) {
      int right = left;
      while (right + 1 < block.width && line[right + 1] == line[left]) ++right;
      spansByColour[line[left] & 15].push_back({block.y + row, block.x + left, block.x + right});
      left = right + 1;
    }
  }
  std::string shapes;
  for (auto& [colour, spans] : spansByColour) shapes += rectanglesPath(mergedSpans(std::move(spans)), colour);
  return shapes;
}

// The glyph of a character as the path of its ink, relative to the cell's top left corner.
std::string glyphPath(std::uint8_t character) {
  std::vector<pixels::Span> ink;
  forEachGlyphPixel(character, [&](int x, int y, bool set) {
    if (!set) return;
    if (!ink.empty() && ink.back().y == y && ink.back().right == x - 1) {
      ink.back().right = x;
    } else {
      ink.push_back({y, x, x});
    }
  });
  return rectanglesData(mergedSpans(ink));
}

// The characters of cells as text for the XML: & < > escaped, the control bytes as blanks.
std::string cellText(const std::string& bytes) {
  std::string text;
  for (const char c : utf8FromCodePage437(bytes)) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '&') {
      text += "&amp;";
    } else if (c == '<') {
      text += "&lt;";
    } else if (c == '>') {
      text += "&gt;";
    } else {
      text += u < 0x20 || u == 0x7F ? ' ' : c;
    }
  }
  return text;
}

// Cells written one after the other in a row in one colour: one background, their glyphs, their text.
// No characters: no run.
struct CellRun {
  int row = 0;
  int column = 0;
  int colour = 0;
  std::string characters;
};

std::string cellRunShapes(const CellRun& run, std::array<bool, 256>& glyphsUsed) {
  const int x = (run.column - 1) * CELL_WIDTH;
  const int y = (run.row - 1) * CELL_HEIGHT;
  const int width = static_cast<int>(run.characters.size()) * CELL_WIDTH;
  std::string shapes = rectanglesPath({{x, y, width, CELL_HEIGHT}}, 0);
  for (std::size_t i = 0; i < run.characters.size(); ++i) {
    const auto character = static_cast<std::uint8_t>(run.characters[i]);
    if (glyphPath(character).empty()) continue;
    glyphsUsed[character] = true;
    shapes += "<use xlink:href=\"#g" + std::to_string(character) + "\" x=\"" +
              std::to_string(x + static_cast<int>(i) * CELL_WIDTH) + "\" y=\"" + std::to_string(y) + "\" class=\"f" +
              std::to_string(run.colour) + "\"/>\n";
  }
  // The text's baseline 4 pixels above the cell's foot, where the font's letters stand.
  constexpr int BASELINE = CELL_HEIGHT - 4;
  shapes += "<text class=\"t\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + BASELINE) +
            "\" textLength=\"" + std::to_string(width) + "\">" + cellText(run.characters) + "</text>\n";
  return shapes;
}

// Whether a cell continues the run: the next column of the same row, in the same colour.
bool continuesRun(const CellRun& run, const RecordedCell& cell) {
  return cell.row == run.row && cell.colour == run.colour &&
         cell.column == run.column + static_cast<int>(run.characters.size());
}

std::string glyphDefinitions(const std::array<bool, 256>& glyphsUsed) {
  std::string defs = "<defs>\n";
  for (int c = 0; c < 256; ++c) {
    if (glyphsUsed[c])
      defs += "<path id=\"g" + std::to_string(c) + "\" d=\"" + glyphPath(static_cast<std::uint8_t>(c)) + "\"/>\n";
  }
  return defs + "</defs>\n";
}

// The shapes of the steps in order; text cells in runs.
std::string stepShapes(const std::vector<DrawingStep>& steps, std::array<bool, 256>& glyphsUsed) {
  std::string shapes;
  CellRun run;
  auto endRun = [&] {
    if (!run.characters.empty()) shapes += cellRunShapes(run, glyphsUsed);
    run.characters.clear();
  };
  for (const DrawingStep& step : steps) {
    if (const auto* cell = std::get_if<RecordedCell>(&step)) {
      if (run.characters.empty() || !continuesRun(run, *cell)) {
        endRun();
        run = CellRun{cell->row, cell->column, cell->colour, {}};
      }
      run.characters += static_cast<char>(cell->character);
      continue;
    }
    endRun();
    if (const auto* line = std::get_if<RecordedLine>(&step)) shapes += lineShape(*line);
    if (const auto* circle = std::get_if<RecordedCircle>(&step)) shapes += circleShape(*circle);
    if (const auto* fill = std::get_if<RecordedFill>(&step)) shapes += rectanglesPath(mergedSpans(fill->spans), fill->colour);
    if (const auto* point = std::get_if<RecordedPoint>(&step)) shapes += onePixel(point->x, point->y, point->colour);
    if (const auto* block = std::get_if<RecordedBlock>(&step)) shapes += blockShapes(*block);
  }
  endRun();
  return shapes;
}

}  // namespace

std::string svgPicture(const std::vector<DrawingStep>& steps, Palette palette) {
  std::array<bool, 256> glyphsUsed{};
  const std::string shapes = stepShapes(steps, glyphsUsed);
  const std::string width = std::to_string(Screen::WIDTH);
  const std::string height = std::to_string(Screen::HEIGHT);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
         width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height +
         "\" shape-rendering=\"crispEdges\">\n" + styleSheet(palette) + glyphDefinitions(glyphsUsed) +
         rectanglesPath({{0, 0, Screen::WIDTH, Screen::HEIGHT}}, 0) + shapes + "</svg>\n";
}

}  // namespace qv
