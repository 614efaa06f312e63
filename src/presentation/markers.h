// The marks on the points of lines and scatter charts, and the values beside them.
#pragma once

#include <optional>

#include "model/graph.h"
#include "presentation/fonts.h"
#include "qelmar/painter.h"

namespace qelmar {

class CNumberFormat;

struct MarkerInk {
    CPenRecord pen;
    CBrushRecord brush;
};

// One point of a series, and where it is drawn.
struct PlottedPoint {
    int32_t series = 0;
    int32_t point = 0;
    Point pixel;
};

// The colours of the points of one series.
class PointColours {
public:
    PointColours(const CGraph& graph, int32_t series) : graph_(graph), series_(series) {}

    Colour Fill(int32_t point) const;
    // The point's second colour, else its first.
    Colour Outline(int32_t point) const;

private:
    const CGraph& graph_;
    int32_t series_;
    mutable std::optional<Colour> usual_;  // of the points without their own; finding it walks the series
};

// None when the point has no size.
std::optional<int32_t> MarkerHalfSize(const CGraph& graph, int32_t series, int32_t point);

// Whether the point shows by more than its line: by a marker, or by its value written beside it.
bool ShowsBesideItsLine(const CGraph& graph, int32_t series, int32_t point);

// An unknown shape draws nothing.
void DrawMarkerShape(IPainter* target, MarkerShape shape, const MarkerInk& ink, Point centre, int32_t halfSize);

// Draws the point's marker and answers its half size, which by default is the point's own. None when it has no size.
std::optional<int32_t> nDrawPointMarker(const CGraph& graph, const PlottedPoint& at, const MarkerInk& ink,
                                        int32_t halfSize = 0);

class LabelBoxes;
class TextsWritten;

struct ValueLabelStyle {
    const ChartFont& font;
    const CNumberFormat& format;
    bool shown = true;
    bool aboveMarker = false;         // while the chart keeps its labels inside, and there is room
    TextsWritten* written = nullptr;  // the pass's, so that labels that fall on one another are written once
    LabelBoxes* taken = nullptr;      // with it, a value that would run into one written before is left out
    LabelBoxes* noted = nullptr;      // keeps the box of each value written
};

// The marker, then the value beside it if the series shows its values.
void DrawPointValueLabel(const CGraph& graph, const PlottedPoint& at, const MarkerInk& ink, double value,
                         const ValueLabelStyle& style);

// The value alone, beside a marker of that half size.
void DrawValueLabel(const CGraph& graph, const PlottedPoint& at, int32_t halfSize, double value,
                    const ValueLabelStyle& style);

}  // namespace qelmar
