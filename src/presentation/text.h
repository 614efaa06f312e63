// Measuring and drawing the texts of a chart on its current painter.
//
//     const ChartFont font = pSelectFont(graph, FontRole::Values);
//     const Size size = font.Measure(label);
//     DrawTextInRect(graph, font.In(kWhite), label, centre, TextAlign::Centre);
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "presentation/fonts.h"

namespace qelmar {

// Which corner or side of a text lies on the point, or against the rectangle, that it is given.
enum class TextAlign : uint32_t {
    TopLeft = 0,
    TopCentre = 1,
    TopRight = 2,
    MiddleLeft = 4,
    Centre = 5,
    MiddleRight = 6,
    BottomLeft = 8,
    BottomCentre = 9,
    BottomRight = 10,
};

// Turned text reads upwards. Its alignment is still in the screen's directions.
enum class TextDirection { Horizontal, Turned };

constexpr TextDirection HorizontalIf(bool horizontal) {
    return horizontal ? TextDirection::Horizontal : TextDirection::Turned;
}

struct TextPlace {
    Rect rect = {};  // may be a point
    TextAlign align = TextAlign::TopLeft;
    TextDirection direction = TextDirection::Horizontal;
    bool limitWidth = false;   // turned text counts as at most half the plot's height long
    bool clipped = false;      // to `rect`
    bool limitToRoom = false;  // with `limitWidth`: half the room's height instead, so that the plot makes room
};

struct TextBox {
    Size size;  // before any turn
    Rect box;   // what the text covers; empty for an empty text
};

inline Size MeasureText(const ChartFont& font, std::wstring_view text) { return font.Measure(text); }
// A block of up to three lines, the first in a font of its own: the widest width and the summed height.
Size MeasureTextLines(const ChartFont& firstFont, const ChartFont& otherFont, std::wstring_view first,
                      std::wstring_view second, std::wstring_view third = {});

// The text, or as much of it as fits in `width` with an ellipsis after it; the ellipsis alone when nothing more fits,
// and nothing where that does not fit either.
std::wstring FittedText(const ChartFont& font, std::wstring_view text, int32_t width);
// The same with another measure of a text's width.
using TextWidth = std::function<int32_t(std::wstring_view)>;
std::wstring FittedText(std::wstring_view text, int32_t width, const TextWidth& widthOf);
// Each line of a text fitted so; the lines end with CR LF.
std::wstring FittedLines(std::wstring_view text, int32_t width, const TextWidth& widthOf);

// Where DrawTextBox would put the text.
TextBox MeasureTextBox(const CGraph& graph, const ChartFont& font, std::wstring_view text, const TextPlace& place);
TextBox DrawTextBox(const CGraph& graph, const ChartFont& font, std::wstring_view text, const TextPlace& place);

// At a point. Answers the text's size before any turn.
Size DrawTextInRect(const CGraph& graph, const ChartFont& font, std::wstring_view text, Point at,
                    TextAlign align = TextAlign::TopLeft, TextDirection direction = TextDirection::Horizontal);

// The labels of one pass, in one font, by where they were written. A label that would cover one of the same text on
// exactly the same pixels adds nothing to the picture; thousands of them, such as the values of missing points that all
// sit at one centre, would each cost the host its typesetting.
class TextsWritten {
public:
    // True the first time, false for the same text written the same way at the same point.
    bool bIsNew(std::wstring_view text, Point at, TextAlign align, TextDirection direction);

private:
    std::unordered_set<std::wstring> written_;
    std::wstring key_;
};

// The boxes of the labels written in one pass, where a label must not run into another. Labels that only touch at an
// edge can both be read. A box is looked for among those near it, so that a pass of many labels stays quick.
class LabelBoxes {
public:
    // Takes the box, unless it overlaps one taken before.
    bool Claim(const Rect& box);
    void Take(const Rect& box);
    bool Overlaps(const Rect& box) const;

private:
    // Keys of the cells that a box covers, or none when it covers too many: such a box is kept with the large ones.
    std::vector<uint64_t> CellsOf(const Rect& box) const;

    std::vector<Rect> boxes_;
    std::unordered_map<uint64_t, std::vector<size_t>> cells_;
    std::vector<size_t> large_;
};

}  // namespace qelmar
