#include "catalogue/star_catalogue.h"

namespace qv {

bool isEndRecord(const StarRecord& record) {
  return record.rightAscension == 0 && record.declination == 0 && record.brightnessClass == 0;
}

CatalogueReader::CatalogueReader() : records_(STAR_CATALOGUE) {}

CatalogueReader::CatalogueReader(std::span<const StarRecord> records) : records_(records) {}

void CatalogueReader::rewindCatalogue() { position_ = 0; }

StarRecord CatalogueReader::readStarRecord() {
  if (position_ >= records_.size()) {
    return StarRecord{0, "", 0, 0, 0};
  }
  StarRecord record = records_[position_];
  if (!isEndRecord(record)) {
    ++position_;
  }
  return record;
}

}  // namespace qv
