#pragma once

#include <cstddef>
#include <cstdint>

#include "qelmar/colour.h"

namespace qelmar {

// What the chart interface tells of the element at a pixel. The caller sets `level`; fields above it stay as they
// are. The texts are host strings, which the engine replaces and the caller releases.
struct CPointInfoRecord {
    enum Level : uint32_t { kMarker = 2, kCategoryText = 3, kSecondColour = 4, kExtraText = 5 };

    uint32_t level = kExtraText;
    wchar_t* tooltip = nullptr;
    int32_t series = -1;
    int32_t point = -1;
    Colour colour = kBlack;
    int32_t markerStyle = 0;
    int32_t markerSize = 0;
    wchar_t* categoryText = nullptr;
    Colour secondColour = kBlack;
    wchar_t* extraText = nullptr;
    double values[4] = {};
};
static_assert(sizeof(CPointInfoRecord) == 96 && offsetof(CPointInfoRecord, series) == 16);
static_assert(offsetof(CPointInfoRecord, categoryText) == 40 && offsetof(CPointInfoRecord, values) == 64);

}  // namespace qelmar
