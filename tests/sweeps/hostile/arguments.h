// Values for arguments: mostly ordinary ones, so that a chart stays worth drawing, and now and then a hostile one.
#pragma once

#include <span>
#include <string>

#include "devhost/value.h"
#include "qelmar/geometry.h"
#include "qelmar/settings.h"
#include "tests/sweeps/random.h"

namespace qelmar::sweeps {

// What the program has named for the data sources.
inline constexpr wchar_t kSourceName[] = L"numbers";
inline constexpr wchar_t kItemName[] = L"amount";
// The chart beside the scene's.
inline constexpr wchar_t kOtherChart[] = L"other";

class Arguments : public Random {
public:
    // One value in `rarity` is hostile.
    Arguments(Random random, size_t rarity) : Random(random), rarity_(rarity) {}

    bool IsHostile() { return OneIn(rarity_); }

    // Mostly small; when hostile, an edge, or of any size up to the largest, as the number of a series or a point may
    // be.
    int32_t Integer();
    // Of any size.
    int32_t Word();
    double Real();
    int64_t Duration();
    std::wstring Text();
    // Inside the scratch folder, or empty.
    std::wstring FileName();
    devhost::Value Dynamic();
    ChartType Type();
    Point Pixel(Size within);

    // Overwrites a field or a few, and seldom all. Answers what it wrote, as "offset=value".
    std::string Scribble(std::span<std::byte> record);
    template <class Record>
    std::string ScribbleOn(Record& record) {
        return Scribble(std::as_writable_bytes(std::span(&record, 1)));
    }

private:
    CXDateTime Moment();

    size_t rarity_;
};

// As a script would write it, cut short.
std::string Shown(const devhost::Value& value);

}  // namespace qelmar::sweeps
