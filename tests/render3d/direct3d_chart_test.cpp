// What a user sees of a Direct3D chart's camera and layout, read from its picture.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "devhost/painter/recorder.h"
#include "devhost/work_time.h"
#include "model/series/series_style.h"
#include "qelmar/settings.h"
#include "tests/render3d/direct3d_chart.h"

namespace qelmar {
namespace {

constexpr double kDegreesClose = 1e-3;

// The first and the last of a run of pixels.
struct Span {
    int32_t first = INT32_MAX;
    int32_t last = -1;

    bool IsEmpty() const { return last < first; }
    void Add(int32_t at) { first = std::min(first, at), last = std::max(last, at); }
    int32_t Middle() const { return (first + last) / 2; }
    int32_t Height() const { return last - first + 1; }
};

template <class Test>
Span RowsWhere(const devhost::Image& image, int32_t x, Test test) {
    Span rows;
    for (int32_t y = 0; y < image.size.height; ++y) {
        if (test(image.ColourAt(x, y))) rows.Add(y);
    }
    return rows;
}

// Red in light or in shade, but no highlight.
bool IsRed(Colour colour) { return Red(colour) > 40 && Red(colour) > 2 * std::max(Green(colour), Blue(colour)); }
bool IsDark(Colour colour) { return std::max({Red(colour), Green(colour), Blue(colour)}) < 100; }
bool IsRedOrShade(Colour colour) { return IsRed(colour) || std::max({Red(colour), Green(colour), Blue(colour)}) < 40; }

// The columns of the red solids, from the left, with their shaded sides. A highlight a few pixels wide does not
// divide a solid.
std::vector<Span> RedColumns(const devhost::Image& image, bool (*test)(Colour) = IsRedOrShade) {
    constexpr int32_t kHighlight = 4;
    std::vector<Span> columns;
    for (int32_t x = 0; x < image.size.width; ++x) {
        if (RowsWhere(image, x, test).IsEmpty()) continue;
        if (columns.empty() || x - columns.back().last > kHighlight) columns.emplace_back();
        columns.back().Add(x);
    }
    return columns;
}

// No red on its edges.
bool IsInside(const devhost::Image& image) {
    for (int32_t x = 0; x < image.size.width; ++x) {
        if (IsRed(image.ColourAt(x, 0)) || IsRed(image.ColourAt(x, image.size.height - 1))) return false;
    }
    for (int32_t y = 0; y < image.size.height; ++y) {
        if (IsRed(image.ColourAt(0, y)) || IsRed(image.ColourAt(image.size.width - 1, y))) return false;
    }
    return true;
}

TEST_F(Direct3DChart, KeepsTheCameraThatWasChosenThroughTypeChanges) {
    Do("ChartType", "c", ChartType::GroupedBar);
    ShowInWindow();
    Do("View3D", "c", ViewCode::Rotation, 45.0);
    Do("ChartType", "c", ChartType::GroupedBar3D);
    const devhost::Image turned = Redraw();
    EXPECT_NEAR(Rotation(), 45, kDegreesClose);

    for (const ChartType type : {ChartType::StackedBar3D, ChartType::GroupedBar, ChartType::DepthCylinder3D}) {
        Do("ChartType", "c", type);
        Redraw();
    }
    EXPECT_NEAR(Rotation(), 45, kDegreesClose);
    Do("ChartType", "c", ChartType::GroupedBar3D);
    EXPECT_TRUE(Redraw().pixels == turned.pixels) << "and back again";
}

// The host sizes its window with the control: the scene fills the new size, and shrinks with it again.
TEST_F(Direct3DChart, FillsTheControlAfterEachResize) {
    ShowInWindow();
    Redraw();
    for (const Size size : {Size{1100, 800}, Size{300, 200}}) {
        control->Resize(size);
        const devhost::Image picture = Redraw();
        ASSERT_EQ(picture.size.width, size.width);
        EXPECT_TRUE(ShowsTheBar(picture)) << size.width;
        const std::vector<Span> bars = RedColumns(picture);
        ASSERT_EQ(bars.size(), 1u) << size.width;
        EXPECT_NEAR(bars[0].Middle(), size.width / 2, size.width / 10) << size.width;
    }
}

TEST_F(Direct3DChart, TakesTheCameraOfItsNewTypeUnlessTheUserTurnedIt) {
    ShowInWindow();
    Do("ChartType", "c", ChartType::DepthBar3D);
    Redraw();
    // Depth rows are seen from the side and from above: 0.6363 and 0.6945 radians.
    EXPECT_NEAR(Rotation(), 323.543, kDegreesClose);
    EXPECT_NEAR(Do("View3D", "c", ViewCode::Elevation).AsReal(), 39.793, kDegreesClose);

    // A sixth of the window's height is a twelfth of a turn. The pie keeps its own elevation, which nobody changed.
    control->Drag({100, 100}, {180, 100});
    Do("ChartType", "c", ChartType::Pie3D);
    Redraw();
    EXPECT_NEAR(Rotation(), 353.543, kDegreesClose);
    EXPECT_NEAR(Do("View3D", "c", ViewCode::Elevation).AsReal(), 60, kDegreesClose);
}

// Seen from the front, a chart that fits itself keeps the eye level with the middle of the scene, half a unit high, at
// whatever distance the fit of each size gives; the repaint that follows a resize fits it anew. A turned chart, and the
// pie, keep the elevation that the program gave.
TEST_F(Direct3DChart, LevelsTheEyeFromTheFrontAtEachSizeAndKeepsAnElevationOtherwise) {
    ShowInWindow();
    const auto elevation = [&] { return Do("View3D", "c", ViewCode::Elevation).AsReal(); };
    Do("View3D", "c", ViewCode::Elevation, 60.0);
    std::vector<double> distances;
    for (const Size size : {Size{900, 600}, Size{300, 420}}) {
        control->Resize(size);
        const double distance = Do("View3D", "c", ViewCode::Distance).AsReal() / 100;
        EXPECT_NEAR(elevation(), std::asin(0.5 / distance) * 180 / std::numbers::pi, kDegreesClose) << size.width;
        distances.push_back(distance);
    }
    EXPECT_GT(distances[1], distances[0]) << "a narrow picture takes the eye farther away";

    for (const auto& [type, rotation] : {std::pair{ChartType::GroupedBar3D, 45.0}, {ChartType::Pie3D, 0.0}}) {
        TurnTo(type, rotation, 25);
        control->Resize({640, 480});
        Redraw();
        control->Resize({400, 260});
        EXPECT_NEAR(elevation(), 25, kDegreesClose) << static_cast<int>(type);
    }
}

TEST_F(Direct3DChart, KeepsItsDirect3DOptionsThroughTypeChanges) {
    Do("SeriesValue", "c", 1, 2, 6.0);  // a ribbon needs two categories
    ShowInWindow();
    Do("View3D", "c", ViewCode::Outlines, true);
    Do("ChartType", "c", ChartType::DepthArea3D);
    const devhost::Image outlined = Redraw();
    Do("View3D", "c", ViewCode::Outlines, false);
    EXPECT_TRUE(Redraw().pixels != outlined.pixels) << "the outlines show";
    Do("View3D", "c", ViewCode::Outlines, true);
    for (const ChartType type : {ChartType::Line3D, ChartType::GroupedBar, ChartType::DepthArea3D}) {
        Do("ChartType", "c", type);
        Redraw();
    }
    EXPECT_TRUE(control->Picture().pixels == outlined.pixels);
}

TEST_F(Direct3DChart, StandsNegativeBarsOnTheZeroLevelAndInsideThePicture) {
    for (int32_t point = 1; const double value : {-30, -10, 20}) Do("SeriesValue", "c", 1, point++, value);
    Do("DefaultLabelOption", "c", LabelPart::Value, true);
    ShowInWindow();
    for (const ChartType type : {ChartType::GroupedBar3D, ChartType::GroupedCylinder3D, ChartType::StackedBar3D}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("ChartType", "c", type);
        const devhost::Image picture = Redraw();
        EXPECT_TRUE(IsInside(picture));
        const auto columns = RedColumns(picture);
        ASSERT_EQ(columns.size(), 3u);
        std::vector<Span> bars;
        for (const Span& column : columns) bars.push_back(RowsWhere(picture, column.Middle(), IsRed));
        // Seen from the front, the negative bars begin at the zero level, where the positive one ends.
        const double zero = bars[1].first;
        EXPECT_NEAR(bars[0].first, zero, 1);
        EXPECT_NEAR(bars[2].last, zero, 8);
        EXPECT_NEAR((bars[0].last - zero) / (bars[1].last - zero), 3, 0.3);
        Span label;
        for (int32_t x = columns[0].first; x <= columns[0].last; ++x) {
            const Span dark = RowsWhere(picture, x, IsDark);
            if (dark.last > bars[0].last) label.Add(dark.last);
        }
        EXPECT_TRUE(!label.IsEmpty() && label.last < picture.size.height - 1) << "the label of -30";
    }
}

TEST_F(Direct3DChart, PutsEachScatterPointOnTheGridLineOfItsValue) {
    constexpr Colour kBlue = 0xFF0000;
    Do("CreateChart", "c", ChartType::Scatter3D);
    for (const double value : {0, 5, 10}) Do("PairValue", "c", 1, value, value);
    Do("PairSeriesColour", "c", 1, 0x0000FF);
    Do("View3D", "c", ViewCode::Intro, 0);
    Do("View3D", "c", ViewCode::Transparency, 0);
    Do("PointSize", "c", 12);
    Do("ShowMarkers", "c", false);
    Do("GridLines", "c", true, 0);
    Do("ChartColour", "c", ColourKind::Grid, kBlue);
    ShowInWindow();
    const devhost::Image picture = Redraw();
    const auto lit = RedColumns(picture, IsRed);
    ASSERT_EQ(lit.size(), 3u);
    // The middle one is seen straight ahead, so its centre lines up with its line on the back wall. Its shaded side
    // is part of it.
    const Span rows = RowsWhere(picture, lit[1].Middle(), IsRed);
    const auto shows = [&](int32_t x) {
        for (int32_t y = rows.first; y <= rows.last; ++y) {
            if (IsRedOrShade(picture.ColourAt(x, y))) return true;
        }
        return false;
    };
    Span middle = lit[1];
    while (shows(middle.first - 1)) --middle.first;
    while (shows(middle.last + 1)) ++middle.last;
    const int32_t above = rows.first - 30;
    Span line;
    for (int32_t x = middle.first - 20; x <= middle.last + 20; ++x) {
        if (picture.ColourAt(x, above) == kBlue) line.Add(x);
    }
    ASSERT_FALSE(line.IsEmpty());
    EXPECT_LE(std::abs(line.Middle() - middle.Middle()), 1);
}

TEST_F(Direct3DChart, KeepsEveryCameraFreeOfWallsAndAllItDrawsInsideThePicture) {
    for (int32_t point = 1; const double value : {4, 9, 6}) {
        Do("CategoryColour", "c", point, 0x0000FF);  // for the slices
        Do("SeriesValue", "c", 1, point++, value);
    }
    Do("DefaultLabelOption", "c", LabelPart::Value, true);
    Do("GridLines", "c", true, 0);
    ShowInWindow();
    const struct {
        ChartType type;
        double rotation;
        double elevation;
    } cases[] = {
        {ChartType::GroupedBar3D, 180, 20}, {ChartType::DepthBar3D, 45, 40},
        {ChartType::StackedBar3D, 90, 30},  {ChartType::GroupedBar3D, 0, -30},
        {ChartType::Pie3D, 200, 80},        {ChartType::DepthCylinder3D, 285, 30},
        {ChartType::Pie3D, 30, 10},         {ChartType::GroupedCylinder3D, 135, 60},
    };
    for (const auto& [type, rotation, elevation] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " at " << rotation << ", " << elevation);
        TurnTo(type, rotation, elevation);
        const devhost::Image picture = Redraw();
        EXPECT_TRUE(IsInside(picture));
        // No wall hides the bars or the slices, which are red.
        int64_t red = 0;
        for (const devhost::Pixel pixel : picture.pixels) red += IsRed(devhost::ColourOf(pixel));
        EXPECT_GT(red, picture.size.width * picture.size.height / 50);
    }
}

TEST_F(Direct3DChart, KeepsItsSolidsInsideATinyPictureOrLeavesThemOut) {
    for (int32_t point = 1; const double value : {-4, 9, 6}) Do("SeriesValue", "c", 1, point++, value);
    Do("DefaultLabelOption", "c", LabelPart::Value, true);
    Do("ChartTitle", "c", "Temperature swing from night to day");
    ShowInWindow();
    // The title leaves a strip of a few pixels, or room beside large labels, or room enough.
    const struct {
        Size size;
        int32_t labelFont;
    } cases[] = {{{40, 30}, 8}, {{40, 22}, 8}, {{60, 60}, 40}, {{120, 90}, 60}, {{200, 150}, 8}};
    for (const ChartType type : {ChartType::GroupedBar3D, ChartType::DepthBar3D, ChartType::MinMax3D}) {
        for (const auto& [size, labelFont] : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " in " << size.width << " x " << size.height);
            Do("ChartType", "c", type);
            Do("DefineFont", 2, labelFont, 0, "Arial");
            Do("LabelFont", "c", 2);
            control->Resize(size);
            EXPECT_TRUE(IsInside(Redraw()));
        }
    }
}

