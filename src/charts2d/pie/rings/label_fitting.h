// Making a label fit into its sector, by breaking its name and shrinking its fonts.
#pragma once

#include "charts2d/whole/label_block.h"

namespace qelmar {

enum class RingLabelStyle { AlongArc, AlongRadius, Inside, Outside };

// The other two stand upright.
constexpr bool IsTurned(RingLabelStyle style) {
    return style == RingLabelStyle::AlongArc || style == RingLabelStyle::AlongRadius;
}

struct LabelFonts {
    ChartFont name;
    ChartFont numbers;
};

struct FittedLabel {
    FittedLabel(LabelBlock text, LabelFonts fonts);

    LabelBlock text;
    LabelFonts fonts;
    Size size;
};

// The longer side of the text goes along the longer side of the room, which is a sector's chord and thickness.
RingLabelStyle ChooseOrientation(Size text, Size room);

// Keeps the smaller fonts that it makes, for all labels of a paint.
class LabelFitter {
public:
    explicit LabelFitter(const LabelFonts& fonts) : steps_{fonts} {}

    // None when even the smallest font is too large. An upright label always fits.
    std::optional<FittedLabel> bFitLabel(const LabelBlock& text, RingLabelStyle style, Size room);

private:
    std::optional<LabelFonts> Shrunk(size_t step);

    std::vector<LabelFonts> steps_;
};

}  // namespace qelmar
