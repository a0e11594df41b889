#pragma once
// What a list of the sky answers: where its moments lie for the precise sky's searches, and the text the
// command line prints. The words of a refusal are chosen where it is shown.
#include <string>

namespace qv {

// Whether a list's moments lie within the precise sky's years, where its searches answer.
enum class ListReach { Within, OutsideYears };

// The list as the command line prints it (a table or data), or why there is none.
struct ListText {
  ListReach reach = ListReach::Within;
  std::string text;  // with Within
};

}  // namespace qv
