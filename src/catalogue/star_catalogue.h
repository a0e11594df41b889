#pragma once
// The built-in star catalogue and its one shared reading position.
//
// 482 star records of 55 constellations (equinox 1975) followed by one end record. The records of a
// constellation stand together in a run, and their order is the constellation's line figure: each
// record is joined to the one before it in the same run. Two walks read the catalogue, the star
// drawing of the sky chart and the nearest-star lookup of a click; each rewinds first and reads up to
// the end record, so one reader serves both.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace qv {

struct StarRecord {
  float constellation;     // 1..55; 0 only in the end record
  std::string_view name;   // the star's label as stored; read but shown nowhere
  float rightAscension;    // degrees, equinox 1975
  float declination;       // degrees
  float brightnessClass;   // 0..3, 3 the brightest
};

inline constexpr int STAR_COUNT = 482;

// The constellation numbers that have a name: 1 to 55, and 56, the ecliptic (the choice "planets only").
inline constexpr int LAST_CONSTELLATION_NUMBER = 56;

// The star records in stored order, the end record last.
extern const std::array<StarRecord, STAR_COUNT + 1> STAR_CATALOGUE;

// The end test: right ascension, declination and class all 0. The constellation number and the name
// are not looked at, so Polaris (right ascension 0, declination 88.8) is a star, not the end.
inline bool isEndRecord(const StarRecord& record) {
  return record.rightAscension == 0 && record.declination == 0 && record.brightnessClass == 0;
}

class CatalogueReader {
public:
  // Reads the built-in catalogue.
  CatalogueReader();
  // Reads another table of records (tests); it should end with an end record.
  explicit CatalogueReader(std::span<const StarRecord> records);

  // Sets the reading position to the first record.
  void rewindCatalogue() { position_ = 0; }
  // The record at the reading position; the position moves on to the next record. At and past the
  // end of the table the end record is returned again, so a walk can never run off the table.
  StarRecord readStarRecord() {
    if (position_ >= records_.size()) {
      return StarRecord{0, "", 0, 0, 0};
    }
    const StarRecord& record = records_[position_];
    if (!isEndRecord(record)) {
      ++position_;
    }
    return record;
  }

private:
  std::span<const StarRecord> records_;
  std::size_t position_ = 0;
};

}  // namespace qv
