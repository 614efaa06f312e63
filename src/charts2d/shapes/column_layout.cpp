#include "charts2d/shapes/column_layout.h"

#include "drawing/geometry.h"

namespace qelmar {
namespace {

Size ShrunkToFit(Size picture, Size room) {
    if (picture.width <= room.width && picture.height <= room.height) return picture;
    const bool widthDecides = int64_t{picture.width} * room.height >= int64_t{picture.height} * room.width;
    if (widthDecides) return {room.width, Round(1.0 * picture.height * room.width / picture.width)};
    return {Round(1.0 * picture.width * room.height / picture.height), room.height};
}

// Takes the band off the bottom of `rest`.
Rect CutOff(Rect& rest, int32_t height) {
    const Rect band{rest.left, std::max(rest.top, rest.bottom - height), rest.right, rest.bottom};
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
    : rest_{RectAt({}, copy), column},
      columnHeight_(column.Height()),
      copyHeight_(rest_.source.Height()),
      whole_(whole) {}

PictureBand ColumnCutter::Cut(double value) {
    sum_ += value;
    const auto part = [&](int32_t height) { return IsFull() ? height : TruncatePixel(value * height / whole_); };
    return {CutOff(rest_.source, part(copyHeight_)), CutOff(rest_.place, part(columnHeight_))};
}

}  // namespace qelmar
