#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/chosen_view.h"
#include "model/iterators.h"
#include "model/parameters.h"
#include "model/point_info.h"
#include "model/series/series_list.h"
#include "model/type_groups.h"
#include "qelmar/painter_records.h"
#include "qelmar/palette.h"
#include "qelmar/settings_store.h"
#include "qelmar/status.h"

namespace qelmar {

class CAxisGraph;
class CD3DGraph;
class CDynamicValue;
class CFontDesc;
class CGraphSlot;
class CHostContext;
class CPointRunCache;
class CTimeAxis;
class CTooltip;
class CXError;
class FontMemory;

struct LegendRun {
    int32_t count = 1;
    int32_t step = 1;
};
struct CGraphLinks;
struct ICallInterface;
struct IDataEngine;
struct IExchangeRate;
struct IFormatObject;
struct IPainter;
struct IPaintingService;

struct Range {
    double minimum = 0;
    double maximum = 0;
    double Span() const { return maximum - minimum; }
    bool operator==(const Range&) const = default;
};

// The spacings of a layout.
enum class Margin {
    Title,         // added to the title's height
    LegendOuter,   // around the legend
    LegendSymbol,  // the width of a symbol
    LegendGap,     // between the legend's symbols and texts
    AxisTitle,     // added to an axis title's height
    InnerLabel,    // between a label and the edge of its bar or ring
    OuterLabel,    // between a round chart and the labels outside it
    Rim,           // between a round chart and what lies around it
    Page,          // of a printed page
};

// The parts of a drawn chart that the control can ask for by number.
enum class Zone { Chart, HorizontalAxisTitle, VerticalAxisTitle, HorizontalAxis, VerticalAxis, Legend };
inline constexpr size_t kZoneCount = 6;

// Where the last paint put things.
struct GraphLayout {
    Rect plot;   // a paint starts with the whole drawing; the title, the legend and the axes take their room from it
    Rect frame;  // what the control is told of
    mutable Rect labelExtent;  // grows around each text that is drawn, for an axis chart to make room for its labels
    bool measuringLabels = false;  // texts then only grow the extent: the host is not asked to write them
    Rect title;
    Rect legend;
    std::array<Rect, kZoneCount> zones;

    Rect& operator[](Zone zone) { return zones[static_cast<size_t>(zone)]; }
};

// The 2D animation, which the control steps from 0 to `stepCount`.
struct Animation {
    static constexpr int32_t kIdle = -1;
    int32_t stepCount = 0;
    int32_t step = kIdle;

    bool IsRunning() const { return stepCount > 0 && step != kIdle; }
};

// How the chart is tied to the window that shows it.
struct DisplayState {
    HWND__* window = nullptr;     // the automatic window
    std::wstring autoWindowName;  // as the host knows it, while it is open
    std::wstring parameterWindowName;
    bool autoWindowOpen = false;
    bool controlBound = false;
    bool printing = false;
    // Pixels of the page for each pixel of the chart, across and down, while a print pass lasts.
    SizeF pageScale = {1, 1};
    std::shared_ptr<CTooltip> tooltip;
    FontMemory* fonts = nullptr;  // of the pass under way
    // Those of the pass under way. The program may do anything when it hears of one, so they wait for the pass's end.
    std::vector<Status>* warnings = nullptr;
};

// The settings that the checksum of saved settings sums up.
struct ChecksumSettings {
    std::wstring title;
    Bool autoZoom = 0;
    uint32_t intro = 0;
    ChartType type = ChartType::Pie;

