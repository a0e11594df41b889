#include "catalogue/star_catalogue.h"

namespace qv {

CatalogueReader::CatalogueReader() : records_(STAR_CATALOGUE) {}

CatalogueReader::CatalogueReader(std::span<const StarRecord> records) : records_(records) {}

}  // namespace qv
