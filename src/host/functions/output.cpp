/*
 * Turns a chart into files, host pictures, printed pages and XML, each through an exporter that
 * lives elsewhere. The functions here convert arguments, hold the slot or host objects for as long
 * as they are needed, and pass failures on. Files and pages report through the call, while the XML
 * functions move their error into the manager's holder.
 */
#include "host/functions/output.h"

#include "host/graph_manager.h"
#include "model/settings_xml.h"
#include "presentation/effective_type.h"
#include "presentation/end_user/print.h"
#include "presentation/export.h"
#include "runtime/errors/error.h"
#include "runtime/scope_exit.h"

namespace qelmar::functions {
namespace {

// Check runs even when the writer failed, so that the chart's status is looked at in either case.
// The answer is true only when both succeed.
bool Save(Call& call, CGraph& chart, bool (*write)(CGraph&, const std::wstring&), std::wstring_view fileName) {
    const bool written = write(chart, std::wstring(fileName));
    return call.Check(chart) && written;
}

// The chart may not have been drawn since its type was set. Paper takes no gradient.
bool Print(CGraphSlot& slot, const Rect& area) {
    // Noted before the type is settled, because settling can put another graph into the slot. If
    // the class differs afterwards, the working type is taken from the stored one.
    const ChartType formerClass = slot.Graph()->builtFor;
    SettleEffectiveType(slot);
    if (!slot.Graph() || slot.Graph()->IsPainting()) return false;
    CGraph& chart = *slot.Graph();
    if (chart.builtFor != formerClass) chart.working.chart.type = chart.stored.chart.type;

    // The gradient is switched off as the guard is built and put back on each way out. The guard
    // goes through the slot, since the graph may be gone or replaced by the time printing ends.
    const ScopeExit restoreGradient([&, gradient = std::exchange(chart.stored.chart.gradient, false)] {
        if (slot.Graph()) slot.Graph()->stored.chart.gradient = gradient;
    });
    const auto component = pGetPrintComponent(chart);
    return component ? bPrintWithHostComponent(chart, component.get(), area) : bPrintPage(chart, area);
}

}  // namespace

bool SaveAsEMF(Call& call, CGraph& chart, std::wstring_view fileName) {
    return Save(call, chart, bExportEMF, fileName);
}
bool SaveAsWMF(Call& call, CGraph& chart, std::wstring_view fileName) {
    return Save(call, chart, bExportWMF, fileName);
}
bool SaveAsBMP(Call& call, CGraph& chart, std::wstring_view fileName) {
    return Save(call, chart, bExportBMP, fileName);
}

ObjectResult ChartPicture(Call& call, CGraph& chart) { return ChartPictureOfSize(call, chart, -1, -1); }

// Climbs from a new host object to its variable and then to its drawing target, and any missing
// link ends in an empty result. The chart is rendered only after all three exist, so no picture is
// made without a place to put it.
ObjectResult ChartPictureOfSize(Call& call, CGraph& chart, int32_t width, int32_t height) {
    chart.status = Status::Ok;
    const auto object = Adopt(static_cast<IImageObject*>(call::pCreateObject(&call.host, kImageTypeName, 0)));
    if (!object) return {};
    const auto variable = Adopt(image_object::pGetVariable(object));
    if (!variable) return {};
    const auto target = Adopt(image_variable::pGetDrawingTarget(variable));
    if (!target) return {};
    const auto picture = nRenderToHostImage(chart, {width, height});
    if (!picture) return {};
    drawing_target::SetPicture(target, picture);
    return {image_variable::pGetReference(variable)};
}

void PrintChart(Call& call, CGraph& chart) { PrintChartInArea(call, chart, 0, 0, 0, 0); }

void PrintChartInArea(Call& call, CGraph& chart, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const auto slot = Share(chart.slot);
    // Every failure of Print becomes NoTarget, including the one for a chart that is in the middle
    // of painting.
    if (!Print(*slot, {left, top, right, bottom})) call.Report(Status::NoTarget);
}

// On failure the text is empty and the reason is in the manager's error holder.
CHostStringA ChartXML(Call& call, CGraph& chart) {
    CXError error;
    const auto text = bSaveSettingsXml(chart, error);
    if (!text) call.manager.ErrorHolder().vMoveFrom(error);
    return CHostStringA(text.value_or(""));
}

bool LoadChartXML(Call& call, CGraph& chart, const char* xml) {
    CXError error;
    // A null text is loaded as an empty one, so the loader decides what that means.
    const bool loaded = bLoadSettingsXml(chart, xml ? xml : "", error);
    if (!loaded) call.manager.ErrorHolder().vMoveFrom(error);
    return loaded;
}

}  // namespace qelmar::functions
