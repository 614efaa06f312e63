// The source and the settings of a series or a category list as a block of bytes, which the host stores.
#pragma once

#include <cstddef>
#include <vector>

#include "model/series/data_sequence.h"

namespace qelmar {

std::vector<uint8_t> WriteDescription(CDataSequence& object);

enum class Described { Series, CategoryList };

// Rebuilds the object; its values come from its source again. Null for a block that is short or corrupt.
// `base`, which may be null, gives the source its chart, its design-time flag and its item provider. `chart`, when
// given, takes the place of that chart. Before version 5, the name is in `codePage`.
HostRef<CDataSequence> pReadSeriesDescription(const void* block, size_t size, const CDataSourceDesc* base,
                                              CGraph* chart, Described what, uint32_t codePage);

}  // namespace qelmar
