/*
 * Centres a picture in the plot and cuts it into bands, taking each one off the bottom of what is
 * left, in the copy and on the screen alike.
 */
#include "charts2d/shapes/column_layout.h"

#include "drawing/geometry.h"

namespace qelmar {
namespace {

Size ShrunkToFit(Size picture, Size room) {
    if (picture.width <= room.width && picture.height <= room.height) return picture;
    // Cross-multiplied to compare proportions without division: 400 x 300 in a room of 200 x 200
    // gives 80000 >= 60000, so the width decides and the result is 200 x 150.
    const bool widthDecides = int64_t{picture.width} * room.height >= int64_t{picture.height} * room.width;
    if (widthDecides) return {room.width, Round(1.0 * picture.height * room.width / picture.width)};
    return {Round(1.0 * picture.width * room.height / picture.height), room.height};
}

// Takes the band below `top` off `rest`.
Rect CutOff(Rect& rest, int32_t top) {
    const Rect band{rest.left, std::max(rest.top, top), rest.right, rest.bottom};
    rest.bottom = band.top;
    return band;
}

}  // namespace

Rect FitPicture(Size picture, const Rect& plot) {
    if (picture.width <= 0 || picture.height <= 0) return {};
    const Size size = ShrunkToFit(picture, {plot.Width(), plot.Height()});
    const int32_t right = plot.right - (plot.Width() - size.width) / 2;
    const int32_t bottom = plot.bottom - (plot.Height() - size.height) / 2;
    return {right - size.width, bottom - size.height, right, bottom};
}

ColumnCutter::ColumnCutter(const Rect& column, Size copy, double whole)
    : all_{RectAt({}, copy), column}, rest_(all_), whole_(whole) {}

// By the running sum: heights that were truncated one by one would add up to less than the values do.
PictureBand ColumnCutter::Cut(double value) {
    sum_ += value;
    const auto level = [&](const Rect& all) {
        // With a whole of 100 and a height of 50, the values 33 and 33 reach levels 16 and 33, so
        // the second band is 17 high. A full column goes to the very top, whatever the rounding.
        return IsFull() ? all.top : all.bottom - TruncatePixel(sum_ * all.Height() / whole_);
    };
    return {CutOff(rest_.source, level(all_.source)), CutOff(rest_.place, level(all_.place))};
}

}  // namespace qelmar