    bool operator==(const ChecksumSettings&) const = default;
};

// What ties a chart to the settings that its end user has saved (user_settings.h).
// The checksum is a sum, which other settings come to as well: in a run, the chart compares the settings themselves.
struct UserSettingsState {
    HostRef<ISettingsStore> store;
    uint32_t programChecksum = 0;
    std::optional<ChecksumSettings> programGave;  // that programChecksum sums up
    std::optional<ChecksumSettings> userLeft;     // the stored settings as a load or a command left them
    std::optional<ChecksumSettings> entryFor;     // what the program gave when this run last wrote or read the store
};

struct WindowMessage {
    HWND__* window = nullptr;
    uint32_t id = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

struct BarStyle {
    Colour fill = kBlack;
    Colour outline = kBlack;
    uint8_t alpha = kOpaque;
    double cornerRadius = 0;
};

// A point's pixel along the category axis (x) and the value axis (y), before any swap of the two.
struct PointPosition {
    int32_t x = 0;
    int32_t y = 0;
    bool hasValue = false;  // without one, only x has a meaning
};

enum class PaletteKind { Chart, Fixed };

// What only a chart that Direct3D draws has: outlines are off at first, bevels on.
enum class Direct3DOption { Outlines, Bevels };

// One chart: its settings, its data, and the operations in which the chart classes differ.
//
// Setters write the stored settings and report a bad argument through `status`. Each paint first copies the stored
// settings over the working ones, which all getters and all drawing read. Series, points and categories count from 1.
// Pixels that come in (hit tests, hover, queries) are always the screen's, whatever the axes' orientation.
class CGraph {
public:
    CGraph();
    CGraph(const CGraph&) = delete;
    CGraph& operator=(const CGraph&) = delete;
    virtual ~CGraph();

    std::wstring name;
    Status status = Status::Ok;
    CGraphParameters stored;
    CGraphParameters working;
    CSeriesList seriesList;

    CGraphSlot* slot = nullptr;            // its owner
    ChartType builtFor = ChartType::Line;  // the type that the factory made this object for
    GraphLayout layout;
    HoverState hover;
    Animation animation;
    DisplayState display;
    UserSettingsState userSettings;
    ChosenView chosenView;
    // Only a Direct3D chart reads them; they stay with the chart through changes of its class.
    struct Direct3DOptions {
        bool outlines = false;
        bool bevels = true;
    } direct3DOptions;
    // Any chart keeps them, so that they wait for a class that Direct3D draws.
    void SetDirect3DOption(Direct3DOption option, bool on) {
        (option == Direct3DOption::Outlines ? direct3DOptions.outlines : direct3DOptions.bevels) = on;
    }
    IRangeListener* rangeListener = nullptr;
    // The zoom that the program asked for while no control listened; the next listener takes it.
    struct ZoomRequest {
        std::optional<bool> horizontal, vertical;
    } zoomRequest;

    bool errorReports = true;  // unforced warnings reach the host once for each drawing request
    // Those that this request has sent, which a 3D drawing that failed and the 2D drawing after it send once.
    std::vector<Status> warningsSent;
    bool userChanged = false;  // by a menu command
    bool stripsOnLeft = false;
    bool view3D = false;           // the end user switched the 3D view on
    bool stretchPictures = false;  // a category's picture is enlarged to fill its sector
    bool copiesData = false;       // a clone, which has the series of a linked chart as its own
    std::optional<bool> firstPaintHorizontal;

    // ---- What a chart class decides

    // Lays the chart out and draws it on the current painter.
    virtual void Paint() = 0;
    virtual CPointInfo HitTest(Point pixel, int32_t seriesFilter);
    // The text for `hover.element`; none when it is still the text that the tooltip shows.
    virtual std::optional<std::wstring> GetTooltipText();
    virtual intptr_t OnWindowMessage(const WindowMessage& message, Bool* handled);
    virtual void OnClick(Point pixel);
    virtual void OnTypeChanged(ChartType requested);
    virtual void SnapshotValues();
    virtual void ReleaseD3DResources();
    // The colour that a Direct3D chart last found under itself.
    virtual Colour GetSceneBackground() const { return kWhite; }

    virtual CAxisGraph* pGetAxisGraph();
    virtual CTimeAxis* pGetTimeAxis();
    virtual CD3DGraph* pGetDirect3DGraph();
    virtual bool bIs2DClass() const;
    virtual bool bIs3DView() const;
    // Not 0 while the user holds a software 3D scene with the mouse.
    virtual int32_t nGetSceneState() const;
    // Each category has its own colour, and the legend lists categories.
    virtual bool bIsWholeChart() const;
    // Each series has its own chart type.
    virtual bool bPointsBelongToSeries() const;
    virtual bool bSupportsGradient() const;
    virtual bool bRendererUsesTimeAxis() const;
    // How many consecutive internal series make one series of the program.
    virtual int32_t nGetValuesPerPoint(int32_t series = kAnySeries) const;
    // Every series is one of the program by itself: nGetValuesPerPoint is 1 for each.
    virtual bool bIsEverySeriesOneWide() const { return nGetValuesPerPoint() == 1; }

