#pragma once
// Support for the astronomy tests: values quoted in print, compared to the digits printed, and a guard that
// turns a computation that never ends into a failure instead of a hung test.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

namespace qv::testing {

// A value as printed, e.g. "199.57558": a computed value matches it when it rounds to those digits, i.e.
// lies within half a unit of the last printed digit.
struct Printed {
  std::string text;

  double value() const { return std::stod(text); }
  double halfUnit() const {
    auto point = text.find('.');
    int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals);
  }
};

#define EXPECT_PRINTED(actual, printed)                                                     \
  do {                                                                                      \
    const ::qv::testing::Printed expected_{printed};                                        \
    EXPECT_NEAR((actual), expected_.value(), expected_.halfUnit()) << "printed " << (printed); \
  } while (0)

// Runs `work` on its own thread and waits at most `limit`. A computation that has not ended by then would
// hang the test program; it is reported and the program ends at once.
template <typename Work>
void expectEndsWithin(std::chrono::seconds limit, const char* what, Work work) {
  std::packaged_task<void()> task(work);
  auto done = task.get_future();
  std::thread worker(std::move(task));
  if (done.wait_for(limit) != std::future_status::ready) {
    std::fprintf(stderr, "FAILED: %s did not end within %lld s\n", what, static_cast<long long>(limit.count()));
    std::fflush(stderr);
    std::_Exit(1);
  }
  worker.join();
  done.get();
}

}  // namespace qv::testing