TEST_F(Direct3DChart, KeepsAThinPulledOutSliceInsideThePicture) {
    ShowInWindow();
    Do("ChartType", "c", ChartType::Pie3D);
    // The thin slice is pulled out toward a different side each time; the values are negative, too.
    Do("DefaultLabelOption", "c", LabelPart::Category, true);
    Do("DefaultLabelOption", "c", LabelPart::Percentage, true);
    Do("LegendPosition", "c", Position::Bottom);
    const struct {
        int32_t thin;
        int32_t percent;
    } cases[] = {{1, 20}, {2, 50}, {3, 35}, {4, 80}, {5, 20}, {7, 20}, {8, 40}};
    for (const auto& [thin, percent] : cases) {
        SCOPED_TRACE(testing::Message() << "slice " << thin << " out by " << percent);
        for (int32_t point = 1; point <= 9; ++point) {
            Do("CategoryColour", "c", point, 0x0000FF);
            Do("SeriesValue", "c", 1, point, point == thin ? -8e-9 : -10.0 * point);
            Do("SeriesWidth", "c", point, point == thin ? percent : 0);
        }
        EXPECT_TRUE(IsInside(Redraw()));
    }
}

TEST_F(Direct3DChart, LeavesOutTheCategoryLabelsThatWouldTouch) {
    Do("ChartType", "c", ChartType::Line3D);
    for (int32_t month = 1; month <= 123; ++month) {
        Do("SeriesValue", "c", 1, month, 10.0 + month % 7);
        Do("CategoryLabel", "c", month, "Month " + std::to_string(month));
    }
    ShowInWindow();
    const devhost::Image picture = Redraw();
    // Below the floor, the labels are words apart.
    Span floor;
    for (int32_t y = picture.size.height / 2; y < picture.size.height; ++y) {
        for (int32_t x = 0; x < picture.size.width; ++x) {
            if (IsDark(picture.ColourAt(x, y))) floor.Add(y);
        }
    }
    ASSERT_FALSE(floor.IsEmpty());
    int32_t words = 0;
    bool inWord = false;
    for (int32_t x = 0; x < picture.size.width; ++x) {
        bool dark = false;
        for (int32_t y = floor.first; y <= floor.last; ++y) dark |= IsDark(picture.ColourAt(x, y));
        words += dark && !inWord;
        inWord = dark;
    }
    EXPECT_GE(words, 3);
}

