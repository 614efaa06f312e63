/*
 * Places, measures, shortens and writes the texts of a chart, and remembers which labels a pass
 * has written. MeasureTextBox and DrawTextBox take the same path, from CanWrite through
 * CountedSize to SetText, so a measured box is the one that drawing uses; DrawTextBox alone goes
 * on to Write. SetText solves each direction of the screen by itself, and for turned text the
 * length and the height of the text change roles. FittedText, TextsWritten and LabelBoxes are for
 * callers to consult beforehand: DrawTextBox neither shortens a text nor looks for collisions.
 */
#include "presentation/text.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "drawing/gdi.h"
#include "drawing/geometry.h"
#include "drawing/host_font.h"
#include "drawing/painting.h"
#include "model/graph.h"
#include "runtime/scope_exit.h"

namespace qelmar {
namespace {

// A text's place as the painter wants it told.
struct Setting {
    Rect box;
    Point anchor;
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
};

// The same along one direction of the screen.
template <class Alignment>
struct Stretch {
    int32_t from;
    int32_t to;
    int32_t anchor;
    Alignment alignment;
};

using Along = Stretch<HorizontalAlignment>;  // the direction of writing
using Across = Stretch<VerticalAlignment>;

enum class Side { Start, Middle, End };

// TextAlign counts the columns in steps of 1 and the rows in steps of 4. MiddleRight is 6: 6 % 4 =
// 2 is End across the screen, 6 / 4 = 1 is Middle down it.
constexpr uint32_t kSidesPerDirection = 4;

Side HorizontalSide(TextAlign align) { return static_cast<Side>(static_cast<uint32_t>(align) % kSidesPerDirection); }
Side VerticalSide(TextAlign align) { return static_cast<Side>(static_cast<uint32_t>(align) / kSidesPerDirection); }

// The anchor and the alignment belong together: the anchor is the start, the middle or the end of
// the text, whichever the alignment names.
Along SetAlong(int32_t start, int32_t end, int32_t length, Side side) {
    if (side == Side::Start) return {start, start + length, start, HorizontalAlignment::Left};
    if (side == Side::End) return {end - length, end, end, HorizontalAlignment::Right};
    const int32_t middle = (start + end) / 2;
    return {middle - length / 2, middle + length / 2, middle, HorizontalAlignment::Centre};
}

Across SetAcross(int32_t start, int32_t end, int32_t height, Side side) {
    if (side == Side::Start) return {start, start + height, start, VerticalAlignment::Top};
    if (side == Side::End) return {end - height, end, end, VerticalAlignment::Bottom};
    // Here the anchor is the upper edge of the box and not its middle: between 0 and 100, a height
    // of 20 gives a box from 40 to 60 and an anchor of 40.
    const int32_t from = (start + end) / 2 - height / 2;
    return {from, from + height, from, VerticalAlignment::Middle};
}

Setting SetHorizontally(const Rect& rect, Size size, TextAlign align) {
    const Along x = SetAlong(rect.left, rect.right, size.width, HorizontalSide(align));
    const Across y = SetAcross(rect.top, rect.bottom, size.height, VerticalSide(align));
    return {{x.from, y.from, x.to, y.to}, {x.anchor, y.anchor}, x.alignment, y.alignment};
}

Setting SetUpwards(const Rect& rect, Size size, TextAlign align, bool unaligned) {
    // The letters stand sideways, so their height is what takes room from left to right.
    Across x = SetAcross(rect.left, rect.right, size.height, HorizontalSide(align));
    // SetAcross has already put the anchor at the near edge of the box, so the text is aligned by
    // its top from there.
    if (x.alignment == VerticalAlignment::Middle) x.alignment = VerticalAlignment::Top;
    // At the right side the box straddles the edge: for an edge at 100 and a height of 20 it runs
    // from 90 to 110, while the anchor stays at 100.
    if (x.alignment == VerticalAlignment::Bottom) {
        x.from = rect.right - size.height / 2;
        x.to = rect.right + size.height / 2;
    }

    // The text starts at the bottom of its box and ends at the top.
    const Side side = VerticalSide(align);
    Along y = SetAlong(rect.top, rect.bottom, size.width, side);
    // The bottom of the screen is where the writing begins, so a text set against the bottom is
    // left-aligned in its own direction.
    if (side == Side::End) {
        y.alignment = HorizontalAlignment::Left;
    } else if (unaligned) {
        y.alignment = HorizontalAlignment::Unaligned;
        // Without alignment the writing starts at the anchor, which must then be the lower end: a
        // text 60 long set against a top of 10 is anchored at 70.
        if (side == Side::Start) y.anchor = y.to;
    } else if (side == Side::Start) {
        y.alignment = HorizontalAlignment::Right;
    }
    return {{x.from, y.from, x.to, y.to}, {x.anchor, y.anchor}, y.alignment, x.alignment};
}

Setting SetText(const CGraph& graph, Size size, const TextPlace& place) {
    const Rect rect = ClampRect(place.rect);
    if (place.direction == TextDirection::Horizontal) return SetHorizontally(rect, size, place.align);
    return SetUpwards(rect, size, place.align, GetSurfaceTraits(graph.Painter()).needsUnalignedText);
}

Size CountedSize(const CGraph& graph, const ChartFont& font, std::wstring_view text, const TextPlace& place) {
    Size size = font.Measure(text);
    if (place.limitWidth && place.direction == TextDirection::Turned) {
        // A plot 300 high lets a turned text count as at most 150 long. Just the counted size
        // shrinks; Write still hands over the whole text.
        const int32_t room = place.limitToRoom ? graph.layout.frame.Height() : graph.layout.plot.Height();
        size.width = std::min(size.width, std::max(room / 2, 0));
    }
    return size;
}

void Write(const CGraph& graph, const ChartFont& font, const std::wstring& text, const TextPlace& place,
           const Setting& setting) {
    IPainter* target = graph.Painter();
    const CTextFormatRecord format{.vertical = setting.vertical,
                                   .horizontal = setting.horizontal,
                                   .clipped = place.clipped,
                                   .colour = font.TextColour()};
    const CRectXYWH room = ToBox(place.rect);
    const CRectXYWH box = ToBox(setting.box);
    if (place.direction == TextDirection::Turned) {
        // A font that has no turned form writes nothing.
        if (IFont* turned = font.Turned()) {
            painter::DrawTextAt(target, turned, &format, text.c_str(), &setting.anchor, &room);
        }
    } else if (graph.working.chart.textLayouts) {
        DrawTextAtPoint(target, format, font.Get(), ToRectF(box), text.c_str());
    } else if (text.find(L"\r\n") != text.npos) {
        // Text with line breaks is laid out in its measured box, where a single line is set from
        // its anchor.
        painter::DrawTextBlock(target, font.Get(), &format, text.c_str(), &box);
    } else {
        painter::DrawTextAt(target, font.Get(), &format, text.c_str(), &setting.anchor, &room);
    }
}

bool CanWrite(const CGraph& graph, const ChartFont& font, std::wstring_view text) {
    // Both the measuring and the drawing ask this, so an empty text, a missing font or a missing
    // painter gives an empty answer in either.
    return !text.empty() && font.Get() && graph.Painter();
}

}  // namespace

Size MeasureTextLines(const ChartFont& firstFont, const ChartFont& otherFont, std::wstring_view first,
                      std::wstring_view second, std::wstring_view third) {
    Size block;
    for (const Size line : {firstFont.Measure(first), otherFont.Measure(second), otherFont.Measure(third)}) {
        block = {std::max(block.width, line.width), block.height + line.height};
    }
    return block;
}

std::wstring FittedText(std::wstring_view text, int32_t width, const TextWidth& widthOf) {
    const int32_t whole = widthOf(text);
    if (whole <= width) return std::wstring(text);
    // Where not even the ellipsis fits, it would stand past the room all the same.
    if (text.empty() || widthOf(L"\u2026") > width) return {};
    // The search relies on a longer beginning being no narrower than a shorter one.
    const auto fits = [&](size_t length) { return widthOf(std::wstring(text.substr(0, length)) + L'\u2026') <= width; };
    // The longest beginning that fits lies in (low, high], or is none. Letters are about as wide as one another, so
    // the search begins where the share of the whole width puts it, and widens its steps from there: a long text then
    // takes a few measures of its beginnings, where halving it would take a dozen.
    size_t low = 0, high = text.size();
    // For 40 letters that are 400 wide and a room of 100, the guess is 40 * 100 / 400 = 10. The
    // text is not empty here, so the range from 1 to `high` is valid, and the divisor is kept from
    // being zero.
    const size_t guess = std::clamp<size_t>(text.size() * std::max(width, 0) / std::max(whole, 1), 1, high);
    if (fits(guess)) {
        low = guess;
        // From 10 this tries 11, 13, 17 and so on. If 17 is the first that fails, `low` is 13 and
        // `high` 16, and the halving below settles the rest.
        for (size_t step = 1; low < high; step *= 2) {
            const size_t next = std::min(low + step, high);
            if (!fits(next)) {
                high = next - 1;
                break;
            }
            low = next;
        }
    } else {
        high = guess - 1;
        for (size_t step = 1; high > 0; step *= 2) {
            // Going down from a failed 10, this tries 9, 7 and 3. The inner minimum keeps `next`
            // at 1 or more; if even one letter fails, `high` reaches 0 and the ellipsis stands
            // alone.
            const size_t next = high - std::min(step - 1, high - 1);
            if (fits(next)) {
                low = next;
                break;
            }
            high = next - 1;
        }
    }
    while (low < high) {
        // Rounds up, since with `low` 3 and `high` 4 a middle of 3 that fits would leave the range
        // as it is and the loop would not end.
        const size_t middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return std::wstring(text.substr(0, low)) + L'\u2026';
}

std::wstring FittedText(const ChartFont& font, std::wstring_view text, int32_t width) {
    // Each measure is remembered by the font.
    return FittedText(text, width, [&](std::wstring_view trial) { return font.Measure(trial).width; });
}

std::wstring FittedLines(std::wstring_view text, int32_t width, const TextWidth& widthOf) {
    std::wstring fitted;
    for (size_t start = 0;;) {
        const size_t end = text.find(L"\r\n", start);
        // For the last line `end` is npos, and substr cuts the huge count at the end of the text.
        // A text that ends with CR LF gets an empty last line.
        fitted += FittedText(text.substr(start, end - start), width, widthOf);
        if (end == text.npos) return fitted;
        fitted += L"\r\n";
        start = end + 2;
    }
}

TextBox MeasureTextBox(const CGraph& graph, const ChartFont& font, std::wstring_view text, const TextPlace& place) {
    if (!CanWrite(graph, font, text)) return {};
    const Size size = CountedSize(graph, font, text, place);
    return {size, SetText(graph, size, place).box};
}

TextBox DrawTextBox(const CGraph& graph, const ChartFont& font, std::wstring_view text, const TextPlace& place) {
    if (!CanWrite(graph, font, text)) return {};
    const Size size = CountedSize(graph, font, text, place);
    const Setting setting = SetText(graph, size, place);
    // Grows before the test below, so that a pass that merely measures labels still learns the
    // room they need.
    graph.layout.labelExtent = Union(graph.layout.labelExtent, setting.box);
    if (graph.layout.measuringLabels) return {size, setting.box};

    // A painter that writes with GDI uses the device's background mode as it finds it.
    const HDC dc = graph.TargetDC();
    const int previousMode = dc ? SetBkMode(dc, TRANSPARENT) : 0;
    const ScopeExit restoreMode([&] {
        // Restores just the one mode that was changed. The result is 0 when there is no device or
        // the call failed, and then nothing is put back.
        if (previousMode == OPAQUE) SetBkMode(dc, OPAQUE);
    });
    // The painter takes a zero-terminated text, which a view need not be, hence the copy.
    Write(graph, font, std::wstring(text), place, setting);
    return {size, setting.box};
}

Size DrawTextInRect(const CGraph& graph, const ChartFont& font, std::wstring_view text, Point at, TextAlign align,
                    TextDirection direction) {
    // The rectangle is a single point, so the start, the middle and the end of it coincide and the
    // alignment alone decides which way the text extends.
    return DrawTextBox(graph, font, text, {RectAt(at), align, direction}).size;
}

bool TextsWritten::bIsNew(std::wstring_view text, Point at, TextAlign align, TextDirection direction) {
    const uint32_t place[] = {static_cast<uint32_t>(at.x), static_cast<uint32_t>(at.y), static_cast<uint32_t>(align),
                              static_cast<uint32_t>(direction)};
    // A member, so that its buffer is used again for the next label.
    key_.clear();
    // Each number fills two characters, its upper 16 bits first. The place thus takes a fixed
    // eight characters ahead of the text, and no text can be mistaken for part of a place.
    for (const uint32_t number : place) key_.append({static_cast<wchar_t>(number >> 16), static_cast<wchar_t>(number)});
    key_.append(text);
    if (written_.contains(key_)) return false;
    written_.insert(key_);
    return true;
}

namespace {

constexpr int32_t kLabelCell = 32;
// A box of 16 by 16 cells, 512 pixels square when it lies on the grid, is the largest square that
// still goes into cells.
constexpr int64_t kMostCells = 256;

}  // namespace

std::vector<uint64_t> LabelBoxes::CellsOf(const Rect& box) const {
    // Rounds down and not towards zero: pixel -1 belongs to cell -1, where a plain division would
    // put it in cell 0.
    const auto cell = [](int32_t pixel) { return static_cast<int64_t>(std::floor(pixel / double{kLabelCell})); };
    // The right and bottom edges are outside the box, so one from 0 to 32 covers cell 0 alone.
    // Callers pass no empty box.
    const int64_t left = cell(box.left), right = cell(box.right - 1);
    const int64_t top = cell(box.top), bottom = cell(box.bottom - 1);
    if ((right - left + 1) * (bottom - top + 1) > kMostCells) return {};
    std::vector<uint64_t> keys;
    // The row goes into the upper half of the key and the column into the lower. The column is
    // first cut to 32 bits, or the sign of a negative one would overwrite the row.
    for (int64_t y = top; y <= bottom; ++y) {
        for (int64_t x = left; x <= right; ++x)
            keys.push_back(static_cast<uint64_t>(y) << 32 | static_cast<uint32_t>(x));
    }
    return keys;
}

bool LabelBoxes::Overlaps(const Rect& box) const {
    const auto overlaps = [&](size_t taken) { return !Intersection(box, boxes_[taken]).IsEmpty(); };
    if (box.IsEmpty()) return false;
    // Large boxes are in no cell, so each query has to test them.
    if (std::ranges::any_of(large_, overlaps)) return true;
    const std::vector<uint64_t> keys = CellsOf(box);
    // The box is not empty, so having no keys means that it covers too many cells; it is then
    // compared with all boxes.
    if (keys.empty()) return std::ranges::any_of(std::views::iota(size_t{0}, boxes_.size()), overlaps);
    return std::ranges::any_of(keys, [&](uint64_t key) {
        const auto found = cells_.find(key);
        return found != cells_.end() && std::ranges::any_of(found->second, overlaps);
    });
}

bool LabelBoxes::Claim(const Rect& box) {
    if (Overlaps(box)) return false;
    Take(box);
    return true;
}

void LabelBoxes::Take(const Rect& box) {
    // An empty box is not kept, and Overlaps answers false for it, so Claim accepts it without
    // taking any room.
    if (box.IsEmpty()) return;
    const size_t index = boxes_.size();
    boxes_.push_back(box);
    const std::vector<uint64_t> keys = CellsOf(box);
    // An index goes either to the large ones or into cells. Overlaps relies on this: a box in
    // neither would go unseen by queries made through cells.
    if (keys.empty()) large_.push_back(index);
    for (const uint64_t key : keys) cells_[key].push_back(index);
}

}  // namespace qelmar
