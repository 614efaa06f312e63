/*
 * Searches for the largest font size at which a label fits its sector, with its name whole or
 * broken into lines. bFitLabel walks down the sizes that Shrunk supplies and stops at the first
 * form that does not overflow. The sizes stay in steps_, so later labels reuse them.
 */
#include "charts2d/pie/rings/label_fitting.h"

namespace qelmar {
namespace {

constexpr int32_t kRadialPlay = 4;
constexpr double kShrinkStep = 0.9;
constexpr double kSmallestFont = 2;  // points
constexpr std::wstring_view kBreakCharacters = L" .-;/";

bool bLabelOverflows(RingLabelStyle style, Size text, Size room) {
    // Text along the radius has its width against the sector's thickness, so the sides swap: a
    // room of 40 by 100 becomes 96 by 36.
    if (style == RingLabelStyle::AlongRadius) room = {room.height - kRadialPlay, room.width - kRadialPlay};
    return IsTurned(style) && (text.width > room.width || text.height > room.height);
}

// A space gives way to the line break; the other break characters stay at the end of their line.
std::wstring BrokenIntoLines(std::wstring_view name) {
    std::wstring lines;
    for (const wchar_t unit : name) {
        if (unit != L' ') lines += unit;
        if (kBreakCharacters.find(unit) != kBreakCharacters.npos) lines += L"\r\n";
    }
    return lines;
}

}  // namespace

FittedLabel::FittedLabel(LabelBlock lines, LabelFonts lineFonts)
    : text(std::move(lines)),
      fonts(std::move(lineFonts)),
      size(MeasureTextLines(fonts.name, fonts.numbers, text.name, text.value, text.percent)) {}

RingLabelStyle ChooseOrientation(Size text, Size room) {
    const bool tallText = text.height > text.width;
    const bool deepRoom = room.height > room.width;
    // Text of 80 by 20 in a room of 40 by 100 goes along the radius. Equal sides count as neither
    // tall nor deep.
    return tallText != deepRoom ? RingLabelStyle::AlongRadius : RingLabelStyle::AlongArc;
}

std::optional<LabelFonts> LabelFitter::Shrunk(size_t step) {
    if (step < steps_.size()) return steps_[step];
    // Always from the full size: a host may round the size that a font is given.
    const LabelFonts full = steps_.front();
    // Steps must be asked for in order, as one call adds one step. From 10 points, step 15 gives
    // 2.06 and step 16 gives 1.85, which ends the search.
    const double factor = std::pow(kShrinkStep, step);
    const double nameSize = full.name.PointSize() * factor;
    if (!std::isfinite(nameSize) || std::abs(nameSize) < kSmallestFont) return std::nullopt;
    steps_.push_back({full.name.Resized(nameSize), full.numbers.Resized(full.numbers.PointSize() * factor)});
    return steps_.back();
}

std::optional<FittedLabel> LabelFitter::bFitLabel(const LabelBlock& text, RingLabelStyle style, Size room) {
    std::vector<LabelBlock> forms = {text};
    if (style == RingLabelStyle::AlongRadius && text.name.find_first_of(kBreakCharacters) != text.name.npos) {
        forms.push_back({BrokenIntoLines(text.name), text.value, text.percent});
    }
    for (size_t step = 0; const auto fonts = Shrunk(step); ++step) {
        // At each size the unbroken name is tried first, but a broken name is preferred to a
        // smaller font.
        for (const LabelBlock& form : forms) {
            FittedLabel label(form, *fonts);
            if (!bLabelOverflows(style, label.size, room)) return label;
        }
    }
    return std::nullopt;
}

}  // namespace qelmar
