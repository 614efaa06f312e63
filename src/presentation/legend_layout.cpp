#include "presentation/legend_layout.h"

#include "drawing/geometry.h"

namespace qelmar {
namespace {

constexpr int32_t kCompactRowGapDivisor = 4;
// A compact row has a gap on both sides of each of its two texts.
constexpr int64_t kCompactRowGaps = 4;

}  // namespace

LegendLayout::LegendLayout(const LegendMetrics& metrics, std::vector<LegendTexts> texts, Size room)
    : metrics_(metrics), texts_(std::move(texts)), largestText_{0, metrics.symbolWidth} {
    for (const auto& [size, count] : texts_) {
        if (count <= 0) continue;
        largestText_ = {std::max(largestText_.width, size.width), std::max(largestText_.height, size.height)};
        totalTextWidth_ += size.width * count;
        count_ += count;
    }
    grid_ = ChooseGrid(room);
}

// Of the numbers of lines that put as many entries on each line, the fewest make the smallest legend: only they are
// tried, so that millions of entries take a few thousand tries.
LegendLayout::Grid LegendLayout::ChooseGrid(Size room) const {
    const int64_t count = count_;
    const auto perLine = [&](int64_t lines) { return (count + lines - 1) / lines; };
    const auto inLines = [&](int64_t lines) {
        return metrics_.atSide ? Grid{perLine(lines), lines} : Grid{lines, perLine(lines)};
    };
    for (int64_t lines = 1; lines <= count;) {
        const Size size = SizeFor(inLines(lines));
        if (size.width <= room.width && size.height <= room.height) return inLines(lines);
        const int64_t fewer = perLine(lines) - 1;
        lines = fewer == 0 ? count + 1 : (count + fewer - 1) / fewer;
    }
    return inLines(1);
}

Size LegendLayout::SizeFor(Grid grid) const {
    const int64_t gap = metrics_.gap;
    int64_t width = gap;
    if (grid.rows == 1) {
        width += totalTextWidth_ + count_ * (metrics_.symbolWidth + 2 * EntryGap());
        if (metrics_.compact) width += kCompactRowGaps * gap;
    } else {
        width += ColumnPitch() * grid.columns;
    }
    int64_t height = gap + (largestText_.height + RowGap()) * grid.rows - RowGap() + gap;
    (metrics_.atSide ? width : height) += 2 * metrics_.outerMargin;
    return {ClampPixel(width), ClampPixel(height)};
}

int32_t LegendLayout::RowGap() const { return metrics_.compact ? metrics_.gap / kCompactRowGapDivisor : metrics_.gap; }

std::vector<LegendItem> LegendLayout::Items(const Rect& frame, const Rect& shown) const {
    std::vector<LegendItem> items;
    int64_t place = 0;
    for (const auto& [size, count] : texts_) {
        for (const int64_t end = place + std::max<int64_t>(count, 0); place < end; ++place) {
            LegendItem item = grid_.rows == 1 ? RowItem(frame, items, size.width) : GridItem(frame, place);
            if (metrics_.atSide ? item.symbol.bottom > frame.bottom : item.symbol.right > frame.right) return items;
            if (grid_.rows == 1 ? item.symbol.left >= shown.right : item.symbol.top >= shown.bottom) return items;
            item.place = place;
            place = item.place = LastOnSamePlace(frame, item, end - 1, size.width);
            items.push_back(item);
        }
    }
    return items;
}

// In a legend scaled down to nothing, the symbol, the text and the gaps may all be 0 across, and millions of entries
// then stand on one place. Each would only be drawn over the one before it.
int64_t LegendLayout::LastOnSamePlace(const Rect& frame, const LegendItem& item, int64_t last,
                                      int32_t textWidth) const {
    const auto samePlace = [&](const LegendItem& other) {
        return other.symbol == item.symbol && other.text == item.text;
    };
    if (item.place == last) return last;
    // A row places each entry after the one before; texts of one width then stand still for good once they do.
    if (grid_.rows == 1) return samePlace(RowItem(frame, std::span(&item, 1), textWidth)) ? last : item.place;
    // A grid places an entry by its row and column. Columns 0 apart share the place along a row; rows 0 apart too
    // share it along the whole run.
    if (!samePlace(GridItem(frame, item.place + 1))) return item.place;
    if (samePlace(GridItem(frame, last))) return last;
    return std::min(last, (item.place / grid_.columns + 1) * grid_.columns - 1);
}

LegendItem LegendLayout::Item(const Rect& frame, int64_t row, int64_t symbolLeft, int64_t textLeft,
                              int32_t textWidth) const {
    const int64_t top = frame.top + metrics_.gap + (largestText_.height + RowGap()) * row;
    const int64_t bottom = top + largestText_.height;
    return {PixelRect(symbolLeft, top, symbolLeft + metrics_.symbolWidth, bottom),
            PixelRect(textLeft, top, textLeft + textWidth, bottom)};
}

LegendItem LegendLayout::GridItem(const Rect& frame, int64_t index) const {
    const int64_t left = frame.left + metrics_.gap + ColumnPitch() * (index % grid_.columns);
    return Item(frame, index / grid_.columns, left, left + metrics_.symbolWidth + metrics_.gap, largestText_.width);
}

LegendItem LegendLayout::RowItem(const Rect& frame, std::span<const LegendItem> before, int32_t textWidth) const {
    int64_t left = frame.left + metrics_.gap;
    if (!before.empty()) {
        left = std::max(before.back().symbol.right, before.back().text.right) + EntryGap();
    } else if (metrics_.compact) {
        return Item(frame, 0, left + textWidth + metrics_.gap, left, textWidth);
    }
    return Item(frame, 0, left, left + metrics_.symbolWidth + (textWidth > 0 ? metrics_.gap : EntryGap()), textWidth);
}

}  // namespace qelmar
