// A chart as the host holds it.
//
// Without a chart (it was deleted, or the interface detached) an operation does nothing and answers 0, unless it
// says otherwise. An interface that an operation answers carries a reference for the caller.
#pragma once

#include "qelmar/chart_types.h"
#include "qelmar/geometry.h"
#include "qelmar/interface.h"

struct HMENU__;
struct HWND__;

namespace qelmar {

class CGraph;  // opaque to the host
struct CAxesRecord;
struct CFontRecord;
struct CParamRecord;
struct CPointInfoRecord;
struct CViewRecord;
struct DynamicValueRecord;
struct ErrorRecord;
struct IAxisLabels;
struct ICallInterface;
struct IColourScale;
struct IDataEngine;
struct IElementRef;
struct IHostControl;
struct IPalette;
struct IPointRunCache;
struct IRangeListener;
struct IDataHandle;
struct ISharedObject;
enum class FontRole : int32_t;
enum class MenuId : int32_t;
enum class SourceKind : uint32_t;
enum class TextKind : int32_t;

// The face that the host's chart control holds.
struct IChart : CountedInterface<6, 7> {};

// The face that the language holds: a chart handle. It lies one pointer behind its IChart.
struct IChartHandle : CountedInterface<0, 1> {};

// The face through which the host's generic code drops a reference to a chart or a manager.
struct ICounting : Interface {};

namespace counting {
inline constexpr Operation<ICounting, 0, void(uint32_t flags)> Delete;
inline constexpr Operation<ICounting, 1, uint32_t()> Release;
}  // namespace counting

namespace chart_handle {
inline constexpr Operation<IChartHandle, 3, Bool()> bIsValid;
inline constexpr size_t kOperationCount = 6;
}  // namespace chart_handle

struct CSeriesSourceRecord {
    uint32_t size = sizeof(CSeriesSourceRecord);
    SourceKind kind = {};
    const wchar_t* texts[3] = {};
};
static_assert(sizeof(CSeriesSourceRecord) == 32 && offsetof(CSeriesSourceRecord, texts) == 8);

namespace chart {
template <size_t N, class Signature>
using Op = Operation<IChart, N, Signature>;

// ---- The object
inline constexpr Op<0, int32_t()> nGetKind;
inline constexpr Op<1, int32_t()> nGetVersion;
inline constexpr Op<2, int32_t()> nGetModuleTag;
inline constexpr Op<8, uint32_t()> nGetRefCount;
inline constexpr Op<9, Bool()> bHasGraph;
// The chart belongs to a control, so the language may not change its display target.
inline constexpr Op<10, Bool()> bIsControlled;
// Lets the chart go; an interface that owns its chart deletes it.
inline constexpr Op<11, void()> Detach;
inline constexpr Op<12, const wchar_t*()> pszGetName;
inline constexpr Op<13, void(const wchar_t*)> SetName;  // only an owner may
inline constexpr Op<81, CGraph*()> pGetGraph;
inline constexpr Op<107, CGraph*()> pGetGraphAlias;
inline constexpr Op<83, IChart*()> pClone;
inline constexpr Op<85, IChart*()> pGetLinkedInterface;
inline constexpr Op<98, Bool()> bHasLinkedGraph;
inline constexpr Op<95, IElementRef*(const wchar_t* categoryName)> pNewElementRef;

// ---- What the control lends the chart
inline constexpr Op<16, void(ICallInterface*, IDataEngine*)> SetHostObjects;
inline constexpr Op<74, void(IRangeListener*)> SetZoomObject;
inline constexpr Op<82, void(ISharedObject*)> SetSharedObject;
inline constexpr Op<110, void(IPalette*)> SetCustomPalette;
inline constexpr Op<86, Bool(IHostControl*)> bSetDisplayImage;
inline constexpr Op<87, IHostControl*()> pGetHostControl;
inline constexpr Op<14, void(Bool closeWindows)> ResetDisplay;
inline constexpr Op<52, void()> DetachDisplay;

// ---- Painting. A 3D chart that cannot be drawn falls back to its 2D type, except in Repaint.
// From the control's own paint. It falls back only when the control has no window.
inline constexpr Op<15, void(ICallInterface*, IDataEngine*, void* unused)> PaintWithHost;
// Settles the type and the settings and binds the control, but leaves the drawing to the control's next paint.
inline constexpr Op<37, void(ICallInterface*, IDataEngine*, void* unused)> PaintNow;
inline constexpr Op<51, void()> Repaint;  // and asks the control to refresh
inline constexpr Op<90, void()> PaintAgain;
inline constexpr Op<88, void(int32_t count)> SetAnimationStepCount;
inline constexpr Op<89, void(int32_t step)> SetAnimationStep;

// ---- Settings. A getter takes a pointer to a record of at most the full size, and replaces it by the address of the
// chart's own. A setter copies as many bytes as its record declares.
inline constexpr Op<20, const wchar_t*(TextKind)> pszGetText;
inline constexpr Op<21, Bool(TextKind, const wchar_t*)> bSetText;
inline constexpr Op<22, Bool(FontRole, CFontRecord**)> bGetFont;
inline constexpr Op<23, Bool(FontRole, const CFontRecord*)> bSetFont;
inline constexpr Op<24, Bool(CAxesRecord**)> bGetAxes;
inline constexpr Op<25, Bool(const CAxesRecord*)> bSetAxes;  // keeps the two crossings
inline constexpr Op<26, Bool(CParamRecord**)> bGetParams;    // reads nothing through its pointer
inline constexpr Op<27, Bool(const CParamRecord*)> bSetParams;
inline constexpr Op<28, Bool(CViewRecord**)> bGetView;
inline constexpr Op<29, Bool(const CViewRecord*)> bSetView;
inline constexpr Op<96, Bool(CAxesRecord**)> bGetSecondaryAxes;  // answers whether that axis is in use
inline constexpr Op<39, Bool(Bool* out, int32_t four)> nGetLabelDefaults;
inline constexpr Op<40, Bool(const Bool*, int32_t four)> bSetLabelDefaults;
inline constexpr Op<94, int32_t(int32_t number)> nGetSeriesWidthPercent;
inline constexpr Op<101, IAxisLabels*()> pGetAxisLabels;  // these three are the chart's: nothing to release
inline constexpr Op<102, IColourScale*()> pGetColourScale;
inline constexpr Op<106, IPointRunCache*()> pGetRunCache;
inline constexpr Op<112, int32_t()> nGetHolePercent;  // no chart: -1
inline constexpr Op<113, int32_t()> nGetRingsShown;
inline constexpr Op<114, const wchar_t* const*()> pGetDrillDownRoot;  // the address of a host string
inline constexpr Op<119, void(int32_t)> SetCategoryAxisDisplay;
inline constexpr Op<120, int32_t()> nGetCategoryAxisDisplay;
inline constexpr Op<121, void(int32_t)> SetValueAxisDisplay;
inline constexpr Op<122, int32_t()> nGetValueAxisDisplay;
inline constexpr Op<38, ChartType(ChartType)> nGet2DType;  // needs no chart
inline constexpr Op<73, Bool(ChartType)> bIsAxisType;
inline constexpr Op<123, Bool()> bIs2DClass;  // no chart: true

// ---- Data. Indexes count from 0.
inline constexpr Op<30, IDataHandle*(int32_t index)> pGetSeries;
inline constexpr Op<31, int32_t()> nGetSeriesCount;
// Never replaces a series: the index must be at least their count.
inline constexpr Op<32, IDataHandle*(int32_t index, const CSeriesSourceRecord*)> pAddSeriesFromRecord;
inline constexpr Op<33, Bool(int32_t index, IDataHandle* seriesOrNull)> bSetSeriesObject;
inline constexpr Op<34, Bool(IDataHandle*)> bRemoveSeriesObject;
inline constexpr Op<35, Bool(int32_t index)> bRemoveSeries;
inline constexpr Op<36, Bool()> bRemoveAllSeries;
inline constexpr Op<41, IDataHandle*()> pGetCategoryList;
inline constexpr Op<42, void(IDataHandle* categoryList)> SetCategoryList;
inline constexpr Op<54, int32_t()> nGetFirstCategory;  // no chart: 1
inline constexpr Op<55, int32_t()> nGetLastCategory;   // no chart: 1
inline constexpr Op<56, double()> dGetDataMinimum;
inline constexpr Op<57, double()> dGetDataMaximum;
inline constexpr Op<77, Bool()> bGetDataChanged;
inline constexpr Op<99, Bool()> bComputeBounds;
inline constexpr Op<115, Bool()> bComputeBoundsEx;  // answers whether every source could be fetched

// ---- Axes and zoom, as last drawn
inline constexpr Op<58, void(double minimum, double maximum, Axis)> SetAxisBounds;
inline constexpr Op<78, void(Axis)> ResetAxisBounds;
inline constexpr Op<59, Bool()> bRendererUsesTimeAxis;
inline constexpr Op<60, double()> dGetDataMinX;
inline constexpr Op<61, double()> dGetDataMaxX;
inline constexpr Op<62, double()> dGetDataMinY;
inline constexpr Op<63, double()> dGetDataMaxY;
inline constexpr Op<64, double(int32_t pixel)> dPixelToValueX;
inline constexpr Op<65, double(int32_t pixel)> dPixelToValueY;
inline constexpr Op<71, int32_t(double value)> nValueToPixelX;  // no chart: -1
inline constexpr Op<72, int32_t(double value)> nValueToPixelY;  // no chart: -1
// A chart without that axis leaves both numbers as they are.
inline constexpr Op<69, void(double* minimum, double* maximum)> GetAxisRangeX;
inline constexpr Op<70, void(double* minimum, double* maximum)> GetAxisRangeY;
inline constexpr Op<84, void(double* minimum, double* maximum)> GetAxisRangeZ;
inline constexpr Op<92, void(double* minimum, double* maximum)> GetSavedZoomRangeX;
inline constexpr Op<93, void(double* minimum, double* maximum)> GetSavedZoomRangeY;
inline constexpr Op<108, void()> SaveZoomRanges;
inline constexpr Op<109, void()> ClearSavedZoomRanges;
inline constexpr Op<116, double()> dGetStepX;
inline constexpr Op<117, double()> dGetStepY;
inline constexpr Op<118, double()> dGetStepSecondary;
inline constexpr Op<75, void(Bool)> SetStripsOnLeft;
inline constexpr Op<76, Bool()> bGetStripsOnLeft;
inline constexpr Op<97, Bool(Axis, int32_t seriesOrCode, int32_t pointOrCode, DynamicValueRecord* out, ErrorRecord*)>
    bGetAxisCoordinate;

// ---- Where things were drawn
// Zones 0 to 5: the chart, the horizontal and the vertical axis' title, the two axis lines, the legend.
inline constexpr int32_t kFindZone = -1;
inline constexpr int32_t kNoZone = 6;
// The zone at a point when asked for kFindZone, else the rectangle of the zone asked for. No chart: kNoZone.
inline constexpr Op<19, int32_t(const Point*, Rect* out, int32_t zone)> nHitZone;
inline constexpr Op<66, void(Rect* out)> GetTitleRect;
inline constexpr Op<67, void(Rect* out)> GetLegendRect;
inline constexpr Op<68, void(Rect* out)> GetFrameRect;
inline constexpr Op<91, Bool(int32_t x, int32_t y, CPointInfoRecord*)> bGetPointInfo;
inline constexpr Op<100, Bool(int32_t x, int32_t y, CPointInfoRecord*, int32_t series)> bGetPointInfoMasked;

// ---- The end user
inline constexpr Op<48, void(uintptr_t wParam, intptr_t lParam)> OnMouseMove;
inline constexpr Op<49, intptr_t(void* notification)> nOnTooltipText;
inline constexpr Op<50, void(HWND__*, uint32_t message, uintptr_t wParam, intptr_t lParam)> RelayToTooltip;
inline constexpr Op<53, intptr_t(HWND__*, uint32_t message, uintptr_t wParam, intptr_t lParam, Bool* handled)>
    OnWindowMessage;
inline constexpr Op<111, int32_t()> nGetSceneState;      // not 0 while the mouse turns a scene
inline constexpr Op<43, Bool(Bool on)> bSetMenuEnabled;  // answers whether the simplified mode keeps it off
inline constexpr Op<44, Bool()> bIsMenuEnabled;          // CParamRecord::contextMenu as last drawn
inline constexpr Op<45, void(MenuId, const wchar_t*)> SetMenuItemText;
inline constexpr Op<79, HMENU__*()> pBuildContextMenu;
inline constexpr Op<80, void(HMENU__*)> DestroyContextMenu;
inline constexpr Op<47, Bool(HWND__* owner, MenuId)> bRunMenuCommand;
inline constexpr Op<17, Bool()> bGetUserChanged;
inline constexpr Op<18, void(Bool)> SetUserChanged;
// The element is the host's own, and is handed to the window.
inline constexpr Op<103, Bool(Interface* element, const Point* position)> bOpenParameterWindow;
inline constexpr Op<104, Bool()> bParameterWindowOpen;
inline constexpr Op<105, void()> CloseParameterWindow;

inline constexpr size_t kOperationCount = 124;
}  // namespace chart

}  // namespace qelmar
