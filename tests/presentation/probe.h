// A chart class and a control that do only what a test tells them, and tell it what they were asked.
#pragma once

#include <filesystem>
#include <functional>

#include "devhost/painter/gdi.h"
#include "devhost/painter/painting_service.h"
#include "devhost/painter/recorder.h"
#include "model/graph.h"
#include "model/graph_slot.h"
#include "qelmar/chart.h"
#include "tests/support/engine_test.h"

namespace qelmar {

inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kGreen = 0x008000;
inline constexpr Colour kBlue = 0xFF0000;

// Draws the title, a legend of `entries` in red, green and blue, and then its body: by default the plot in grey.
class ProbeGraph : public CGraph {
public:
    static constexpr Colour kPlotColour = 0xC0C0C0;

    void Paint() override;
    CPointInfo HitTest(Point pixel, int32_t) override;
    std::optional<std::wstring> GetTooltipText() override;
    int32_t nGetLegendEntryCount() const override { return Saturate(entries.size()); }
    int32_t nGetNextCategory(int32_t entry) const override;
    std::wstring GetVisibleCategoryLabel(int32_t entry) const override { return entries.at(entry - 1); }
    Colour nGetCategoryColour(int32_t entry) const override { return std::array{kBlue, kRed, kGreen}[entry % 3]; }

    std::function<void()> body;
    std::vector<std::wstring> entries;
    bool entriesGoRound = false;
    Rect element;  // hits point 1 of series 1
    std::wstring elementText;
};

class ProbeControl : public IHostControl, public ITooltipOwner, public devhost::CountedObject<ProbeControl> {
public:
    ProbeControl();

    // The calls since this was last asked, separated by spaces.
    std::string TakeCalls() { return std::exchange(calls_, {}); }

    devhost::Canvas canvas{{600, 400}};
    bool ready = true;
    double zoom = 1;
    bool zoomsFonts = false;
    bool drawsCellShapes = false;
    HWND window = nullptr;  // with one, the chart makes a tooltip window
    std::function<void()> onRefresh = [] {};

    IChart* chart = nullptr;
    std::vector<std::wstring> tooltipTexts;

private:
    void Note(const char* call) { calls_ += (calls_.empty() ? "" : " ") + std::string(call); }

    std::string calls_;
};

// A running chart of 600 by 400 pixels without frame or title. Its fonts are 20 high, so that a recorder's characters
// are 10 wide.
class PresentationTest : public EngineTest {
protected:
    PresentationTest();
    ~PresentationTest() override;

    void Paint();
    // Paints into the control, with `body` in place of the plot.
    void Paint(std::function<void()> body);
    std::wstring File(const wchar_t* name) const { return folder / name; }

    const std::filesystem::path folder;  // not made yet
    const HostRef<ProbeControl> control = MakeCounted<ProbeControl>();
    const HostRef<CGraphSlot> slot = MakeCounted<CGraphSlot>(std::make_unique<ProbeGraph>());
    ProbeGraph& graph = static_cast<ProbeGraph&>(*slot->Graph());  // until its class is replaced
    CParamRecord& settings = graph.stored.chart;
};

class RecordedTest : public PresentationTest {
protected:
    Rect TextRect(std::wstring_view text) const { return RectOf(recorder.Text(text)); }
    static Rect RectOf(const devhost::DrawnItem& item);

    devhost::Recorder recorder;
};

void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace qelmar
