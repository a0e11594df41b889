// The program started with --frames, as a whole process: frames 0, 1 and N-1 of a GIF, read back with
// giflib's own reader, are the single --png charts of their moments; a numbered series has N files with
// the right names and pictures; bad values end with status 2, one German line and nothing left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "program_process.h"
#include "support/gif_reading.h"
#include "support/headless.h"

namespace qv::flowtest {
namespace {

namespace fs = std::filesystem;

// A moment as --date and --time take it.
struct Moment {
  std::string date;
  std::string time;
};

std::string momentOptions(const Moment& moment) { return " --date " + moment.date + " --time " + moment.time; }

// The colours of the single --png chart of `moment` with the other options of a film.
std::vector<int> singleChart(const std::string& options, const Moment& moment, const std::string& name) {
  const fs::path folder = freshFolder(name);
  const ProcessResult result = runProgramProcess(options + momentOptions(moment) + " --png single.png", folder);
  EXPECT_EQ(result.status, 0) << result.errors;
  const auto picture = headless::readPng((folder / "single.png").string());
  return picture ? picture->colours : std::vector<int>{};
}

struct Film {
  std::string name;
  std::string options;  // the chart's options, without date and time
  Moment start;
  std::string frames;   // --frames, --step and --fps
  int count;
  int framesPerSecond;
  int scale;
  std::vector<Moment> moments;  // of frames 0, 1 and N-1
};

TEST(MovingPicture, GifFramesAreTheSingleChartsOfTheirMoments) {
  const std::vector<Film> films = {
      {"eclipse", "--lat 47.5 --lon 8.2 --constellation 0", {"1996-10-12", "14:50"},
       "--frames 5 --step 10m", 5, 10, 1, {{"1996-10-12", "14:50"}, {"1996-10-12", "15:00"}, {"1996-10-12", "15:30"}}},
      {"leap_day_backwards", "--lat -33.9 --lon 151 --constellation 34 --lines", {"1996-03-01", "03:00"},
       "--frames 3 --step -7h --fps 3", 3, 3, 1,
       {{"1996-03-01", "03:00"}, {"1996-02-29", "20:00"}, {"1996-02-29", "13:00"}}},
      {"new_year_days", "--constellation 56 --scale 2", {"2000-12-31", "23:30"}, "--frames 4 --step 1d --fps 25",
       4, 25, 2, {{"2000-12-31", "23:30"}, {"2001-01-01", "23:30"}, {"2001-01-03", "23:30"}}},
      // The largest enlargement, and the precise sky through the eclipse of 12 August 2026.
      {"largest", "--constellation 30 --lines --scale 8", {"1996-10-12", "15:00"}, "--frames 2 --step 1h", 2, 10, 8,
       {{"1996-10-12", "15:00"}, {"1996-10-12", "16:00"}, {"1996-10-12", "16:00"}}},
      {"precise_eclipse", "--lat 43.3 --lon -3.0 --constellation 0 --genau", {"2026-08-12", "18:10"},
       "--frames 3 --step 20m", 3, 10, 1,
       {{"2026-08-12", "18:10"}, {"2026-08-12", "18:30"}, {"2026-08-12", "18:50"}}},
  };
  for (const Film& film : films) {
    SCOPED_TRACE(film.name);
    const fs::path folder = freshFolder("moving_picture_" + film.name);
    const ProcessResult result =
        runProgramProcess(film.options + momentOptions(film.start) + " " + film.frames + " --gif film.gif", folder);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");  // no progress where standard error is no terminal
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    const auto gif = headless::readGif((folder / "film.gif").string());
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->width, 640 * film.scale);
    EXPECT_EQ(gif->height, 480 * film.scale);
    EXPECT_TRUE(gif->loopsForever);
    ASSERT_EQ(static_cast<int>(gif->frames.size()), film.count);
    EXPECT_EQ(std::accumulate(gif->delays.begin(), gif->delays.end(), 0), 100 * film.count / film.framesPerSecond);
    const int shown[] = {0, 1, film.count - 1};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(film.moments[i].date + " " + film.moments[i].time);
      const std::vector<int> single = singleChart(film.options, film.moments[i], "moving_picture_single");
      ASSERT_FALSE(single.empty());
      EXPECT_TRUE(gif->frames[shown[i]].colours == single) << "frame " << shown[i];
    }
    // The frames differ where time moved the sky.
    EXPECT_TRUE(gif->frames[0].colours != gif->frames[1].colours);
  }
}

TEST(MovingPicture, ANumberedSeriesHasEveryFrameUnderItsName) {
  for (const std::string options : {"--lat 47.5 --lon 8.2 --constellation 0 --lines",
                                    "--lat 47.5 --lon 8.2 --constellation 0 --lines --scale 8"}) {
    SCOPED_TRACE(options);
    const fs::path folder = freshFolder("moving_picture_series");
    const ProcessResult result = runProgramProcess(
        options + momentOptions({"1996-10-12", "23:00"}) + " --frames 3 --step 1h --png 'himmel %02d.png'", folder);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"himmel 00.png", "himmel 01.png", "himmel 02.png"}));
    const std::vector<Moment> moments = {{"1996-10-12", "23:00"}, {"1996-10-13", "00:00"}, {"1996-10-13", "01:00"}};
    for (std::size_t i = 0; i < moments.size() && i < names.size(); ++i) {
      SCOPED_TRACE(i);
      const auto frame = headless::readPng((folder / names[i]).string());
      ASSERT_TRUE(frame);
      EXPECT_TRUE(frame->colours == singleChart(options, moments[i], "moving_picture_series_single"));
    }
  }
}

TEST(MovingPicture, BadValuesEndWithStatusTwoAndLeaveNothing) {
  const fs::path folder = freshFolder("moving_picture_bad");
  fs::create_directories(folder / "occupied.gif" / "inside");  // a name a file cannot take
  const std::string chart = "--date 1996-10-12 --time 15:00 --constellation 0 ";
  for (const std::string arguments :
       {"--frames 0 --gif a.gif", "--frames 10001 --gif a.gif", "--frames 3 --step 10 --gif a.gif",
        "--gif a.gif --fps 0", "--gif a.gif --png b.png", "--frames 3 --png 'b-%d.png' --gif a.gif",
        "--frames 3 --png b.png", "--frames 3 --png 'b-%d-%d.png'", "--frames 2 --gif missing/a.gif",
        "--frames 2 --png 'missing/b-%d.png'", "--frames 2 --gif occupied.gif",
        "--date 45000-01-01 --frames 3 --step 999999d --gif a.gif"}) {
    SCOPED_TRACE(arguments);
    const ProcessResult result = runProgramProcess(chart + arguments, folder, "env -u DISPLAY");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    EXPECT_TRUE(result.errors.starts_with("quorvelandrix: --")) << result.errors;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"occupied.gif"});
  }
}

}  // namespace
}  // namespace qv::flowtest
