/*
 * Checks where texts are placed, how they are measured and which fonts they get. Fonts are
 * selected from the chart by role, mostly inside a paint, because the pass owns them. The
 * recorder's characters are 10 wide at the usual height of 20, so the expected boxes can be
 * counted from the letters. The last test needs no chart and compares the shortening of texts with
 * a slow search.
 */
#include "presentation/text.h"

#include "qelmar/font_hook.h"
#include "qelmar/table.h"
#include "runtime/host_services.h"
#include "tests/presentation/probe.h"

namespace qelmar {
namespace {

using Text = RecordedTest;
using enum TextAlign;
using enum TextDirection;

// The box that is answered has to match the recorded one, with text layouts and without. Turning
// swaps the sides, so 40 by 20 fills a box of 20 by 40, but the size that is answered stays that
// of the unturned text.
TEST_F(Text, IsDrawnInTheBoxThatIsAnswered) {
    const struct {
        TextAlign align;
        TextDirection direction;
        Rect box;
    } cases[] = {
        {TopLeft, Horizontal, {100, 100, 140, 120}},     {Centre, Horizontal, {180, 140, 220, 160}},
        {BottomRight, Horizontal, {260, 180, 300, 200}}, {MiddleRight, Horizontal, {260, 140, 300, 160}},
        {TopLeft, Turned, {100, 100, 120, 140}},         {Centre, Turned, {190, 130, 210, 170}},
        {BottomCentre, Turned, {190, 160, 210, 200}},
    };
    for (const bool layouts : {false, true}) {
        settings.textLayouts = layouts;
        for (const auto& c : cases) {
            recorder.Clear();
            Paint([&] {
                const TextBox drawn = DrawTextBox(graph, pSelectFont(graph, FontRole::Labels), L"abcd",
                                                  {{100, 100, 300, 200}, c.align, c.direction});
                EXPECT_EQ(drawn.box, c.box);
                EXPECT_EQ(drawn.size, (Size{40, 20}));
            });
            EXPECT_EQ(TextRect(L"abcd"), c.box);
            EXPECT_EQ(recorder.Text(L"abcd").angle, c.direction == Turned ? 90 : 0);
        }
    }
}

TEST_F(Text, SeveralLinesAlignAsOneBlock) {
    graph.stored.Font(FontRole::Values).colour = kGreen;
    Paint([&] {
        const ChartFont font = pSelectFont(graph, FontRole::Values);
        // The block is 40 by 40 around the point, and each line is centred in it by itself: "ef"
        // is 20 wide and starts at 190.
        EXPECT_EQ(DrawTextInRect(graph, font, L"abcd\r\nef", {200, 100}, Centre), (Size{40, 40}));
        DrawTextInRect(graph, font.In(kRed), L"red", {});
        // The widest line gives the width and the heights add up: 40 for "a" at double size,
        // nothing for the empty text and 20 for "abc".
        EXPECT_EQ(MeasureTextLines(pSelectFont(graph, FontRole::Labels, 2), font, L"a", L"", L"abc"), (Size{30, 60}));
    });
    EXPECT_EQ(TextRect(L"abcd"), (Rect{180, 80, 220, 100}));
    EXPECT_EQ(TextRect(L"ef"), (Rect{190, 100, 210, 120}));
    EXPECT_EQ(recorder.Text(L"ef").colour, kGreen);
    EXPECT_EQ(recorder.Text(L"red").colour, kRed);
}

// Fifty letters are 500 long, but with the limit the box takes only 200 of the 400 pixels of
// height. Measuring draws nothing.
TEST_F(Text, ALongTurnedLabelCountsAsHalfThePlot) {
    Paint([&] {
        const TextPlace place{.direction = Turned, .limitWidth = true};
        EXPECT_EQ(MeasureTextBox(graph, pSelectFont(graph, FontRole::Labels), std::wstring(50, L'x'), place).box,
                  (Rect{0, 0, 20, 200}));
    });
    EXPECT_TRUE(recorder.Items().empty());
}

TEST_F(Text, APassKeepsItsFontsAndGivesThemBack) {
    Paint([&] {
        // A bare pointer is enough here, since the pass keeps the font until it ends.
        IFont* first = pSelectFont(graph, FontRole::Labels).Get();
        EXPECT_EQ(pSelectFont(graph, FontRole::Labels).Get(), first);
        EXPECT_NE(pSelectFont(graph, FontRole::Values).Get(), first);
        EXPECT_EQ(devhost::TheLedger().Outstanding("font"), 2);
    });
    EXPECT_EQ(devhost::TheLedger().Outstanding("font"), 0);
    // Without a pass there is no font to measure with, and the size is empty instead of an error.
    EXPECT_EQ(pSelectFont(graph, FontRole::Labels).Measure(L"outside a pass"), Size());
}

TEST_F(Text, TheControlsZoomIsAppliedOnceByEitherSide) {
    control->zoom = 1.5;
    for (const bool byEngine : {false, true}) {
        control->zoomsFonts = byEngine;
        // 20 * 2 * 1.5 is 60. Applied twice the zoom would give 90, and not at all 40.
        Paint([&] { EXPECT_EQ(pSelectFont(graph, FontRole::Labels, 2).Measure(L"x").height, 60); });
    }
}

// The gate, its current object and that object's hook in one. It halves every font.
struct Gate : IGate, IGateObject, IFontHook {
    Gate() {
        static const auto kGate = Table<Gate, 3>().Add(gate::pGetCurrentObject, [](Gate& self) { return &self; });
        static const auto kObject = Table<Gate, 3>().Add(gate_object::pGetFontHook, [](Gate& self) { return &self; });
        static const auto kHook =
            Table<Gate, 3>().Add(font_hook::Adapt, [](Gate&, const LogFont* original, FontHookMode mode, LogFont* out) {
                // In any other mode the output is left as it was.
                if (mode == FontHookMode::Report) out->height = original->height / 2;
            });
        // Each of the three bases has its own table.
        IGate::table = kGate.Slots();
        IGateObject::table = kObject.Slots();
        IFontHook::table = kHook.Slots();
    }
};

// The hook needs both the host's flag and a gate. The flag alone leaves 20, with the gate the
// height is halved to 10, and without the flag the gate is ignored although it is still offered.
TEST_F(Text, TheHostsFontHookIsOptional) {
    const auto height = [&] {
        int32_t measured = 0;
        Paint([&] { measured = pSelectFont(graph, FontRole::Labels).Measure(L"x").height; });
        return measured;
    };
    Host().flags |= host_flag::kFontHook;
    EXPECT_EQ(height(), 20);
    Gate gate;
    services->application.Offer(application::kObjectGate, [&] { return static_cast<IGate*>(&gate); });
    EXPECT_EQ(height(), 10);
    Host().flags = 0;
    EXPECT_EQ(height(), 20);
}

// The longest beginning that fits with its ellipsis, however wide the letters are and however narrow the room; in a
// room narrower than the ellipsis, nothing.
TEST(FittedText, KeepsTheLongestBeginningThatFits) {
    // The ellipsis falls under the other characters and is 6 wide.
    const auto widthOf = [](std::wstring_view text) {
        int32_t width = 0;
        for (const wchar_t letter : text) width += letter == L'W' ? 14 : letter == L'i' ? 2 : 6;
        return width;
    };
    // The plain search that the quick one must agree with takes off one letter at a time. The
    // whole text is tried first, so "x" at a width of 6 stays as it is, while a long text shrinks
    // to the bare ellipsis there.
    const auto slowly = [&](const std::wstring& text, int32_t width) {
        if (widthOf(text) <= width) return text;
        if (widthOf(L"\u2026") > width) return std::wstring();
        size_t length = text.size();
        while (length > 0 && widthOf(text.substr(0, length) + L'\u2026') > width) --length;
        return text.substr(0, length) + L'\u2026';
    };
    // Narrow letters first and wide ones first mislead a guess from the average width in opposite
    // ways. At 40 the ellipsis leaves 34, which holds 17 letters of the first text but only 2 of
    // the second.
    const std::wstring texts[] = {L"iiiiiiiiiiiiiiiiiiiiWWWWWWWWWWWW", L"WWWWWWWWiiiiiiiiiiiiiiiiiiiiiiii", L"x",
                                  std::wstring(300, L'7') + L"iiiWWW"};
    for (const std::wstring& text : texts) {
        for (const int32_t width : {-5, 0, 5, 6, 7, 40, 100, 250, 1'000, 5'000}) {
            EXPECT_EQ(FittedText(text, width, widthOf), slowly(text, width)) << text.size() << " in " << width;
        }
    }
}

}  // namespace
}  // namespace qelmar
