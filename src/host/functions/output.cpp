#include "host/functions/output.h"

#include "presentation/export.h"

namespace qelmar::functions {
namespace {

bool Save(Call& call, CGraph& chart, bool (*write)(CGraph&, const std::wstring&), std::wstring_view fileName) {
    const bool written = write(chart, std::wstring(fileName));
    return call.Check(chart) && written;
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

// The engine neither prints nor speaks XML. The host's descriptor has these functions, so they say so.

void PrintChartInArea(Call& call, CGraph&, int32_t, int32_t, int32_t, int32_t) { call.Report(Status::NotSupported); }

CHostStringA ChartXML(Call& call, CGraph&) {
    call.Report(Status::NotSupported);
    return {};
}

bool LoadChartXML(Call& call, CGraph&, const char*) {
    call.Report(Status::NotSupported);
    return false;
}

}  // namespace qelmar::functions
