// The screen's record of its drawing: nothing is kept until a presenter asks for it; then each operation
// is one step in the pixel rules' own rounding, a fill the runs it painted, text one step a cell, and a
// clear of the screen starts the record afresh.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "screen/screen.h"

namespace qv {
namespace {

TEST(DrawingRecord, NothingIsKeptUnlessAsked) {
  Screen screen;
  screen.drawLine(0, 0, 100, 100, 15);
  screen.drawCircle(320, 240, 50, 7);
  screen.printText("Abc");
  EXPECT_TRUE(screen.drawingRecord().empty());
}

TEST(DrawingRecord, EachOperationIsOneStepInThePixelRulesRounding) {
  Screen screen;
  screen.recordDrawing();
  screen.drawLine(10.5f, 20.5f, 30.4f, 40.6f, 7);  // end points halves to even
  screen.drawCircle(10.5f, 20.5f, 3, 12);          // centre halves away from zero
  screen.setColour(14);
  screen.setPixel(5.5f, 6.5f);
  screen.setPixel(-3, 700);  // off the screen: no pixel, no step
  const std::vector<DrawingStep> steps = screen.drawingRecord();
  ASSERT_EQ(steps.size(), 3u);
  const auto& line = std::get<RecordedLine>(steps[0]);
  EXPECT_EQ((std::vector<double>{line.x1, line.y1, line.x2, line.y2}), (std::vector<double>{10, 20, 30, 41}));
  EXPECT_EQ(line.colour, 7);
  const auto& circle = std::get<RecordedCircle>(steps[1]);
  EXPECT_EQ((std::vector<double>{circle.x, circle.y, circle.radius}), (std::vector<double>{11, 21, 3}));
  EXPECT_EQ(circle.colour, 12);
  const auto& point = std::get<RecordedPoint>(steps[2]);
  EXPECT_EQ((std::vector<int>{point.x, point.y, point.colour}), (std::vector<int>{6, 6, 14}));
}

TEST(DrawingRecord, AFillIsTheRunsItPaintedAndTextOneStepACell) {
  Screen screen;
  screen.recordDrawing();
  screen.drawCircle(320, 240, 20, 9);
  screen.floodFill(320, 240, 9);
  int painted = 0;
  for (int y = 0; y < Screen::HEIGHT; ++y)
    for (int x = 0; x < Screen::WIDTH; ++x) painted += screen.pixel(x, y) == 9;
  screen.setTextPosition(2, 3);
  screen.printText("Az");
  const std::vector<DrawingStep> steps = screen.drawingRecord();
  ASSERT_EQ(steps.size(), 4u);
  const auto& fill = std::get<RecordedFill>(steps[1]);
  int filled = 0;
  for (const pixels::Span& span : fill.spans) filled += span.right - span.left + 1;
  EXPECT_EQ(fill.colour, 9);
  EXPECT_GT(filled, 0);
  // The ring's pixels (the ring alone on another screen) and the fill's runs are every pixel of colour 9.
  Screen ringAlone;
  ringAlone.drawCircle(320, 240, 20, 9);
  int ringPixels = 0;
  for (int y = 0; y < Screen::HEIGHT; ++y)
    for (int x = 0; x < Screen::WIDTH; ++x) ringPixels += ringAlone.pixel(x, y) == 9;
  EXPECT_EQ(filled + ringPixels, painted);
  const auto& a = std::get<RecordedCell>(steps[2]);
  const auto& z = std::get<RecordedCell>(steps[3]);
  EXPECT_EQ((std::vector<int>{a.row, a.column, a.character, z.row, z.column, z.character}),
            (std::vector<int>{2, 3, 'A', 2, 4, 'z'}));
  EXPECT_EQ(a.colour, screen.foregroundColour());
}

TEST(DrawingRecord, AClearStartsItAfreshAndAScrollKeepsTheRowsAsThePixels) {
  Screen screen;
  screen.recordDrawing();
  screen.drawLine(0, 0, 639, 479, 15);
  screen.clearScreen();
  EXPECT_TRUE(screen.drawingRecord().empty());
  screen.setTextPosition(29, 1);
  screen.printText("x");
  screen.endLine();  // from row 29 the rows scroll
  const std::vector<DrawingStep> steps = screen.drawingRecord();
  ASSERT_EQ(steps.size(), 2u);
  const auto& block = std::get<RecordedBlock>(steps[1]);
  EXPECT_EQ((std::vector<int>{block.x, block.y, block.width, block.height}),
            (std::vector<int>{0, 0, Screen::WIDTH, 29 * CELL_HEIGHT}));
  for (int y = 0; y < block.height; y += 7)
    for (int x = 0; x < block.width; x += 5)
      EXPECT_EQ(block.colours[static_cast<std::size_t>(y) * block.width + x], screen.pixel(x, y));
}

}  // namespace
}  // namespace qv
