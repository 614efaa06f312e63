/*
 * Checks a chart's tooltip from its text to its window. The text is built from model data, mouse
 * moves pass it on through the hover state to a control that records it, and painting brings the
 * tooltip into being or removes it. The last test uses a real Windows tooltip control and queries
 * it with messages.
 */
#include "presentation/tooltip.h"

#include "model/series/category_list.h"
#include "presentation/hover.h"
#include "presentation/tooltip_text.h"
#include "runtime/host_services.h"
#include "runtime/scope_exit.h"
#include "tests/presentation/probe.h"
// After windows.h, which it needs.
#include <commctrl.h>

namespace qelmar {
namespace {

using Tooltip = RecordedTest;
using Texts = std::vector<std::wstring>;

TEST_F(Tooltip, TextComesFromThePointTheMaskOrTheDefault) {
    using enum TooltipSubject;
    // A point's own text beats the mask, and an empty mask gives the default. For a point that is
    // the category, a line break and "S = 5", or a bare "5" when the series has no name.
    const struct {
        TooltipSubject subject;
        const wchar_t *seriesName, *mask, *pointText;
        double value;
        const wchar_t* text;
    } cases[] = {
        {Point, L"S", L"", L"", 5, L"Q\r\nS = 5"},
        {Point, L"", L"", L"", 5, L"Q\r\n5"},
        {Point, L"S", L"[%SERIES%]/[%CATEGORIE%]: [%VALUE%]", L"", 5, L"S/Q: 5"},
        {Point, L"S", L"unused", L"only [%VALEUR%]", 5, L"only 5"},
        {Category, L"S", L"", L"", 5, L"Q"},
        {Category, L"S", L"[%SERIE%][%CATEGORY%] [%VALUE%]", L"", 0, L"Q 0"},
    };
    graph.bSetValueByCategoryName(L"Q", 1, 5);
    for (const auto& c : cases) {
        graph.seriesList.bSetStyle({}, 1, &CSeriesStyle::name, c.seriesName);
        graph.seriesList.Categories().bSetPointText(1, 1, c.pointText);
        graph.working.Text(c.subject == Point ? TextKind::PointTooltip : TextKind::CategoryTooltip) = c.mask;
        EXPECT_EQ(bBuildTooltipText(graph, c.subject, 1, 1, c.value), c.text);
    }
}

TEST_F(Tooltip, FollowsTheMouseOnAndOffAnElement) {
    graph.element = {-5, 100, 10, 200};
    graph.elementText = L"tip";
    settings.categoriesHorizontal = false;
    Paint(nullptr);
    // The -1 travels as 0xFFFF in the low word, so the pixel check also proves that coordinates
    // are read back signed.
    for (const Point pixel : {Point{-1, 150}, {2, 150}, {150, 2}, {151, 2}, {2, 150}}) {
        OnMouseMove(graph, MAKELPARAM(pixel.x, pixel.y));
        EXPECT_EQ(graph.hover.pixel, pixel);
    }
    // Moving from (150, 2) to (151, 2) adds no second empty text, since only a change is passed
    // on.
    EXPECT_EQ(control->tooltipTexts, (Texts{L"", L"tip", L"", L"tip"}));
}

TEST_F(Tooltip, ExistsOnlyWhileTheChartAndTheHostWantOne) {
    Host().kind = host_kind::kNoEndUser;
    // Each change of host or setting needs a new Paint before the tooltip follows it.
    Paint(nullptr);
    EXPECT_FALSE(graph.display.tooltip);
    Host().kind = host_kind::kDesktop;
    Paint(nullptr);
    EXPECT_TRUE(graph.display.tooltip);
    settings.tooltips = false;
    Paint(nullptr);
    EXPECT_FALSE(graph.display.tooltip);
}

TEST_F(Tooltip, ItsOwnWindowHoldsShortTextsAndFetchesTheOthers) {
    control->window = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    // Runs even when the ASSERT below leaves the test early.
    const ScopeExit close([&] { DestroyWindow(control->window); });
    Paint(nullptr);
    CTooltip& tooltip = *graph.display.tooltip;
    const HWND window = tooltip.Window();
    ASSERT_EQ(SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0), 1);

    // The owner window here answers no notification, so a text that must be fetched reads as empty.
    const auto held = [&](const std::wstring& text) {
        tooltip.vSetText(text);
        wchar_t buffer[INFOTIPSIZE] = {};
        // The control finds its tool by hwnd and uId together, so both must match what the tooltip
        // registered.
        TTTOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE,
                         .hwnd = control->window,
                         .uId = reinterpret_cast<UINT_PTR>(control->window),
                         .lpszText = buffer};
        SendMessageW(window, TTM_GETTEXTW, INFOTIPSIZE, reinterpret_cast<LPARAM>(&tool));
        return std::wstring(buffer);
    };
    // 80 characters is the longest text handed over directly; one more, or a line break, makes the
    // control ask for it.
    EXPECT_EQ(held(std::wstring(80, L'x')), std::wstring(80, L'x'));
    EXPECT_EQ(held(std::wstring(81, L'x')), L"");
    EXPECT_EQ(held(L"two\r\nlines"), L"");

    // Answers with the text that the last call of held set, so the order matters here.
    NMTTDISPINFOW request{};
    tooltip.nFillTipText(request);
    EXPECT_STREQ(request.lpszText, L"two\r\nlines");
    // A tooltip control without a maximum width shows no line breaks.
    EXPECT_EQ(SendMessageW(window, TTM_GETMAXTIPWIDTH, 0, 0), 300);

    graph.CloseDisplayWindows();
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace qelmar
