#include "runtime/numeric.h"

#include <gtest/gtest.h>

#include "runtime/ticks.h"

namespace qelmar {
namespace {

TEST(RealToInteger, Saturates) {
    const struct {
        double value;
        int32_t truncated, rounded;
    } cases[] = {
        {2.5, 2, 3},
        {-2.5, -2, -2},
        {-2.6, -2, -3},
        {NAN, 0, 0},
        {1e300, INT32_MAX, INT32_MAX},
        {-INFINITY, INT32_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Truncate(c.value), c.truncated) << c.value;
        EXPECT_EQ(Round(c.value), c.rounded) << c.value;
    }
    EXPECT_EQ(Truncate<int64_t>(9223372036854775808.0), INT64_MAX);
}

TEST(Ticks, ReachTheEndAndRefuseRunawaySteps) {
    const struct {
        double start, end, step;
        int32_t count;
    } cases[] = {
        {0, 0.3, 0.1, 4}, {-5, 5, 4, 3},  {2, 2, 1, 1},    {1, 0, 1, 0},        {0, 1, 0, 0},
        {0, 1, -1, 0},    {0, 1, NAN, 0}, {0, 1, 1e-9, 0}, {0, INFINITY, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CountTicks(c.start, c.end, c.step), c.count) << c.end << " by " << c.step;
}

}  // namespace
}  // namespace qelmar
