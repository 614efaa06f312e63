// A chart's axes as its control sees them: by their direction on the screen.
#pragma once

#include <utility>

#include "qelmar/chart.h"

namespace qelmar::devhost {

enum class Direction { Horizontal, Vertical };

// Whether the chart has axes that can be zoomed.
bool HasAxes(IChart* chart);

// Bounds the axis of that direction by what lies between two pixels, as far as the chart shows it now.
void ZoomBetween(IChart* chart, Direction direction, int32_t firstPixel, int32_t secondPixel);

// The part of the data that the axis shows, from 0 at the left or the top to 1.
std::pair<double, double> ShownPart(IChart* chart, Direction direction);

}  // namespace qelmar::devhost
