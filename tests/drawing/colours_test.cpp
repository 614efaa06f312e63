/*
 * Checks how colour values are resolved, stepped, contrasted and converted. Plain colours hold
 * blue in the high byte and red in the low one, so 0x0000FF is red. Larger values are codes, some
 * of which stand for a system colour or for no colour.
 */
#include "drawing/colours.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <limits>

namespace qelmar {
namespace {

TEST(Colours, OnlyTheListedCodesResolve) {
    const struct {
        Colour given, resolved;
    } cases[] = {
        {0x123456, 0x123456},
        {0xF2000000, GetSysColor(COLOR_BTNFACE)},
        {0xF7900001, GetSysColor(COLOR_INFOBK)},
        {0xF1000001, 0xF1000001},
        {kColourNotSet, kNoColour},
        {kTransparent, kNoColour},
        {kColourAutomatic, kNoColour},
    };
    for (const auto& c : cases) EXPECT_EQ(nResolveColor(c.given), c.resolved) << std::hex << c.given;
    EXPECT_EQ(nResolveColorOrWhite(0xF2000000, false), kWhite);
    EXPECT_EQ(nResolveColorOrWhite(0x123456, false), 0x123456u);
}

TEST(Colours, StepLighterAndDarker) {
    // A step moves each channel by 0x40 and stops at the ends: C0, 80, 40 becomes FF, C0, 80 or
    // 80, 40, 00. Codes step to neighbouring codes instead, and leave the row at white or black.
    const struct {
        Colour given, lighter, darker;
    } cases[] = {
        {0xC08040, 0xFFC080, 0x804000},       {kWhite, kWhite, 0xBFBFBF},
        {kBlack, 0x404040, kBlack},           {0xF1800000, kWhite, 0xF1000000},
        {0xF1000000, 0xF1800000, 0xF2000000}, {0xF2000000, 0xF1000000, 0xF3000000},
        {0xF3800000, 0xF3000000, kBlack},     {kTransparent, kTransparent, kTransparent},
        {kColourNotSet, kWhite, 0xBFBFBF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vLighterColor(c.given), c.lighter) << std::hex << c.given;
        EXPECT_EQ(vDarkerColor(c.given), c.darker) << std::hex << c.given;
    }
    // Each channel goes half the way to 255, rounded down: 1 + 127 is 0x80 and 0 + 127 is 0x7F.
    EXPECT_EQ(nLightenColorHalf(0xFF0100), 0xFF807Fu);
}

TEST(Colours, TextContrastsWithItsBackground) {
    constexpr Colour kCyan = 0xFFFF00;
    EXPECT_EQ(nContrastingColor(kWhite), kBlack);
    EXPECT_EQ(nContrastingColor(kBlack), kWhite);
    EXPECT_EQ(nContrastingColor(kWhite, kCyan), kBlack);
    EXPECT_EQ(nContrastingColor(kBlack, kCyan), kCyan);
    EXPECT_EQ(nContrastingColor(0xFF0000), kWhite) << "pure blue is dark";
}

TEST(Colours, ConvertThroughHueLightnessAndSaturation) {
    EXPECT_EQ(nColorToHLS(0x808080), (PackedHls{0, 0, 128}));
    EXPECT_EQ(nColorToHLS(0x0000FF), (PackedHls{0, 255, 127}));
    EXPECT_EQ(nColorToHLS(0x00FF00), (PackedHls{85, 255, 127}));
    // Packing into bytes loses a step, so red returns as FE; the unpacked form below must return
    // each sampled colour exactly.
    EXPECT_EQ(nColorFromHLS({0, 255, 127}), 0x0000FEu);
    for (Colour colour = 0; colour <= kWhite; colour += 9973) ASSERT_EQ(nHLSToColor(vRGBToHLS(colour)), colour);

    // The amount is added to the lightness: 0.5 + 0.25 gives 0.75. Sums beyond the range are
    // clamped.
    EXPECT_EQ(nAdjustLightness(0x0000FF, 0.25), 0x8080FFu);
    EXPECT_EQ(nAdjustLightness(0x0000FF, 7), kWhite);
    EXPECT_EQ(nAdjustLightness(0x0000FF, std::numeric_limits<double>::quiet_NaN()), kBlack);
}

}  // namespace
}  // namespace qelmar
