// Bars read as what they hold, through the DLL: too many for their room, they still show their series' colours; a
// pile's numbers do not run together.

#include <algorithm>
#include <cmath>
#include <sstream>

#include "devhost/painter/recorder.h"
#include "drawing/colours.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

class BarReading : public HostTest {
protected:
    // Four series of grouped bars over so many months, in the chart's default outline colour.
    devhost::Image DrawMonths(int32_t months, Size size) {
        std::ostringstream script;
        script << "CreateChart \"s\" TypeGroupedBar\nLegendPosition \"s\" PositionBottom\n";
        for (int32_t month = 1; month <= months; ++month) {
            for (int32_t series = 1; series <= 4; ++series)
                script << "SeriesValue \"s\" " << series << ' ' << month << ' '
                       << 40 + 30 * series + 20 * std::sin(month * 0.3 + series) << '\n';
        }
        RunScript(script.str());
        return Draw("s", size);
    }

    struct Ink {
        int32_t coloured = 0, black = 0;
    };

    // What the bars' region shows: pixels of a clear hue, and pixels of the outline's black.
    static Ink InkOf(const devhost::Image& image) {
        Ink ink;
        for (int32_t y = 0; y < image.size.height; ++y) {
            for (int32_t x = 0; x < image.size.width; ++x) {
                const Colour colour = image.ColourAt(x, y);
                const auto [low, high] = std::minmax({Red(colour), Green(colour), Blue(colour)});
                if (high - low > 60) ++ink.coloured;
                if (high < 40) ++ink.black;
            }
        }
        return ink;
    }
};

// Ten years of months in 900 pixels leave each bar under two pixels: drawn with a black edge on either side, they
// read as one black mass, and the legend's colours are nowhere to be seen.
TEST_F(BarReading, BarsTooThinForAnOutlineShowTheirFill) {
    for (const Size size : {Size{900, 500}, Size{360, 240}}) {
        const Ink ink = InkOf(DrawMonths(123, size));
        EXPECT_GT(ink.coloured, 8 * ink.black) << size.width << " x " << size.height;
    }
}

// Bars wide enough for a fill between their edges keep the chart's outline colour.
TEST_F(BarReading, WideBarsKeepTheirOutline) {
    const Ink ink = InkOf(DrawMonths(6, {900, 500}));
    EXPECT_GT(ink.coloured, 0);
    EXPECT_GT(ink.black, 6 * 4 * 100) << "each bar's two edges, a hundred pixels high or more";
}

// A pile of one segment on its side of 0 has a total of the same number, written at its end: on a short segment the
// number in its middle ran into it, and a user read "-15.5-15.5".
TEST_F(BarReading, APileOfOneSegmentShowsItsNumberOnce) {
    struct Case {
        const char* script;
        std::wstring number;
        int times;
    };
    const Case cases[] = {
        {"SeriesValue \"tickets\" 1 2 -15.5\nSeriesValue \"tickets\" 1 3 43.75", L"-15.5", 1},
        {"SeriesValue \"tickets\" 1 2 -15.5\nSeriesValue \"tickets\" 2 2 -7.25", L"-15.5", 1},   // in its pile
        {"SeriesValue \"tickets\" 1 2 -15.5\nSeriesValue \"tickets\" 2 2 -7.25", L"-22.75", 1},  // the total
        {"SeriesValue \"tickets\" 1 2 -15.5\nAxisBounds \"tickets\" -10 300 AxisValue", L"-15.5",
         1},  // its end hidden: in its middle
    };
    for (const Case& c : cases) {
        Restart();
        RunExample("28-stacked-horizontal-bar");
        RunScript(c.script);
        const devhost::Recorder recorder;
        Draw("tickets", {400, 260});
        EXPECT_EQ(std::ranges::count(recorder.Items(), c.number, &devhost::DrawnItem::text), c.times) << c.script;
    }
}

