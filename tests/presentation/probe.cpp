/*
 * Implements the chart and the control that the presentation tests steer, and the fixture that
 * joins them. A test gives the fixture a body, the fixture binds the control and runs the paint
 * entry, and the entry comes back through ProbeGraph::Paint, which runs that body. Meanwhile the
 * control notes the calls that it gets and supplies painters on its own canvas.
 */
#include "tests/presentation/probe.h"

#include "drawing/painting.h"
#include "model/host_context.h"
#include "presentation/chart_frame.h"
#include "presentation/display.h"
#include "presentation/paint.h"
#include "qelmar/table.h"

namespace qelmar {

// An empty body stands for the grey plot. The floating title and legend come last so that they
// cover whatever the body drew.
void ProbeGraph::Paint() {
    if (!BeginChartFrame(*this)) return;
    body ? body() : FillRectangle(Painter(), SolidBrush(kPlotColour), layout.plot);
    DrawFloatingTitleAndLegend(*this);
}

CPointInfo ProbeGraph::HitTest(Point pixel, int32_t) {
    return element.Contains(pixel) ? CPointInfo{1, 1} : CPointInfo();
}

// The exchange stores the current point and compares it with the one before, so a text is given
// only when the point changes. Resting on the same point gives nullopt the second time.
std::optional<std::wstring> ProbeGraph::GetTooltipText() {
    if (std::exchange(hover.tooltipPoint, hover.element.point) == hover.element.point) return std::nullopt;
    return elementText;
}

// With three entries and the ring on, 1, 2 and 3 lead to 2, 3 and 1. The ring needs at least one
// entry.
int32_t ProbeGraph::nGetNextCategory(int32_t entry) const {
    return entriesGoRound ? entry % nGetLegendEntryCount() + 1 : CGraph::nGetNextCategory(entry);
}

ProbeControl::ProbeControl() : CountedObject("probe control") {
    using Self = ProbeControl;
    // The table is made once and shared by all controls, so its functions capture nothing and
    // reach their control through self.
    static const auto kControl =
        Table<Self, 31>()
            .AddCounting<IHostControl>()
            .Add(control::GetSize, [](Self& self, Size* out) { return *out = self.canvas.GetSize(), true; })
            .Add(control::GetWindow, [](Self& self) { return self.window; })
            .Add(control::bIsReady, [](Self& self) { return self.ready; })
            .Add(control::dGetZoom, [](Self& self) { return self.zoom; })
            .Add(control::GetScaleFactors,
                 [](Self& self, int32_t, double* x, double* y) { return *x = *y = self.zoom, true; })
            .Add(control::bGetOption,
                 [](Self& self, ControlOption option) { return option == ControlOption::ZoomFonts && self.zoomsFonts; })
            .Add(control::bDrawsCellShapes, [](Self& self) { return self.drawsCellShapes; })
            .Add(control::pGetTooltipOwner, [](Self& self) { return self.window ? nullptr : Share(&self).Detach(); })
            .Add(control::AttachInterface,
                 [](Self& self, IChart* chart) { self.Note((self.chart = chart) ? "Attach" : "Detach"); })
            .Add(control::BeginDraw, [](Self& self) { self.Note("BeginDraw"); })
            .Add(control::AfterPaint, [](Self& self, IChart*) { self.Note("AfterPaint"); })
            .Add(control::Refresh,
                 [](Self& self, Redraw) {
                     // The note comes before the callback, which may delete the chart and so add a
                     // Detach.
                     self.Note("Refresh");
                     self.onRefresh();
                 })
            .Add(control::GetPainter, [](Self& self) {
                return painting_service::pMakePainter(devhost::MakePaintingService(), self.canvas.Context(),
                                                      PainterTarget::DeviceContext);
            });
    static const auto kTooltips = Table<Self, 3>().AddCounting<ITooltipOwner>().Add(
        tooltip_owner::SetText, [](Self& self, const wchar_t* text) { self.tooltipTexts.push_back(text); });
    // Both bases have a table of their own, so each has to be named.
    IHostControl::table = kControl.Slots();
    ITooltipOwner::table = kTooltips.Slots();
}

PresentationTest::PresentationTest()
    : folder(std::filesystem::temp_directory_path() / ("qelmar-" + std::to_string(GetCurrentProcessId()))) {
    // The services and the context have to be in place before the first paint. Setting the context
    // up is what makes this a running chart.
    services->application.Offer(application::kPaintingService, devhost::MakePaintingService());
    const auto context = std::make_shared<CHostContext>(&services->application, nullptr);
    context->bSetUp(&services->application, nullptr);
    graph.SetHostContext(context);

    graph.stored.display.rect = {0, 0, 600, 400};
    // With this height a text such as "abcd" measures 40 by 20, which the expected rectangles rely
    // on.
    for (CFontRecord& record : graph.stored.fonts) record.font.height = -20;
    settings.frame = settings.antialiasing = settings.roundedLegend = false;
    settings.titlePosition = Position::None;
}

PresentationTest::~PresentationTest() {
    slot->Delete();
    // Most tests never make the folder, and removing a missing one is no error.
    std::filesystem::remove_all(folder);
}

void PresentationTest::Paint() { pPrepareAndPaint(*slot); }

// The control is bound again on each call, and the body stays for later paints without an
// argument.
void PresentationTest::Paint(std::function<void()> body) {
    graph.body = std::move(body);
    bSetDisplayImage(graph, control);
    Paint();
}

Rect RecordedTest::RectOf(const devhost::DrawnItem& item) {
    // The far edges are rounded from the sum, not from the size: 10.4 and a width of 20.4 end at
    // 31, not at 30.
    const auto [x, y, width, height] = item.bounds;
    return {Round(x), Round(y), Round(x + width), Round(y + height)};
}

// GoogleTest finds this by the namespace of Rect, so it has to stay in this one.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

}  // namespace qelmar
