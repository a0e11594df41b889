#include "texts/notice.h"

#include "texts/texts.h"

namespace qv {

namespace {

// The text of each notice.
Text textOf(Notice kind) {
  switch (kind) {
    case Notice::RunningTimeStep: return Text::RUNNING_TIME_STEP;
    case Notice::RunningTimeStands: return Text::RUNNING_TIME_STANDS;
    case Notice::StepNotPossible: return Text::STEP_NOT_POSSIBLE;
    case Notice::PreciseSky: return Text::NOTICE_PRECISE_SKY;
    case Notice::ModelSky: return Text::NOTICE_MODEL_SKY;
    case Notice::ComparedSkies: return Text::NOTICE_COMPARED_SKIES;
    case Notice::PreciseSkyYears: return Text::NOTICE_PRECISE_SKY_YEARS;
    case Notice::PreciseSkyNotBuilt: return Text::NOTICE_PRECISE_SKY_NOT_BUILT;
  }
  return Text::RUNNING_TIME_STANDS;
}

// A step per frame with its direction always shown: "+2", "-60".
std::string signedNumber(long long number) {
  const std::string sign = number < 0 ? "" : "+";
  return sign + std::to_string(number);
}

}  // namespace

std::string noticeText(NoticeValue notice, Language language) {
  const std::string_view words = utf8Text(textOf(notice.kind), language);
  switch (notice.kind) {
    case Notice::RunningTimeStep:
      return fillText(words, {signedNumber(notice.numbers[0])});
    case Notice::PreciseSkyYears:
      return fillText(words, {std::to_string(notice.numbers[0]), std::to_string(notice.numbers[1])});
    default:
      return std::string(words);
  }
}

}  // namespace qv