    virtual std::optional<double> bGetSeriesValue(int32_t series, int32_t point) const;
    // `value` as it is drawn at the current step of the animation.
    virtual double dGetAnimatedValue(int32_t series, int32_t point, double value) const;
    virtual std::optional<double> bGetValueByCategoryName(std::wstring_view label, int32_t series);
    virtual std::optional<Colour> bGetColourByCategoryName(std::wstring_view label, int32_t series);
    virtual Colour nGetCategoryColour(int32_t number) const;
    // How many consecutive series share one colour of the palette.
    virtual int32_t nGetSeriesPerColour() const { return 1; }
    // The rank in the palette of the colour of series `number`, when it has none of its own.
    int32_t nGetPaletteRank(int32_t number) const {
        return number > 0 ? (number - 1) / nGetSeriesPerColour() + 1 : number;
    }
    virtual Colour nGetSeriesColourOverride(int32_t series, int32_t point) const;
    virtual Colour nGetCellColour(int32_t series, int32_t point) const;
    virtual double dGetCategoryTotal(int32_t point) const;
    virtual std::wstring GetDefaultLabelMask() const;
    virtual double dGetStartAngle() const;
    virtual int32_t nGetSeriesWidthPercent(int32_t number) const;
    virtual std::wstring GetDrillDownRoot() const;
    virtual CGraph* pGetLinkedGraph() const;

    // The legend: nGetNextCategory(0) is its first entry, and -1 follows the last. A walk lists them all at the cost
    // of what it lists; by default each of its steps asks nGetNextCategory.
    virtual int32_t nGetLegendEntryCount() const;
    virtual int32_t nGetNextCategory(int32_t entry) const;
    virtual std::unique_ptr<CLegendWalk> NewLegendWalk() const;
    virtual std::wstring GetVisibleCategoryLabel(int32_t entry) const;
    // The entries from `entry` on, `step` apart, that stand for numbers without a series: they keep their places and
    // show alike but for their colours, and the entry after them is the legend's next of the last. Just `entry` when
    // it stands for something. `following` is the entry that the legend lists after `entry`.
    virtual LegendRun GetBlankEntries(int32_t entry, int32_t following) const;
    // The same for a legend that lists the series: from a number without a series to the last before the next that
    // has one, in the direction of the legend.
    LegendRun GetBlankSeriesEntries(int32_t entry, int32_t following) const;
    // Not 0 for the compact form of a colour scale: a text at each end of a row of symbols.
    virtual int32_t nGetLegendMode() const;

    // What an empty chart shows at design time.
    int32_t nGetSampleFirstCategory() const { return 1; }
    virtual int32_t nGetSampleLastCategory() const;
    int32_t nGetSampleCategoryCount() const;
    virtual double bGetSampleValue(int32_t series, int32_t point) const;

