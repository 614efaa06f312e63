// A line or an area of a single category shows its point over its name, in the plot, through the DLL.

#include <algorithm>

#include "devhost/painter/recorder.h"
#include "drawing/colours.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

class LonePoint : public HostTest {};

// Mapped without room along its axis, the one point stood on the value axis, half hidden behind it, and its name
// under the plot's corner, where it crowded out the value axis' "0".
TEST_F(LonePoint, StandsInTheMiddleOverItsName) {
    for (const char* type : {"TypeLine", "TypeArea"}) {
        RunScript(std::string("CreateChart \"c\" ") + type + R"(
ChartRectangle "c" 0 0 500 300
LegendPosition "c" PositionBottom
CategoryLabel "c" 1 "Feb 20"
SeriesValue "c" 1 1 1.4)");
        const devhost::Image image = Draw("c", {500, 300});
        int32_t left = image.size.width, right = -1;
        for (int32_t y = 0; y < image.size.height * 3 / 4; ++y) {
            for (int32_t x = 0; x < image.size.width; ++x) {
                const Colour colour = image.ColourAt(x, y);
                const auto [low, high] = std::minmax({Red(colour), Green(colour), Blue(colour)});
                if (high - low < 60) continue;  // the point is the only thing in colour above the legend
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        ASSERT_GE(right, 0) << type << ": the point is drawn";
        const devhost::Recorder recorder;
        Draw("c");
        const auto& items = recorder.Items();
        const auto name = std::ranges::find(items, L"Feb 20", &devhost::DrawnItem::text);
        ASSERT_NE(name, items.end()) << type;
        const double middle = name->bounds.x + name->bounds.width / 2;
        EXPECT_GT(left, 100) << type << ": clear of the value axis";
        EXPECT_LE(left, middle + 1) << type;
        EXPECT_GE(right, middle - 1) << type << ": over its name";
        EXPECT_TRUE(std::ranges::any_of(items, [](const auto& item) { return item.text == L"0"; }))
            << type << ": the axis' 0";
    }
}

}  // namespace
}  // namespace qelmar
