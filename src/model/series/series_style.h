// How a series, and one point of it, differ from the chart's defaults.
#pragma once

#include <array>
#include <string>

#include "qelmar/chart_types.h"
#include "qelmar/colour.h"
#include "qelmar/painter_records.h"

namespace qelmar {

inline constexpr int32_t kOptionNotSet = -1;  // the chart's default applies
inline constexpr int32_t kMarkerNotSet = -2;  // as a marker shape; there -1 means no marker
inline constexpr int32_t kNoMarker = -1;
inline constexpr Colour kPaletteColour = 0xFFFFFFFF;  // as a series' colour: the palette's for its rank

// The last three are further numbers for shapes that have one already.
enum class MarkerShape : int32_t {
    NotSet = kMarkerNotSet,
    None = kNoMarker,
    Circle,
    Diamond,
    Triangle,
    Square,
    Cross,
    SecondCircle,
    SecondSquare,
    SecondTriangle,
};

// What a data label shows, and whether a stacked segment of value 0 has one.
enum class LabelPart : int32_t { Value, Percentage, Category, ZeroValues };
inline constexpr size_t kLabelOptionCount = 4;

// The host may write any number into these fields: check on reading.
struct CSeriesStyle {
    std::wstring name;
    Colour colour = kPaletteColour;
    int32_t lineWidth = 1;                // read it through nGetLineWidth
    int32_t markerShape = kMarkerNotSet;  // for the points whose cell and category name none
    int32_t axis = 0;                     // 0 the primary value axis, any other the secondary
    ChartType type = ChartType::Any;      // its own type in a mixed chart
    int32_t alpha = kOptionNotSet;
    int32_t smoothing = kOptionNotSet;  // 0 off, 1 on
    int32_t pointSize = kOptionNotSet;
    LineMode lineMode = LineMode::AsChart;
    PenStyle lineStyle = PenStyle::Solid;
    MarkerMode markerMode = MarkerMode::AsChart;
    // Of a point cloud's projections on its floor, its back wall and its side wall.
    std::array<PenStyle, 3> projectionStyles = {PenStyle::None, PenStyle::None, PenStyle::None};
    // By LabelPart: 0 off, 1 on.
    std::array<int32_t, kLabelOptionCount> labelOptions = {kOptionNotSet, kOptionNotSet, kOptionNotSet, kOptionNotSet};
    std::wstring image;  // names the picture that fills the bars

    int32_t nGetLineWidth() const { return lineWidth == 0 ? 1 : lineWidth; }
    bool bIsOnSecondaryAxis() const { return axis != 0; }
};

// The settings of one series at one category.
struct CPointCell {
    int32_t series = 0;
    int32_t markerShape = kMarkerNotSet;
    int32_t markerSize = kOptionNotSet;
    Colour colour = kColourNotSet;
    Colour colour2 = kColourNotSet;
    std::wstring text;
};

}  // namespace qelmar