    // The axes as last laid out. A class without such an axis answers none, 0 or -1.
    virtual std::optional<Range> GetAxisRange(Axis axis) const;
    virtual std::optional<Range> GetSavedZoomRange(Axis axis) const;
    virtual void SaveZoomRanges();
    virtual void ClearSavedZoomRanges();
    // The ranges that a zoom saved, of the category axis and the value axis, all zero when none. A class without
    // axes keeps them for the class that comes after it.
    using ZoomRanges = std::array<Range, 2>;
    virtual ZoomRanges GetZoomRangesToKeep() const;
    virtual void KeepZoomRanges(const ZoomRanges& saved);
    virtual Range GetDataRange(Axis axis);
    virtual double dGetStep(Axis axis) const;
    virtual double dPixelToValueX(int32_t pixel) const;
    virtual double dPixelToValueY(int32_t pixel) const;
    virtual int32_t nValueToPixelX(double value) const;
    virtual int32_t nValueToPixelY(double value) const;
    virtual int32_t nGetCategoryAtPixel(Point pixel);
    virtual std::optional<double> dGetSpecialCoordinate(Point pixel, int32_t code);
    // The points from `first` on, in either orientation. The reduction of a dense series asks for millions of them.
    virtual void GetPointPositions(int32_t series, int32_t first, std::span<PointPosition> out);
    // `error` may be null. `end` is kAtMinimum or kAtMaximum.
    virtual std::optional<int32_t> bGetPointPixelX(bool secondary, int32_t series, int32_t point, CXError* error);
    virtual std::optional<int32_t> bGetPointPixelY(bool secondary, int32_t series, int32_t point, CXError* error);
    virtual std::optional<int32_t> bGetAxisEndPixelX(int32_t end);
    virtual std::optional<int32_t> bGetAxisEndPixelY(int32_t end);
    virtual std::optional<int32_t> bGetSeriesMinPixel(int32_t series);
    virtual std::optional<int32_t> bGetSeriesMaxPixel(int32_t series);

    // These draw or touch windows, so their bodies are in presentation/. The destructor calls the last.
    virtual void DrawLegendSymbol(int32_t entry, const Rect& rect);
    virtual void DrawBar(const Rect& rect, const BarStyle& style);
    void CloseDisplayWindows();

    // ---- The host (graph_host.cpp)

    void SetHostContext(std::shared_ptr<CHostContext> context);
    CHostContext* HostContext() const;
    bool IsDesignTime() const;
    bool IsSimplifiedMode() const;
    void SetHostObject(ICallInterface* object);
    ICallInterface* HostObject() const;
    void SetHostDataEngine(IDataEngine* engine);
    IDataEngine* pGetHostDataEngine();
    void SetSharedObject(ISharedObject* object);
    ISharedObject* SharedObject() const;
    // The control's; it is told of the zoom asked for before it came.
    void SetRangeListener(IRangeListener* listener);
    void RequestZoom(std::optional<bool> ZoomRequest::*direction, bool on);
    void AttachExchangeRate();
    IExchangeRate* ExchangeRate() const;
    HostRef<IFormatObject> pGetHostFormat() const;
    IHostControl* pGetHostControl() const { return working.display.control; }
    // Until the next paint, a new control is in the stored settings only.
    HostRef<IHostControl> ControlInUse() const;

    IPaintingService* pGetMainPainter();
    // A pass is under way. One that the host asks for from inside it is not made.
    bool IsPainting() const { return display.warnings != nullptr; }
    // The painter of the pass under way; null outside one.
    IPainter* Painter() const { return painter_; }
    // What that painter draws on, for plain GDI; null when it has none.
    HDC__* TargetDC() const;
    void AttachPainter(IPainter* painter);
    void SelectPainterTarget(void* target, bool isDeviceContext);

    void ReportError(Status warning, bool force = false);
    void ReportDrawingWarnings();

    // Takes over a chart whose type needs this class, or with `copyData` becomes a copy of it.
    void CopyStateFrom(CGraph& old, bool copyData);

    // ---- Settings (graph_settings.cpp)

    ChartType Type() const { return working.chart.type; }
    void SetType(ChartType type);
    void SetTitle(std::wstring_view title);
    void SetTitlePosition(Position position);
    void SetLegendPosition(Position position);
    // The language's codes: 0 or 1, 1 or 2, 3 or 4.
    void SetAxisOrientation(int32_t categoriesHorizontal, int32_t horizontalDirection, int32_t verticalDirection);
    void SetFont(const LogFont& font, FontRole role);
    void SetFontFromHost(const CFontDesc& font, FontRole role);
    void SetLinkedGraphName(std::wstring_view linkedName);
    void SetLabelOptionDefault(LabelPart part, Bool on);
    void SetDefaultPointSize(int32_t size);
    void SetPercentOption(double value);
    void SetGridCellCount(int32_t columns, int32_t rows);
    void SetGridLayoutMode(WaffleLayout mode);
    void SetBarShapeOption(BarShape shape);
    void SetAnimationStep(int32_t step);

