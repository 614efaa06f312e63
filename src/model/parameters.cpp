/*
 * Fills a chart's settings with their defaults and brings what the setters are given into range.
 * Label kinds and element ids go through small tables to entries of `texts`, while widths and
 * angles are normalised before they are stored. Assigning `CGraphParameters` copies the settings
 * but keeps the target's own camera.
 */
#include "model/parameters.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

#include "runtime/scope_exit.h"
#include "runtime/text/locale_text.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

constexpr int32_t kHeadingHeight = -15;
constexpr int32_t kTextHeight = -11;
constexpr int32_t kNoDefaultWidth = -1;

// In the order of TimeUnit.
constexpr const wchar_t* kDefaultTickMasks[] = {L"CCC", L"SS", L"mm", L"HHh", L"JJ", L"MMMM", L"AAAA"};

// By the language's mask kind.
constexpr TextKind kLabelMasks[] = {TextKind::ValueMask, TextKind::PercentMask, TextKind::AxisMask,
                                    TextKind::CategoryMask};

std::optional<TextKind> TextOfElement(int32_t element) {
    using enum TextKind;
    // Elements 2 and 16 share one text, so setting either changes both. An id outside the table,
    // such as 8, finds none.
    static constexpr struct {
        int32_t element;
        TextKind text;
    } kElements[] = {
        {1, PointTooltip},    {2, SliceTooltip},   {3, MinMaxTooltip}, {4, ScatterTooltip}, {5, BubbleTooltip},
        {6, CategoryTooltip}, {7, HeatMapTooltip}, {15, RangeTooltip}, {16, SliceTooltip},  {17, WaffleTooltip},
    };
    for (const auto& row : kElements) {
        if (row.element == element) return row.text;
    }
    return std::nullopt;
}

}  // namespace

CGraphSettings::CGraphSettings() {
    const auto characterSet = static_cast<uint8_t>(nGetLocaleId());
    for (CFontRecord& record : fonts) {
        record.font.height = kTextHeight;
        record.font.characterSet = characterSet;
        nWcsCopyBounded(record.font.faceName, L"Arial");
    }
    Font(FontRole::Title).font.height = Font(FontRole::AxisTitles).font.height = kHeadingHeight;

    Text(TextKind::ValueMask) = Text(TextKind::AxisMask) = kDefaultNumberMask;
    Text(TextKind::PercentMask) = L"999%";
    // Writes seven neighbouring entries of `texts`, so the kinds of the tick masks must follow
    // `MillisecondMask` without a gap, in the table's order.
    std::ranges::copy(kDefaultTickMasks, &Text(TextKind::MillisecondMask));
}

void CGraphSettings::vSetLabelMask(int32_t kind, std::wstring_view mask) {
    // The cast turns a negative kind into a huge number, so one comparison rejects both ends.
    if (static_cast<size_t>(kind) < std::size(kLabelMasks)) Text(kLabelMasks[kind]) = mask;
}

void CGraphSettings::vSetElementText(int32_t element, std::wstring_view text) {
    if (const auto kind = TextOfElement(element)) Text(*kind) = text;
}

const std::wstring* CGraphSettings::pszGetElementText(int32_t element) const {
    const auto kind = TextOfElement(element);
    return kind ? &Text(*kind) : nullptr;
}

void CGraphSettings::vSetSeriesWidthPercent(int32_t number, int32_t percent) {
    // -30 is kept as 30, and -250 as 100.
    widthPercents_[number] = std::abs(std::clamp(percent, -100, 100));
}

int32_t CGraphSettings::nGetSeriesWidthPercent(int32_t number) const {
    const auto own = widthPercents_.find(number);
    // A stored 0 counts as no width of its own.
    if (own != widthPercents_.end() && own->second != 0) return own->second;
    return chart.defaultWidthPercent == kNoDefaultWidth ? 0 : chart.defaultWidthPercent;
}

void CGraphSettings::nSetStartAngle(int32_t degrees) {
    // `%` keeps the sign, so -90 needs the added 360 to become 270 degrees; the second `%` brings
    // 90 + 360 back to 90.
    chart.startAngle = (degrees % 360 + 360) % 360 * std::numbers::pi / 180;
}

void CGraphSettings::vResetTimeBounds() { timeMinimum = timeMaximum = std::monostate(); }

CGraphParameters& CGraphParameters::operator=(const CGraphParameters& source) {
    const CViewRecord own = view;
    // The assignment below overwrites the whole `view`. The guard puts the camera back on leaving,
    // while the other view fields keep the source's values.
    const ScopeExit keepCamera([&] {
        view.rotation = own.rotation;
        view.elevation = own.elevation;
        view.distance = own.distance;
        view.lightX = own.lightX;
        view.lightY = own.lightY;
    });
    CGraphSettings::operator=(source);
    return *this;
}

}  // namespace qelmar