TEST_F(Direct3DChart, DrawsBarsToTheLastCategoryOfMoreThanASceneHolds) {
    // Four years of days, as many as a scene holds bars for one and a half times: the bars reach the right end.
    for (int32_t day = 1; day <= 1500; ++day) Do("SeriesValue", "c", 1, day, 5.0 + day % 3);
    ShowInWindow();
    for (const ChartType type : {ChartType::GroupedBar3D, ChartType::StackedCylinder3D}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("ChartType", "c", type);
        const devhost::Image picture = Redraw();
        Span red;
        for (int32_t x = 0; x < picture.size.width; ++x) {
            if (!RowsWhere(picture, x, IsRed).IsEmpty()) red.Add(x);
        }
        ASSERT_FALSE(red.IsEmpty());
        EXPECT_GT(red.last, picture.size.width * 9 / 10);
        EXPECT_LT(red.first, picture.size.width / 10);
    }
}

// Five rows of a hundred cylinders, smoothed and then not. A window keeps the pixel format of the first device made
// for it, and a device of another multisampling after it takes each call to draw far more slowly: a drawing costs
// what its solids' surfaces cost, not a call for each side and top of each.
TEST_F(Direct3DChart, DrawsHundredsOfCylindersInTheTimeOfTheirSurfaces) {
    Do("ChartType", "c", ChartType::DepthCylinder3D);
    for (int32_t series = 1; series <= 5; ++series) {
        for (int32_t point = 1; point <= 100; ++point) Do("SeriesValue", "c", series, point, 10.0 + point % 7);
    }
    Do("ChartParameter", "c", ParameterCode::Antialiasing, true);
    ShowInWindow();
    Do("ChartParameter", "c", ParameterCode::Antialiasing, false);
    Redraw();
    devhost::Image picture;
    EXPECT_LT(devhost::WorkOn([&] { picture = Redraw(); }), std::chrono::milliseconds(1000));
    EXPECT_EQ(DrawnType(), ChartType::DepthCylinder3D) << "drawn in 3D";
    // The front row, in red, stands across most of the picture, each cylinder with its shaded edge.
    const int32_t row = picture.size.height / 2;
    Span red;
    int32_t edges = 0;
    for (int32_t x = 1; x < picture.size.width; ++x) {
        if (IsRed(picture.ColourAt(x, row))) red.Add(x);
        edges += IsRed(picture.ColourAt(x - 1, row)) && !IsRed(picture.ColourAt(x, row));
    }
    ASSERT_FALSE(red.IsEmpty());
    EXPECT_GT(red.last - red.first, picture.size.width / 2);
    EXPECT_GT(edges, 25);
}