    // The two setters answer the working colour.
    Colour SetColourKind(ColourKind kind, Colour colour);
    Colour nGetColourKind(ColourKind kind) const;
    Colour SetWaterfallColour(WaterfallStep step, Colour colour);
    Colour nGetWaterfallColour(WaterfallStep step) const;
    // The gradient is on, and this class draws it.
    bool UsesGradient() const { return working.chart.gradient && bSupportsGradient(); }

    void SetAxisBounds(double minimum, double maximum, Axis axis);
    void SetAxis1Minimum(double minimum);
    void ResetAxisBounds(Axis axis);
    void SaveAxisRange(Axis axis);
    void RestoreAxisRange(Axis axis);
    void ClearSavedAxisRange(Axis axis);
    bool bHasFixedXMinimum() const;
    bool bHasFixedXMaximum() const;
    void SetAxisStep(Axis axis, double step);
    // Whether the automatic step may be ten times its base.
    bool nGetStepOption(Axis axis) const;
    SecondaryMode nGetSecondaryAxisMode() const;
    bool bIsLogScale() const { return working.chart.logarithmic; }
    bool bHasTimeStep() const;

    // Lengths as they are drawn: zoomed, and held to a range in which sums of them cannot overflow.
    int32_t ScaleX(int32_t pixels) const;
    int32_t ScaleY(int32_t pixels) const;
    int32_t RawMargin(Margin margin) const;
    int32_t ScaledMargin(Margin margin) const { return ScaleX(RawMargin(margin)); }
    int32_t nGetStripHeight() const;
    int32_t nGetStripWidth() const;
    bool bReservesScrollStrips() const;
    // These are zoomed only when the control asks for it.
    Rect GetFloatingLegendRect() const;
    Rect GetFloatingTitleRect() const;
    Margins GetMargins() const;
    Size GetReferenceSize() const;
    int32_t nGetSpacing() const;
    int32_t nGetReliefDepth() const;
    int32_t UnzoomedSpacing() const;

    // ---- Series (graph_series.cpp): each attribute with the chart's default filled in

    // What a series that is made on demand starts with.
    CSeriesDefaults SeriesDefaults(PaletteKind kind = PaletteKind::Fixed) const;
    void RemoveSeriesGroup(int32_t userSeries);
    void ClearSeriesGroup(int32_t userSeries);
    void RemoveAllSeries();
    void ClearAllSeries();
    // Gives the type to the series that have none, or to all. Those of a linked chart keep theirs.
    void ApplySeriesAttribute(ChartType type, bool toAll);

    int32_t nGetSeriesCount() const;
    int32_t nGetFirstSeriesOfType(ChartType type) const;
    int32_t nGetLastSeriesOfType(ChartType type) const;
    int32_t nGetSeriesCountOfType(ChartType type) const;
    int32_t nGetNthUserSeries(int32_t rank) const;
    int32_t nGetVisibleRank(int32_t series) const;
    bool bHasMixedSeriesTypes() const;

    void SetPointSize(int32_t series, int32_t point, int32_t size);
    void SetSeriesMarkerMode(int32_t series, MarkerMode mode);
    // The line style of a point cloud's projections on the floor (0), the back wall (1) or the side wall (2).
    void SetSeriesProjectionStyle(int32_t series, size_t wall, PenStyle style);
    PenStyle nGetSeriesProjectionStyle(int32_t series, size_t wall) const;

    ChartType nGetSeriesType(int32_t series) const;
    uint8_t nGetSeriesAlpha(int32_t series) const;
    int32_t nGetSeriesLineWidth(int32_t series) const;
    PenStyle nGetSeriesLineStyle(int32_t series) const;
    LineMode nGetSeriesLineMode(int32_t series) const;
    // Whether smoothing keeps the line within its Y values, and not its X values.
    bool nGetSeriesLineOption(int32_t series) const;
    bool bGetSeriesSmoothing(int32_t series) const;
    bool nGetSeriesMarkerMode(int32_t series) const;
    bool nGetSeriesLabelOption(int32_t series, LabelPart part) const;
    MarkerShape nGetSeriesOption(int32_t series) const;
    MarkerShape nGetPointOption(int32_t series, int32_t point) const;
    int32_t nGetPointSize(int32_t series, int32_t point) const;