// Back to back, a chart's two sides are read against each other. Bounds on one value axis, given before the values,
// while the other side's values run past them: both sides still share one scale, and equal values on either side make
// bars of one length.
TEST_F(BarReading, TheTwoSidesOfABoundedChartShareOneScale) {
    constexpr Colour kLeft = 0xB4771F, kRight = 0x0E7FFF;
    for (const char* axis : {"AxisValue", "AxisSecondary"}) {
        Restart();
        RunScript(std::string(R"(
            CreateChart "town" TypeTwoSidedBar
            LegendPosition "town" PositionNone
            Gradient "town" false
            CategoryLabel "town" 1 "0-14"
            CategoryLabel "town" 2 "15-29"
            SeriesColour "town" 1 0xB4771F
            SeriesOnSecondaryAxis "town" 1 true
            SeriesColour "town" 2 0x0E7FFF
            AxisStep "town" 2000 AxisValue
            AxisStep "town" 2000 AxisSecondary
            AxisBounds "town" 0 4000 )") +
                  axis + R"(
            SeriesValue "town" 1 1 3000
            SeriesValue "town" 1 2 4100
            SeriesValue "town" 2 1 3000
            SeriesValue "town" 2 2 3500
        )");
        const devhost::Image picture = Draw("town", {400, 260});
        // Along each row, how much of it each side's bar takes; the bars of 3000 share their rows.
        int32_t closest = INT32_MAX;
        for (int32_t y = 0; y < picture.size.height; ++y) {
            int32_t left = 0, right = 0;
            for (int32_t x = 0; x < picture.size.width; ++x) {
                left += picture.ColourAt(x, y) == kLeft;
                right += picture.ColourAt(x, y) == kRight;
            }
            if (left > 0 && right > 0) closest = std::min(closest, std::abs(left - right));
        }
        EXPECT_LE(closest, 1) << "bounds on " << axis;
    }
}

// A bar's fill shades from pale to its colour. One that runs far past a bound showed only the part of its shading that
// the plot holds: hanging from the top of the plot, the palest, and of a value beyond a million times the axis not
// even that. The largest value of the chart seemed to be missing; the bar shows its colour wherever it is cut.
TEST_F(BarReading, ABarPastItsBoundStillShowsItsColour) {
    constexpr Colour kBar = 0xC06030;
    const struct Case {
        double value;
        const char* bounds;
        int32_t vertical;  // 3 runs the values up, 4 down
    } cases[] = {
        {5e12, "23 219", 4}, {980, "23 219", 4}, {-5e12, "-219 -23", 3}, {5e12, "23 219", 3}, {-980, "-219 -23", 4},
    };
    for (const Case& c : cases) {
        Restart();
        std::ostringstream script;
        script << "CreateChart \"s\" TypeGroupedBar\nLegendPosition \"s\" PositionNone\nGradient \"s\" true\n"
               << "SeriesColour \"s\" 1 " << kBar << "\nSeriesValue \"s\" 1 1 40\nSeriesValue \"s\" 1 2 " << c.value
               << "\nSeriesValue \"s\" 1 3 " << (c.value < 0 ? -60 : 60) << "\nAxisBounds \"s\" " << c.bounds
               << " AxisValue\nAxisOrientation \"s\" 1 1 " << c.vertical << '\n';
        RunScript(script.str());
        const devhost::Image picture = Draw("s", {300, 200});
        // The middle category's column: the bar fills it from top to bottom, and nothing else is drawn there.
        int32_t closest = 255;
        for (int32_t y = 0; y < picture.size.height; ++y) {
            const Colour colour = picture.ColourAt(picture.size.width / 2, y);
            closest =
                std::min(closest, std::max({std::abs(Red(colour) - Red(kBar)), std::abs(Green(colour) - Green(kBar)),
                                            std::abs(Blue(colour) - Blue(kBar))}));
        }
        EXPECT_LE(closest, 16) << c.value << " within " << c.bounds << ", vertical direction " << c.vertical;
    }
}

}  // namespace
}  // namespace qelmar
