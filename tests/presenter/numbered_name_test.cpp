// A series' file names from a name with one printf-style number, read without printf: the number's
// place and width, percent signs, and every name that is not of that form.
#include "presenter/numbered_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

TEST(NumberedName, NamesEachFrame) {
  struct Case {
    std::string pattern;
    int number;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"bild-%03d.png", 0, "bild-000.png"},
      {"bild-%03d.png", 7, "bild-007.png"},
      {"bild-%03d.png", 1234, "bild-1234.png"},
      {"%d.png", 10000, "10000.png"},
      {"out/sky %d.png", 12, "out/sky 12.png"},
      {"a%%b-%05d", 42, "a%b-00042"},
      {"50%%/x%d%%.png", 3, "50%/x3%.png"},
      {"../%09d.png", 5, "../000000005.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const std::optional<NumberedName> name = numberedName(c.pattern);
    ASSERT_TRUE(name);
    EXPECT_EQ(numberedFileName(*name, c.number), c.name);
  }
}

TEST(NumberedName, RefusesEveryOtherForm) {
  for (const std::string pattern :
       {"bild.png", "bild-%%d.png", "%d-%d.png", "%s.png", "%x.png", "%3d.png", "%00d.png", "%0d.png",
        "%010d.png", "%-3d.png", "%ld.png", "%n", "bild%", "%%%", "%d/bild.png", "bild-%03d-%.png", ""}) {
    SCOPED_TRACE(pattern);
    EXPECT_FALSE(numberedName(pattern));
  }
}

}  // namespace
}  // namespace qv
