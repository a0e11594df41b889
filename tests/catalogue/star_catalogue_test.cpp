// The built-in catalogue: its shape (stars, runs, figures), its values, and the shared reader.
#include "catalogue/star_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace qv {
namespace {

// All records of one walk, from a rewind up to (not including) the end record.
std::vector<StarRecord> walkCatalogue(CatalogueReader& reader) {
  std::vector<StarRecord> stars;
  // The rewind comes first so that a walk starts at the first record whatever the reader read
  // before; the test of two walks in a row depends on it.
  reader.rewindCatalogue();
  for (StarRecord r = reader.readStarRecord(); !isEndRecord(r); r = reader.readStarRecord()) {
    stars.push_back(r);
    // The cap lies above the 482 stars expected, so a reader that never gives an end record yields
    // 1001 records and fails the size checks.
    if (stars.size() > 1000) break;  // a missing end record must not hang the test
  }
  return stars;
}

// One stretch of consecutive records with the same constellation number, with the count of its
// records.
struct CatalogueRun {
  float constellation;
  int records;
};

// A new run starts whenever a record's constellation differs from the one before, so a
// constellation that appears in two separate stretches gives two runs: the numbers 25, 25, 10, 25
// give the runs (25, 2), (10, 1) and (25, 1).
std::vector<CatalogueRun> runsOf(const std::vector<StarRecord>& stars) {
  std::vector<CatalogueRun> runs;
  for (const StarRecord& s : stars) {
    if (runs.empty() || runs.back().constellation != s.constellation) {
      runs.push_back({s.constellation, 0});
    }
    // The count goes up after any push, so the record that opens a run counts as its first.
    ++runs.back().records;
  }
  return runs;
}

TEST(StarCatalogue, WalkSees482StarsAndEndsAtThe483rdRecord) {
  CatalogueReader reader;
  std::vector<StarRecord> stars = walkCatalogue(reader);
  // The walk stops before the end record, so 482 stars place the end record 483rd, the last entry
  // of the table.
  ASSERT_EQ(stars.size(), 482u);
  // The end record: constellation 0, empty name, all numbers 0.
  const StarRecord& end = STAR_CATALOGUE.back();
  EXPECT_EQ(end.constellation, 0);
  EXPECT_EQ(end.name, "");
  EXPECT_TRUE(isEndRecord(end));
}

TEST(StarCatalogue, NoStarRecordMeetsTheEndTest) {
  // Any star that met the end test would cut every walk short at that record.
  for (int i = 0; i < STAR_COUNT; ++i) {
    EXPECT_FALSE(isEndRecord(STAR_CATALOGUE[i])) << "record " << i << " " << STAR_CATALOGUE[i].name;
  }
}

TEST(StarCatalogue, PolarisWithRightAscensionZeroIsAStarNotTheEnd) {
  const StarRecord& polaris = STAR_CATALOGUE.front();
  EXPECT_EQ(polaris.name, "Polaris");
  // Right ascension 0 alone does not make an end record: the declination 88.8 and the brightness
  // class 2 are not zero.
  EXPECT_EQ(polaris.rightAscension, 0);
  EXPECT_EQ(polaris.declination, 88.8f);
  EXPECT_FALSE(isEndRecord(polaris));
}

TEST(StarCatalogue, EndTestLooksOnlyAtTheThreeNumbers) {
  struct Case {
    StarRecord record;
    bool end;
  };
  // The first two cases vary only the constellation and the name; each of the last three makes a
  // single one of the three numbers non-zero.
  const Case cases[] = {
      {{0, "", 0, 0, 0}, true},
      {{12, "any name", 0, 0, 0}, true},  // number and name take no part
      {{25, "Polaris", 0, 88.8f, 2}, false},
      {{0, "", 0, 0, 1}, false},
      {{0, "", 1, 0, 0}, false},
      {{0, "", 0, -0.5f, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isEndRecord(c.record), c.end) << c.record.name << " " << c.record.rightAscension << " "
                                            << c.record.declination << " " << c.record.brightnessClass;
  }
}

TEST(StarCatalogue, FiftySixRunsEveryConstellationOnceExceptTwentySevenTwice) {
  CatalogueReader reader;
  std::vector<CatalogueRun> runs = runsOf(walkCatalogue(reader));
  // 56 runs over 55 constellations leave room for exactly one constellation that appears twice.
  ASSERT_EQ(runs.size(), 56u);

  std::map<float, std::vector<int>> runSizes;  // constellation -> sizes of its runs in order
  for (const CatalogueRun& r : runs) runSizes[r.constellation].push_back(r.records);
  ASSERT_EQ(runSizes.size(), 55u);
  // With 55 keys in the map, this loop proves that the keys are exactly the whole numbers 1 to 55.
  for (int k = 1; k <= 55; ++k) {
    ASSERT_TRUE(runSizes.count(static_cast<float>(k))) << "constellation " << k;
  }
  EXPECT_EQ(runSizes[27], (std::vector<int>{2, 8}));
  // The two runs of 27 stand at places 14 and 53.
  EXPECT_EQ(runs[13].constellation, 27);
  EXPECT_EQ(runs[52].constellation, 27);
  for (const auto& [k, sizes] : runSizes) {
    if (k != 27) {
      EXPECT_EQ(sizes.size(), 1u) << "constellation " << k;
    }
  }
}

TEST(StarCatalogue, EveryConstellationHasTwoToTwentyThreeRecords) {
  std::map<float, int> count;
  // The count runs over the table by index, not by runs, so constellation 27 sums its two runs: 2
  // + 8 = 10.
  for (int i = 0; i < STAR_COUNT; ++i) ++count[STAR_CATALOGUE[i].constellation];
  int fewest = 1000, most = 0;
  for (const auto& [k, n] : count) {
    EXPECT_GE(n, 2) << "constellation " << k;
    EXPECT_LE(n, 23) << "constellation " << k;
    fewest = std::min(fewest, n);
    most = std::max(most, n);
  }
  EXPECT_EQ(fewest, 2);
  EXPECT_EQ(most, 23);
  EXPECT_EQ(count[41], 23);  // the serpent and its bearer
  EXPECT_EQ(count[27], 10);  // both runs together
}

TEST(StarCatalogue, ValuesLieInTheirRanges) {
  for (int i = 0; i < STAR_COUNT; ++i) {
    const StarRecord& s = STAR_CATALOGUE[i];
    SCOPED_TRACE(testing::Message() << "record " << i << " " << s.name);
    EXPECT_GE(s.constellation, 1);
    EXPECT_LE(s.constellation, 55);
    // The field is a float; comparing it with its integer cast checks that it holds a whole
    // number.
    EXPECT_EQ(s.constellation, static_cast<int>(s.constellation));
    EXPECT_GE(s.rightAscension, 0);
    EXPECT_LE(s.rightAscension, 359.25f);
    EXPECT_GE(s.declination, -73.7f);
    EXPECT_LE(s.declination, 88.8f);
    // A brightness class must be one of the four values 0 to 3.
    EXPECT_TRUE(s.brightnessClass == 0 || s.brightnessClass == 1 || s.brightnessClass == 2 ||
                s.brightnessClass == 3);
    EXPECT_LE(s.name.size(), 16u);
  }
}

// Spot checks of the transcription, one or two records from runs all over the table: the first and
// last records, two-decimal values, negative declinations, names with blanks and capitals.
TEST(StarCatalogue, SampledRecordsHoldTheListedValues) {
  struct Sample {
    int index;
    StarRecord record;
  };
  // The index is the position in STAR_CATALOGUE, and EXPECT_EQ compares floats exactly, so each
  // literal must equal the table's value bit for bit.
  const Sample samples[] = {
      {0, {25, "Polaris", 0, 88.8f, 2}},
      {6, {25, "kumi", 238.5f, 78, 0}},
      {13, {10, "kidra", 268.5f, 56.76f, 0}},
      {114, {21, "ras algheti", 258, 14.4f, 1}},
      {148, {46, "aldebaran", 68.4f, 16, 3}},
      {278, {20, "ksilep", 85.99f, -15, 0}},
      {298, {50, "Zuben elschemali", 228.3f, -9.94f, 1}},
      {414, {40, "delcar", 130.5f, -55, 2}},
      {420, {40, "delvel", 130.5f, -55, 2}},
      {473, {37, "eppav", 298, -73.7f, 0}},
      {481, {37, "apav", 304.5f, -57.2f, 2}},
  };
  for (const Sample& s : samples) {
    const StarRecord& r = STAR_CATALOGUE[s.index];
    SCOPED_TRACE(testing::Message() << "record " << s.index << " " << s.record.name);
    EXPECT_EQ(r.constellation, s.record.constellation);
    EXPECT_EQ(r.name, s.record.name);
    EXPECT_EQ(r.rightAscension, s.record.rightAscension);
    EXPECT_EQ(r.declination, s.record.declination);
    EXPECT_EQ(r.brightnessClass, s.record.brightnessClass);
  }
}

// Only two positions are shared between constellations: sirrah (Andromeda and Pegasus) and elnath
// (Auriga and Taurus).
TEST(StarCatalogue, SirrahAndElnathAreTheOnlyStarsInTwoConstellations) {
  std::map<std::pair<float, float>, std::set<float>> constellationsAt;
  for (int i = 0; i < STAR_COUNT; ++i) {
    const StarRecord& s = STAR_CATALOGUE[i];
    // The positions are keyed on the exact float pair, so two records share a position only if
    // both coordinates are equal.
    constellationsAt[{s.rightAscension, s.declination}].insert(s.constellation);
  }
  std::map<std::pair<float, float>, std::set<float>> shared;
  for (const auto& [position, numbers] : constellationsAt) {
    // A position repeated within one constellation, such as kumi in 25, puts a single number in
    // the set and does not count as shared.
    if (numbers.size() > 1) shared[position] = numbers;
  }
  std::map<std::pair<float, float>, std::set<float>> expected = {
      {{1.05f, 28.8f}, {3, 35}},
      {{81.45f, 28.1f}, {16, 46}},
  };
  EXPECT_EQ(shared, expected);
}

TEST(StarCatalogue, TheLittleBearsFigureClosesOnKumi) {
  CatalogueReader reader;
  std::vector<StarRecord> stars = walkCatalogue(reader);
  std::vector<StarRecord> bear;
  // The walk's order is kept, so bear lists constellation 25 in catalogue order.
  for (const StarRecord& s : stars) {
    if (s.constellation == 25) bear.push_back(s);
  }
  ASSERT_EQ(bear.size(), 7u);
  EXPECT_EQ(bear.back().name, "kumi");
  // kumi appears both third and last with the same position, so the Little Bear's figure returns
  // to its third star.
  EXPECT_EQ(bear[2].name, "kumi");
  EXPECT_EQ(bear.back().rightAscension, bear[2].rightAscension);
  EXPECT_EQ(bear.back().declination, bear[2].declination);
}

TEST(CatalogueReader, RewindStartsAgainAtTheFirstRecord) {
  CatalogueReader reader;
  reader.rewindCatalogue();
  // Ten reads move the reader to index 10, so the next read must give the eleventh record.
  for (int i = 0; i < 10; ++i) reader.readStarRecord();
  EXPECT_EQ(reader.readStarRecord().name, STAR_CATALOGUE[10].name);
  reader.rewindCatalogue();
  EXPECT_EQ(reader.readStarRecord().name, "Polaris");
  EXPECT_EQ(reader.readStarRecord().name, "epumi");
}

TEST(CatalogueReader, ReadingPastTheEndRecordKeepsGivingTheEndRecord) {
  CatalogueReader reader;
  // The walk's last read was the end record, so the reads that follow go beyond it.
  std::vector<StarRecord> stars = walkCatalogue(reader);  // has just read the end record
  for (int i = 0; i < 3; ++i) {
    StarRecord r = reader.readStarRecord();
    EXPECT_TRUE(isEndRecord(r));
    EXPECT_EQ(r.constellation, 0);
  }
  // A table without an end record cannot be run off either.
  const StarRecord table[] = {{5, "a", 10, 20, 1}, {5, "b", 11, 21, 0}};
  CatalogueReader shortReader(table);
  shortReader.rewindCatalogue();
  EXPECT_EQ(shortReader.readStarRecord().name, "a");
  EXPECT_EQ(shortReader.readStarRecord().name, "b");
  EXPECT_TRUE(isEndRecord(shortReader.readStarRecord()));
  EXPECT_TRUE(isEndRecord(shortReader.readStarRecord()));
}

TEST(CatalogueReader, TwoWalksOneAfterTheOtherSeeTheSameRecords) {
  CatalogueReader reader;
  // walkCatalogue rewinds before it reads, so the second walk starts again at Polaris instead of
  // going on from the end record.
  std::vector<StarRecord> first = walkCatalogue(reader);
  std::vector<StarRecord> second = walkCatalogue(reader);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].name, second[i].name);
    EXPECT_EQ(first[i].rightAscension, second[i].rightAscension);
  }
}

}  // namespace
}  // namespace qv