    // ---- Values and categories (graph_data.cpp)

    // The chart has no data and shows sample values instead.
    bool ShowsSample() const;
    // The same, or it has categories but no series yet.
    bool ShowsSampleSeries() const;
    bool bHasDataToDraw() const;
    int32_t nGetFirstVisibleCategory() const;
    int32_t nGetLastVisibleCategory() const;
    int32_t nGetVisibleCategoryCount() const;
    double dGetDataMinimum() const;
    double dGetDataMaximum() const;
    // As drawn: a sample at design time, and on its way during an animation.
    std::optional<double> bGetPointValue(int32_t series, int32_t point) const;
    // The first point from `point` on, up to `last`, where the series may have a value; past `last` when there is
    // none. Walks use it to pass over the stretches that were never written.
    int32_t nNextPointWithValue(int32_t series, int32_t point, int32_t last) const;
    // The same downwards, to `first`; below it when there is none.
    int32_t nPreviousPointWithValue(int32_t series, int32_t point, int32_t first) const;
    bool bSetPointValue(int32_t series, int32_t point, double value);
    // An unknown label becomes a new last category.
    bool bSetValueByCategoryName(std::wstring_view label, int32_t series, double value);
    bool bSetColourByCategoryName(std::wstring_view label, Colour colour);

    // As the program gave it: a tab parts the levels of a multi-level pie's path.
    std::wstring pszGetCategoryText(int32_t category) const;
    // As the chart shows it: other charts than the multi-level pie part those levels by a slash.
    std::wstring pszGetCategoryLabel(int32_t category) const;
    int32_t nFindOrAddCategory(const CDynamicValue& label);
    void SetCategoryLabel(int32_t category, const CDynamicValue& label);
    bool bSetCategoryObject(int32_t category, IHostImage* image);
    HostRef<IPicture> pGetCategoryValue(int32_t category);
    bool bIsDateTimeCategoryAxis() const;
    bool bIsDurationCategoryAxis() const;
    bool bIsTimeAxis() const;
    // How many rows of labels a time axis may have.
    int32_t bUseTypedTimeAxis() const;

    // A pixel of an axis' end, of a series' extreme or of a point; see the codes in chart_types.h.
    std::optional<int32_t> nGetAxisCoordinate(Axis axis, bool secondary, int32_t series, int32_t point, CXError* error);
    CPointRunCache& RunCache() const;
    // The categories first..last, reduced to about `budget` points when they are more and the chart allows it.
    CCategoryIterator pNewCategoryIterator(int32_t series, int32_t first, int32_t last, int32_t budget) const;
    // The same categories, in groups of at least `minimumWidth` pixels unless the grouping is None.
    CCategoryIterator pNewRunIterator(Grouping grouping, int32_t series, int32_t first, int32_t last,
                                      int32_t minimumWidth) const;

    // ---- Colours (graph_colours.cpp)

    IPalette* pGetPalette(PaletteKind kind) const;
    void SetCustomPalette(IPalette* palette);
    Colour nGetCategoryOwnColour(int32_t category) const;
    // kColourNotSet when the point has none.
    Colour nGetPointOwnColour(int32_t series, int32_t point) const;
    // Its own, else its series'.
    Colour nGetPointColour(int32_t series, int32_t point) const;
    // The series' own when that has stops, else the chart's.
    const CColorScale& pGetColourScale(int32_t series) const;
    // The series' own scale, made with the series on demand; null when that is refused.
    CColorScale* pGetPointAttribute(int32_t series);

private:
    void Refuse(Status reason) { status = reason; }
    // Passes on the series list's answer, and notes a refusal.
    bool Stored(bool done);
    std::optional<int32_t> AppendCategory(std::wstring_view label, int32_t series, double value);
    std::optional<Range>* SavedRange(Axis axis);

    IPainter* painter_ = nullptr;  // held by links_
    std::unique_ptr<CGraphLinks> links_;
    std::optional<Range> savedXRange_;
    std::optional<Range> savedYRange_;
    ZoomRanges keptZoomRanges_ = {};
};

}  // namespace qelmar