TEST_F(Direct3DChart, DrawsTheGridLinesOfTheWallsWholeOverThem) {
    // Depth rows of three series of three values, with the vertical grid: lines on a floor and a back wall.
    constexpr Colour kBlue = 0xFF0000;
    Do("ChartType", "c", ChartType::DepthBar3D);
    for (int32_t series = 1; series <= 3; ++series) {
        for (int32_t point = 1; point <= 3; ++point) Do("SeriesValue", "c", series, point, 2.0 + series * point % 5);
    }
    Do("GridLines", "c", true, 0);
    Do("ChartColour", "c", ColourKind::Grid, kBlue);
    ShowInWindow();
    const auto lines = [&] {
        const devhost::Image picture = Redraw();
        return std::ranges::count_if(picture.pixels,
                                     [](devhost::Pixel pixel) { return devhost::ColourOf(pixel) == kBlue; });
    };
    const auto onWalls = lines();
    // Without walls nothing can cover a line, and what the bars hide of them is the same.
    for (const ViewCode wall : {ViewCode::PlaneColourX, ViewCode::PlaneColourY, ViewCode::PlaneColourZ}) {
        Do("View3D", "c", wall, static_cast<int64_t>(kTransparent));
    }
    const auto alone = lines();
    ASSERT_GT(alone, 500);
    EXPECT_GT(onWalls, alone * 95 / 100);
}

