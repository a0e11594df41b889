#pragma once
// Notices beside the picture (in the window's title, the page's tab): why a key did nothing, or what it
// changed. The program says which notice and its numbers; noticeText words it in the run's language.
#include <array>
#include <string>

#include "texts/language.h"

namespace qv {

enum class Notice {
  RunningTimeStep,     // time runs: numbers[0] signed minutes a frame
  RunningTimeStands,   // time stands again
  StepNotPossible,     // a time step the calendar cannot count in single days
  PreciseSky,          // "G" switched to the precise sky
  ModelSky,            // "G" or "V" went back to the model's sky
  ComparedSkies,       // "V": the model's sky with the precise places as rings
  PreciseSkyYears,     // the precise sky only for the years numbers[0] to numbers[1]
  PreciseSkyNotBuilt,  // this build carries no precise sky
};

// A notice with the numbers its words need (unused ones stay 0).
struct NoticeValue {
  Notice kind = Notice::RunningTimeStands;
  std::array<long long, 2> numbers{};
};

// The notice's words in UTF-8.
std::string noticeText(NoticeValue notice, Language language);

}  // namespace qv
