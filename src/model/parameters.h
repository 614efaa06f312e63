#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/axis_labels.h"
#include "model/colour_scale.h"
#include "model/image_fill.h"
#include "model/series/series_style.h"
#include "qelmar/dates.h"
#include "qelmar/host_control.h"
#include "qelmar/host_ref.h"
#include "qelmar/settings.h"
#include "runtime/text/host_string.h"

namespace qelmar {

enum class DisplayMode : int32_t { AutoWindow, HostControl, WmfFile, EmfFile, BmpFile, HostImage, None };

struct DisplayTarget {
    DisplayMode mode = DisplayMode::None;
    HWND__* parentWindow = nullptr;  // of the automatic window
    std::wstring windowTitle;
    std::wstring fileName;
    HostRef<IHostControl> control;
    Rect rect;  // what is drawn on when there is no window; empty: the default size
};

// What the labels of a multi-level pie tell. Any other mode counts as the first.
enum class RingLabelMode : int32_t {
    ShareOfWhole = 0,
    NamesThenShares = 1,  // as the next, but no percentage on the first ring and no name on the second
    ShareOfParent = 2,
};

struct MultiLevelSettings {
    Bool drillDown = 1;
    Bool radialLabels = 0;
    int32_t ringsShown = 0;  // 0 or less: all
    RingLabelMode labelMode = RingLabelMode::ShareOfWhole;
    CHostString root;  // the path of the node at the centre; the host reads it in place
};

struct MeshPieSettings {
    double shininess = 16;
    double highlightStrength = 1.2;
    double diffuseStrength = 0.2;
    double ambient = 90;
    double lightX = -100;  // the direction of the light
    double lightY = -50;
    double lightZ = 0;
    std::array<double, 3> lightDirection = {-100.0, -50.0, 0.0};
    Bool roomForLabels = 0;
};

// The number masks a chart starts with: the one of its settings, and the value mask that a chart made by name is given.
inline constexpr std::wstring_view kDefaultNumberMask = L"999 999 999";
inline constexpr std::wstring_view kCreatedValueMask = L"999 999 999,000000000";

// A bound of the time axis: automatic, a date and time, or a duration in milliseconds.
using TimeBound = std::variant<std::monostate, CXDateTime, int64_t>;

// Every setting of one chart.
class CGraphSettings {
public:
    CGraphSettings();

    std::wstring& Text(TextKind kind) { return texts[static_cast<size_t>(kind)]; }
    const std::wstring& Text(TextKind kind) const { return texts[static_cast<size_t>(kind)]; }
    CFontRecord& Font(FontRole role) { return fonts[static_cast<size_t>(role)]; }
    const CFontRecord& Font(FontRole role) const { return fonts[static_cast<size_t>(role)]; }

    // Kinds and element ids are the language's. Unknown ones are ignored, or answer null.
    void vSetLabelMask(int32_t kind, std::wstring_view mask);
    void vSetElementText(int32_t element, std::wstring_view text);
    const std::wstring* pszGetElementText(int32_t element) const;

    // A bar's width by series, or a slice's offset by category.
    void vSetSeriesWidthPercent(int32_t number, int32_t percent);
    int32_t nGetSeriesWidthPercent(int32_t number) const;

    void nSetStartAngle(int32_t degrees);
    void vResetTimeBounds();

    CParamRecord chart;
    CAxesRecord axes;
    CAxesRecord secondaryAxes;
    CViewRecord view;
    std::array<CFontRecord, kFontRoleCount> fonts;
    std::array<std::wstring, kTextKindCount> texts;
    std::wstring extraText;  // element 18, which only the control reads
    std::array<Bool, kLabelOptionCount> labelDefaults = {};
    CColorScale colourScale;
    CAxisLabels axisLabels;
    TimeBound timeMinimum;
    TimeBound timeMaximum;
    MultiLevelSettings multiLevel;
    MeshPieSettings meshPie;
    CGraphImageFill imageFill;
    Bool reduceDenseSeries = 1;
    std::wstring linkedGraphName;
    std::map<int32_t, std::wstring> menuTexts;  // by command; an empty text removes the command

    DisplayTarget display;
    double zoomX = 1;
    double zoomY = 1;

private:
    std::map<int32_t, int32_t> widthPercents_;
};

// The settings as a graph holds them. Each 3D class sets up a camera of its own, which an assignment therefore leaves
// alone: rotation, elevation, distance and light.
class CGraphParameters : public CGraphSettings {
public:
    CGraphParameters() = default;
    CGraphParameters(const CGraphParameters&) = delete;
    CGraphParameters& operator=(const CGraphParameters& source);
};

}  // namespace qelmar