TEST_F(Direct3DChart, ShowsTheOnePeakOfAnAreaTooLongForTheScene) {
    // 1500 values, more than a scene has ribbons for, of which one is four times as high as the others.
    Do("ChartType", "c", ChartType::DepthArea3D);
    for (int32_t day = 1; day <= 1500; ++day) Do("SeriesValue", "c", 1, day, day == 778 ? 40.0 : 10.0);
    ShowInWindow();
    const devhost::Image picture = Redraw();
    Span plateau, top;
    for (int32_t x = 0; x < picture.size.width; ++x) {
        const Span red = RowsWhere(picture, x, IsRed);
        if (red.IsEmpty()) continue;
        top.Add(red.first);
        if (x == picture.size.width / 4) plateau = red;
    }
    ASSERT_FALSE(plateau.IsEmpty());
    // The peak rises three times as far above the plateau as that stands above the floor.
    EXPECT_LT(top.first, plateau.first - 2 * plateau.Height());
}

TEST_F(Direct3DChart, BucketsAnAreaByTheValuesThatItHolds) {
    // A far series number and a far category: all but a few of the cells between them are empty.
    Do("ChartType", "c", ChartType::DepthArea3D);
    Do("SeriesValue", "c", 1, 2, 40.0);
    Do("SeriesValue", "c", 3000, -30'000, 5.0);
    ShowInWindow();
    EXPECT_LT(devhost::WorkOn([&] { Redraw(); }), std::chrono::milliseconds(1000));
}

TEST_F(Direct3DChart, WalksAScatterByThePointsThatItHolds) {
    // Two pairs ten million point numbers apart, and nothing between them: a sphere for each, and no line.
    Do("CreateChart", "c", ChartType::Scatter3D);
    Do("PairValue", "c", 1, -20'000, -4.0, 2.0);
    Do("PairValue", "c", 1, 10'000'000, 8.0, 9.0);
    Do("PairSeriesColour", "c", 1, 0x0000FF);
    Do("View3D", "c", ViewCode::Intro, 0);
    Do("View3D", "c", ViewCode::Transparency, 0);
    Do("PointSize", "c", 12);
    ShowInWindow();
    devhost::Image picture;
    EXPECT_LT(devhost::WorkOn([&] { picture = Redraw(); }), std::chrono::milliseconds(1000));
    EXPECT_EQ(RedColumns(picture, IsRed).size(), 2u);
}

// A stacked area piles its series at each category; here 200 series hold values at two categories 2^25 apart, and
// the piles are made where the series hold values, not at every category between.
TEST_F(Direct3DChart, StacksAnAreaWhereItsSeriesHoldValues) {
    Do("ChartType", "c", ChartType::StackedArea3D);
    for (int32_t series = 1; series <= 200; ++series) {
        Do("SeriesValue", "c", series, -(1 << 25), 1.0);
        Do("SeriesValue", "c", series, 1 << 25, -2.0);
    }
    ShowInWindow();
    EXPECT_LT(devhost::WorkOn([&] { Redraw(); }), std::chrono::milliseconds(1000));
    EXPECT_EQ(Do("ValueAt", "c", 200, 1 << 25).AsReal(), -2);
}

// A Direct3D chart names no point under the mouse. The text that the chart's flat type showed last must not stay
// behind over a picture where that point is not drawn, and the flat type names its bar again once it is back.
TEST_F(Direct3DChart, ShowsNoTooltipLeftByItsFlatType) {
    Do("CategoryLabel", "c", 1, "North");
    Do("ChartType", "c", ChartType::GroupedBar);
    ShowInWindow();
    const Point middle{320, 240};
    const auto tooltipAt = [&](Point pixel) {
        control->Hover(pixel);
        return control->tooltipText;
    };
    Redraw();
    ASSERT_EQ(tooltipAt(middle), L"North\r\n10");

    Do("ChartType", "c", ChartType::GroupedBar3D);
    ASSERT_TRUE(ShowsTheBar(Redraw()));
    ASSERT_EQ(DrawnType(), ChartType::GroupedBar3D);
    for (const Point pixel : {Point{8, 8}, middle}) EXPECT_EQ(tooltipAt(pixel), L"") << pixel.x << ", " << pixel.y;

    Do("ChartType", "c", ChartType::GroupedBar);
    Redraw();
    EXPECT_EQ(tooltipAt(middle), L"North\r\n10");
}

// A window far narrower than a desktop's usual least width still gets a chart of its own size, legend and all.
TEST_F(Direct3DChart, KeepsItsLegendInsideATinyWindow) {
    for (int32_t series = 1; series <= 3; ++series) {
        Do("SeriesName", "c", series, "Series number " + std::to_string(series));
        for (int32_t point = 1; point <= 4; ++point) Do("SeriesValue", "c", series, point, 10.0 * series - point);
    }
    Do("ChartTitle", "c", "Page views by device, thousands");
    ShowInWindow();
    // A title font taller than the window leaves no room below the title.
    for (const int32_t titleHeight : {12, 37}) {
        for (const ChartType type : {ChartType::StackedArea3D, ChartType::GroupedBar3D, ChartType::Line3D}) {
            for (const Position position : {Position::Right, Position::Left, Position::Top, Position::Bottom}) {
                for (const Size size : {Size{40, 30}, Size{90, 60}}) {
                    SCOPED_TRACE(testing::Message()
                                 << static_cast<int>(type) << ", legend " << static_cast<int>(position) << ", "
                                 << size.width << " x " << size.height << ", title font " << titleHeight);
                    Do("DefineFont", 1, titleHeight, 0, "Arial");
                    Do("TitleFont", "c", 1);
                    Do("ChartType", "c", type);
                    Do("LegendPosition", "c", position);
                    control->Resize({300, 200});
                    control->Resize(size);
                    const devhost::Recorder recorder;
                    const devhost::Image picture = Redraw();
                    EXPECT_EQ(picture.size, size);
                    ASSERT_FALSE(recorder.Items().empty());
                    // What shows of each item, within its clip; a pen may stand half its width over the edge.
                    for (const devhost::DrawnItem& item : recorder.Items()) {
                        const RectF& box = item.bounds;
                        const RectF clip = item.clip.value_or(box);
                        const double slack = 1 + item.penWidth / 2;
                        EXPECT_TRUE(std::max(box.x, clip.x) >= -slack && std::max(box.y, clip.y) >= -slack &&
                                    std::min(box.x + box.width, clip.x + clip.width) <= size.width + slack &&
                                    std::min(box.y + box.height, clip.y + clip.height) <= size.height + slack)
                            << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
                    }
                }
            }
        }
    }
}

// The settings' XML writes the camera with six decimals. Read back into the chart that wrote it, it must leave the
// camera as it was: a scene that fits itself to a camera a millionth of a radian away may stand a pixel apart.
TEST_F(Direct3DChart, ReadsBackItsOwnSettingsWithoutMoving) {
    Do("SeriesValue", "c", 1, 2, -4.5);
    Do("SeriesValue", "c", 2, 1, 7.25);
    ShowInWindow();
    const struct {
        ChartType type;
        double rotation, elevation;
    } cases[] = {
        {ChartType::StackedBar3D, 0, 38},
        {ChartType::Line3D, -15, 30},
        {ChartType::GroupedBar3D, 60, 5},
    };
    for (const auto& [type, rotation, elevation] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << ", " << rotation << ", " << elevation);
        TurnTo(type, rotation, elevation);
        const devhost::Image before = Redraw();
        const std::wstring xml = Do("ChartXML", "c").AsText();
        const double view[] = {Rotation(), Do("View3D", "c", ViewCode::Elevation).AsReal(),
                               Do("View3D", "c", ViewCode::Distance).AsReal()};
        Do("LoadChartXML", "c", xml);
        EXPECT_EQ(Rotation(), view[0]);
        EXPECT_EQ(Do("View3D", "c", ViewCode::Elevation).AsReal(), view[1]);
        const devhost::Image after = Redraw();
        EXPECT_EQ(Do("View3D", "c", ViewCode::Distance).AsReal(), view[2]);
        EXPECT_TRUE(after.pixels == before.pixels);
        EXPECT_EQ(Do("ChartXML", "c").AsText(), xml);
    }
}

// Direct3D bars, cylinders, a pie, areas, lines, ranges and scatter points with values only at the two ends of the
// point numbers allowed, and a named series at the last series number: the columns, the slices and the legend follow
// what is stored, not the tens of millions of numbers between.
TEST_F(Direct3DChart, DrawsValuesAtTheEndsOfTheRangeQuickly) {
    constexpr int32_t kLastPoint = 1 << 25;
    Do("LegendPosition", "c", Position::Right);
    for (int32_t series = 1; series <= 3; ++series) {
        Do("SeriesValue", "c", series, -kLastPoint, 2.0 * series);
        Do("SeriesValue", "c", series, kLastPoint, 3.0 * series);
    }
    Do("SeriesName", "c", 131072, "far");
    Do("SeriesValue", "c", 131072, -kLastPoint, 4.0);
    Do("SeriesValue", "c", 131072, kLastPoint, 5.0);
    ShowInWindow();
    for (const ChartType type : {ChartType::GroupedBar3D, ChartType::StackedBar3D, ChartType::DepthBar3D,
                                 ChartType::GroupedCylinder3D, ChartType::DepthCylinder3D, ChartType::StackedCylinder3D,
                                 ChartType::Pie3D, ChartType::StackedArea3D, ChartType::DepthArea3D, ChartType::Line3D,
                                 ChartType::MinMax3D, ChartType::Scatter3D, ChartType::GroupedBar3D}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("ChartType", "c", type);
        EXPECT_LT(devhost::WorkOn([&] { Redraw(); }), std::chrono::milliseconds(1000));
        EXPECT_EQ(DrawnType(), type) << "drawn in 3D";
    }
}

// A series far out in the numbers, beside the first: the legend lists the two series that there are, each with a box
// of its colour beside its name, and no box for the numbers between. So through a type change and back.
TEST_F(Direct3DChart, ListsInItsLegendOnlyTheSeriesThatThereAre) {
    constexpr Colour kGreen = 0x00A000;
    Do("LegendPosition", "c", Position::Right);
    Do("SeriesName", "c", 1, "near");
    Do("SeriesValue", "c", 1, 2, -4.0);
    Do("SeriesName", "c", 1000, "far");
    Do("SeriesColour", "c", 1000, kGreen);
    Do("SeriesValue", "c", 1000, 1, 6.0);
    Do("SeriesValue", "c", 1000, 2, -2.0);
    ShowInWindow();
    for (const ChartType type : {ChartType::GroupedBar3D, ChartType::StackedArea3D, ChartType::Line3D,
                                 ChartType::DepthCylinder3D, ChartType::GroupedBar3D}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("ChartType", "c", type);
        const devhost::Recorder recorder;
        Redraw();
        ASSERT_EQ(DrawnType(), type) << "drawn in 3D";
        ASSERT_TRUE(recorder.HasText(L"near") && recorder.HasText(L"far"));
        const devhost::DrawnItem first = recorder.Text(L"near");
        const devhost::DrawnItem last = recorder.Text(L"far");
        EXPECT_GT(last.bounds.y, first.bounds.y) << "in the order of their numbers";
        // The boxes of the legend: small fills in its column, left of the names.
        std::vector<devhost::DrawnItem> boxes;
        for (const devhost::DrawnItem& fill : recorder.Fills()) {
            const bool isSmall = fill.bounds.width <= 12 && fill.bounds.height <= 24;
            if (isSmall && fill.bounds.x < first.bounds.x && fill.bounds.x > first.bounds.x - 30) boxes.push_back(fill);
        }
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_TRUE(IsBarRed(boxes[0].colour));
        EXPECT_EQ(boxes[1].colour, kGreen);
        EXPECT_NEAR(boxes[1].Centre().y, last.Centre().y, 2) << "the green box beside its name";
    }
}

// Values too large for their digits are labelled on the wall as a flat axis labels them, with an exponent, and the
// labels stand between the picture's edge and the bars.
TEST_F(Direct3DChart, LabelsValuesTooLargeForTheirDigitsShortly) {
    constexpr int32_t kWidestLabel = 80;  // "-2.5E+38" is some 55 pixels; with every digit it was 240
    for (int32_t point = 1; const double value : {1.5e38, -2.5e38, 3e38}) Do("SeriesValue", "c", 1, point++, value);
    for (const Axis axis : {Axis::Value, Axis::Category}) Do("GridLines", "c", true, axis);
    ShowInWindow();
    for (const ChartType type : {ChartType::GroupedBar3D, ChartType::StackedBar3D, ChartType::GroupedBar3D}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("ChartType", "c", type);
        const devhost::Image picture = Redraw();
        EXPECT_EQ(DrawnType(), type);
        const std::vector<Span> columns = RedColumns(picture, IsRed);
        ASSERT_FALSE(columns.empty());
        Span labels;
        for (int32_t x = 0; x < columns.front().first; ++x) {
            if (!RowsWhere(picture, x, IsDark).IsEmpty()) labels.Add(x);
        }
        ASSERT_FALSE(labels.IsEmpty());
        EXPECT_GT(labels.first, 0);
        EXPECT_LT(labels.last - labels.first, kWidestLabel);
        EXPECT_TRUE(IsInside(picture));
    }
}

// The walls of a line that reaches far have a grid line for each category, as many as can be told apart across the
// drawing: a far point costs each drawing what its pixels cost, not a line and a label for each ten thousandth.
TEST_F(Direct3DChart, GridsTheWallsOfAFarLineByItsPixels) {
    Do("ChartType", "c", ChartType::Line3D);
    for (int32_t point = 1; point <= 5; ++point) Do("SeriesValue", "c", 1, point, 10.0 + point);
    for (const Axis axis : {Axis::Value, Axis::Category}) Do("GridLines", "c", true, axis);
    ShowInWindow();
    const auto work = [&] {
        return devhost::WorkOn([&] {
            for (int32_t drawing = 0; drawing < 5; ++drawing) Redraw();
        });
    };
    const auto close = work();
    Do("SeriesValue", "c", 1, -524'287, 12.0);
    const auto reaching = work();
    EXPECT_LT(reaching, 2 * close + std::chrono::milliseconds(100));
}

// A step of 0.5 over values from -400 to 1,700 asks the side wall for some 4,000 lines, each with a label, in a wall
// a few hundred pixels high: it gets as many as can be told apart, on round values, and a drawing costs about what one
// with the automatic step costs. So through a type change and back.
TEST_F(Direct3DChart, GridsTheSideWallOfAFineStepByItsPixels) {
    for (int32_t point = 1; point <= 6; ++point) {
        Do("SeriesValue", "c", 1, point, 1000.0 + 100 * point);
        Do("SeriesValue", "c", 2, point, -100.0 - 50 * point);
    }
    Do("ChartParameter", "c", ParameterCode::HorizontalGrid, true);
    ShowInWindow();
    const auto work = [&](double step) {
        Do("AxisStep", "c", step, Axis::Value);
        return devhost::WorkOn([&] {
            for (int32_t drawing = 0; drawing < 3; ++drawing) Redraw();
        });
    };
    for (const ChartType type : {ChartType::StackedCylinder3D, ChartType::GroupedBar3D, ChartType::StackedCylinder3D}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("ChartType", "c", type);
        Redraw();
        const auto automatic = work(0);
        const auto fine = work(0.5);
        EXPECT_EQ(DrawnType(), type) << "drawn in 3D";
        EXPECT_LT(fine, 2 * automatic + std::chrono::milliseconds(150));
        EXPECT_LT(fine, std::chrono::milliseconds(3 * 1000)) << "three drawings";
    }
}

// A series far out in the numbers that holds a single value draws no ribbon, and must not cost the others their
// categories: the area still turns at each of them, as it does without that series.
TEST_F(Direct3DChart, KeepsEveryCategoryOfAnAreaBesideAFarSeries) {
    const double steps[] = {820, 310, -390, 0, -360, -95, 45, -80, 0};
    for (int32_t point = 1; point <= 9; ++point) Do("SeriesValue", "c", 1, point, steps[point - 1]);
    Do("LegendPosition", "c", Position::None);
    ShowInWindow();
    for (const ChartType type : {ChartType::StackedArea3D, ChartType::Line3D}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("ChartType", "c", type);
        const devhost::Image alone = Redraw();
        Do("SeriesValue", "c", 65536, 1, 5.0);
        const devhost::Image beside = Redraw();
        EXPECT_EQ(DrawnType(), type) << "drawn in 3D";
        EXPECT_TRUE(beside.pixels == alone.pixels);
        Do("DeleteSeries", "c", 65536);
    }
}

// Series 1, 2 and 65,536 are three series of bars, each as wide as the others, side by side, piled or one row behind
// the other, and three rows of areas: the numbers between them hold no series and take no room. So through type
// changes and back.
TEST_F(Direct3DChart, GivesAFarSeriesItsPlaceBesideTheOthers) {
    constexpr Colour kGreen = 0x00A000;
    constexpr Colour kBlue = 0xC00000;
    const auto isGreen = [](Colour colour) {
        return Green(colour) > 40 && Green(colour) > 2 * std::max(Red(colour), Blue(colour));
    };
    const auto isBlue = [](Colour colour) {
        return Blue(colour) > 40 && Blue(colour) > 2 * std::max(Red(colour), Green(colour));
    };
    // Each higher than the one before, so that the rows behind show over those in front.
    Do("SeriesValue", "c", 1, 2, 6.0);
    for (double top = 14; const auto& [series, colour] : {std::pair(2, kGreen), std::pair(65536, kBlue)}) {
        Do("SeriesColour", "c", series, colour);
        Do("SeriesValue", "c", series, 1, top);
        Do("SeriesValue", "c", series, 2, top - 2);
        top += 6;
    }
    ShowInWindow();
    for (const ChartType type : {ChartType::GroupedBar3D, ChartType::DepthCylinder3D, ChartType::StackedBar3D,
                                 ChartType::DepthBar3D, ChartType::DepthArea3D, ChartType::GroupedBar3D}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("ChartType", "c", type);
        const devhost::Image picture = Redraw();
        ASSERT_EQ(DrawnType(), type) << "drawn in 3D";
        std::vector<Span> spans;
        for (bool (*test)(Colour) : {+[](Colour colour) { return IsRed(colour); }, +isGreen, +isBlue}) {
            Span columns;
            for (int32_t x = 0; x < picture.size.width; ++x) {
                if (RowsWhere(picture, x, test).Height() >= 3) columns.Add(x);
            }
            spans.push_back(columns);
        }
        for (const Span& span : spans)
            EXPECT_GT(span.last - span.first, picture.size.width / 20) << "each has its bars";
        if (type == ChartType::GroupedBar3D) {
            // Each category's three bars stand in the order of their series, from the left.
            EXPECT_LT(spans[0].first, spans[1].first);
            EXPECT_LT(spans[1].first, spans[2].first);
        }
    }
}

}  // namespace
}  // namespace qelmar
