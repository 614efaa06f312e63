// The chart interface, called by bare slot numbers as a host built without our headers calls it.
//
// Each row asks one slot something that its neighbours would answer differently. What a slot has changed is read
// through the language, or from the graph itself.

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <map>
#include <set>

#include "devhost/allocator.h"
#include "devhost/painter/recorder.h"
#include "model/graph.h"
#include "model/series/category_list.h"
#include "presentation/tooltip.h"
#include "qelmar/element_ref.h"
#include "qelmar/point_info.h"
#include "qelmar/point_runs.h"
#include "qelmar/series.h"
#include "qelmar/table.h"
#include "tests/support/control_test.h"

namespace qelmar {
namespace {

// The numbers are chosen so that slots with related questions give different answers. The data
// covers categories 3 to 5 while the axis shows 2 to 6; series 1 runs from 10 to 40 while its axis
// shows -10 to 50; series 2 reaches 700 on the secondary axis. The three axis steps differ as
// well. Changing a number here means changing the answers expected in the rows below.
constexpr std::string_view kScene = R"(
    ChartTitle "c" "Sales"
    LegendPosition "c" PositionRight
    SeriesName "c" 1 "North"
    SeriesValue "c" 1 3 10
    SeriesValue "c" 1 4 20
    SeriesValue "c" 1 5 40
    SeriesValue "c" 2 3 100
    SeriesValue "c" 2 4 700
    SeriesOnSecondaryAxis "c" 2 true
    AxisBounds "c" -10 50 AxisValue
    AxisBounds "c" 2 6 AxisCategory
    AxisStep "c" 2 AxisCategory
    AxisStep "c" 5 AxisValue
    AxisStep "c" 250 AxisSecondary
    AxisDisplay "c" AxisValue 1
    SeriesWidth "c" 2 60
    DonutHolePercent "c" 35
    ChartParameter "c" ParameterRingsShown 4
    DrillDownRoot "c" "Top"
    AddAxisLabel "c" AxisValue 15 "mid"
    ContextMenu "c"
    DrawChart "c")";

// Something of the host's for the chart to hold.
struct Lent : IPalette, ISharedObject, Counted<Lent> {
    // The object has two faces, each with its own table pointer. The tables are static, built once
    // and shared by all instances, while the pointers are set for each object. The palette face
    // also answers bIsValid with 1.
    Lent() {
        static const auto asPalette = Table<Lent, 5>().AddCounting<IPalette>().Add(palette::bIsValid, Answer<1>);
        static const auto asShared = Table<Lent, 5>().AddCounting<ISharedObject>();
        IPalette::table = asPalette.Slots();
        ISharedObject::table = asShared.Slots();
    }
};

// Ask calls entry `slot` of the table of `target`, and Tell, Int, Real and Text are Ask with a
// fixed result type. Check sets both members before each row. A row may point `target` at another
// interface and ask again, but the object it points to must still be held at that moment.
class ChartSlots : public ControlTest {
protected:
    struct Row {
        size_t slot;
        std::function<double()> ask;
        // Results are compared as doubles, so a row without an answer expects a yes, which is 1.
        double answer = true;
    };

    // Every row starts from the scene, drawn.
    void Check(size_t firstSlot, std::initializer_list<Row> rows) {
        slot = firstSlot;
        for (const Row& row : rows) {
            // The rows must follow each other without a gap or a repetition. A row in the wrong
            // place ends the check here, because the calls after it would reach the wrong slots.
            ASSERT_EQ(row.slot, slot);
            // Creating the chart anew keeps one row's changes from the next. The target is fetched
            // again because the row before may have left it on an interface that is gone.
            control->Create(L"c", ChartType::Line);
            target = Chart();
            RunScript(kScene);
            // Forgets what drawing the scene has recorded, so that Painted() speaks only of what
            // the row itself draws.
            recorder.Clear();
            EXPECT_EQ(row.ask(), row.answer) << "slot " << slot;
            ++slot;
        }
    }

    template <class Result, class... Args>
    Result Ask(Args... args) {
        // The signature is made up from the arguments as written, and nothing converts them to
        // what the slot expects. Types must therefore fit exactly: 4.0 and not 4 for a double,
        // WPARAM{} for a message parameter, and a static_cast to the right face for an object with
        // several.
        return reinterpret_cast<Result (*)(IChart*, Args...)>(target->table[slot])(target, args...);
    }
    void Tell(auto... args) { Ask<void>(args...); }
    int32_t Int(auto... args) { return Ask<int32_t>(args...); }
    double Real(auto... args) { return Ask<double>(args...); }
    std::wstring Text(auto... args) { return Ask<const wchar_t*>(args...); }

    Range AskRange() {
        // No row expects -1 for both ends, so a slot that writes nothing is noticed.
        Range range = {-1, -1};
        Tell(&range.minimum, &range.maximum);
        return range;
    }

    Rect AskRect() {
        Rect rect;
        Tell(&rect);
        return rect;
    }

    // The pointer starts at a local record and must end at the chart's own. A slot that filled the
    // caller's record in place would fail here.
    template <class Record>
    bool Lends(const Record& own, auto... before) {
        Record mine;
        Record* lent = &mine;
        return Int(before..., &lent) && lent == &own;
    }

    template <class Record>
    bool Takes(Record record, auto... before) {
        return Int(before..., &record);
    }

    // The point found at the second value of series 1, or 0.
    int32_t PointFound(auto... filter) {
        CPointInfoRecord info = {.level = CPointInfoRecord::kMarker};
        const bool found = Int(Pixel().x, Pixel().y, &info, filter...);
        // The tooltip block belongs to the caller and is released whether or not the point is the
        // one wanted. What the answer needs stays in `info`.
        devhost::ReleaseStringBlock(info.tooltip);
        return found && info.series == 1 ? info.point : 0;
    }

    // Whether the chart's tooltip window is sent this message while `action` runs.
    bool TooltipGets(uint32_t message, auto action) {
        // Static because a lambda that is to serve as a WNDPROC cannot capture anything.
        static std::set<uint32_t> seen;
        constexpr WNDPROC kSpy = [](HWND, UINT id, WPARAM, LPARAM) -> LRESULT { return seen.insert(id).second; };
        // The window must exist before its procedure is exchanged, and whatever it receives while
        // it opens is not counted.
        const HWND tooltip = OpenTooltip();
        // While the spy is in place messages are noted and go no further. The window's own
        // procedure is put back before the answer is given.
        const LONG_PTR own = SetWindowLongPtrW(tooltip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(kSpy));
        action();
        SetWindowLongPtrW(tooltip, GWLP_WNDPROC, own);
        // Leaves the set empty for the next use while the old content is searched.
        return std::exchange(seen, {}).contains(message);
    }

    HWND OpenTooltip() {
        control->Close();
        if (!control->Window()) control->OpenWindow(L"slots");
        // The flag is off just while the chart is created; after the hover the tooltip window is
        // then found in the graph's own display. Since the chart is a new one, `target` has to be
        // fetched again and the scene run once more.
        control->ownsTooltips = false;
        control->Create(L"c", ChartType::Line);
        control->ownsTooltips = true;
        target = Chart();
        RunScript(kScene);
        control->Hover(Pixel());
        return Graph().display.tooltip->Window();
    }

    // The points (-3, 40) and (5, -20) give four different extremes, so the slots for the smallest
    // and largest x and y cannot be mistaken for one another.
    void BecomeScatter() {
        RunScript("DeleteSeries \"c\"\nChartType \"c\" TypeScatter");
        Do("PairValue", "c", 1, -3, 40);
        Do("PairValue", "c", 1, 5, -20);
        control->Paint();
    }

    // A surface over a two by two grid, with mouse rotation allowed, so that a pressed button
    // changes the scene's state. The depth range of -8 to 16 is unlike the ranges of the other
    // axes.
    void BecomeTurnableSurface() {
        Params().mouseRotation = true;
        RunScript("DeleteSeries \"c\"\nChartType \"c\" TypeSurface\nAxisBounds \"c\" -8 16 AxisDepth");
        for (const int x : {0, 1}) {
            for (const int y : {0, 1}) Do("XYZValue", "c", x, y, x + y);
        }
        control->Paint();
    }

    // Links the control's chart to a line chart created by the program, and returns the interface
    // of the latter so that a row can compare it or ask it in turn.
    HostRef<IChart> LinkToALine() {
        Do("CreateChart", "line", ChartType::Line);
        Do("ChartType", "c", ChartType::GroupedBar);
        Do("LinkChart", "c", "line");
        control->Paint();
        return Adopt(manager::pGetChartByName(devhost::ManagerOf(*host), L"line"));
    }

    // Makes a chart through a standalone interface, outside the control, so that a row can rename
    // or detach it without touching "c". The proxy serves only to obtain that interface and is
    // destroyed before the chart is created.
    HostRef<IChart> NewOwner(ChartType type = ChartType::Line) {
        auto* proxy = static_cast<IServiceProxy*>(host->library[exports::pQueryProxy](Proxy::Services));
        const auto standalone = Adopt(service_proxy::pNewStandaloneInterfaceNoHost(proxy));
        service_proxy::Destroy(proxy);
        return Adopt(manager::pCreateChart(standalone, L"own", type, 0));
    }

    const CGraph& Graph() const { return *chart::pGetGraph(Chart()); }
    const CGraphParameters& Stored() const { return Graph().stored; }
    ICallInterface* Caller() { return Program().callInterface; }
    HostRef<IDataHandle> Series(int32_t index) { return Adopt(chart::pGetSeries(Chart(), index)); }
    int32_t SeriesCount() const { return Graph().nGetSeriesCount(); }
    bool Painted() const { return recorder.HasText(L"Sales"); }
    bool OpenParameters() { return chart::bOpenParameterWindow(Chart(), nullptr, nullptr); }
    // Where the value 20 of series 1 lies, at category 4. The language supplies the pixel, so the
    // slots are measured against a second source.
    Point Pixel() {
        return {Do("AxisCoordinate", "c", Axis::Category, 1, 4).AsInteger(),
                Do("AxisCoordinate", "c", Axis::Value, 1, 4).AsInteger()};
    }

    devhost::Recorder recorder;
    IChart* target = nullptr;
    size_t slot = 0;
};

// clang-format off
TEST_F(ChartSlots, TheObjectAndItsRecords) {
    // A call interface other than the program's own, so that slots 15 and 16 can be seen to have
    // stored what they were given.
    const auto other = MakeCounted<devhost::CallInterface>();
    Check(0, {
        {0, [&] { return Int(); }, 11},
        {1, [&] { return Int(); }, 1},
        {2, [&] { return Int(); }, 6},
        {3, [&] { return Int(); }, 0},
        {4, [&] { return Int(); }, 0},
        {5, [&] { return Int(); }, 0},
        {6, [&] {
             // The call adds a reference that nobody else would release, so Adopt takes it over.
             // The count is then the control's two plus this one.
             Tell();
             const auto added = Adopt(Chart());
             return chart::nGetRefCount(added);
         }, 3},  // the control holds it twice
        {7, [&] { return target = Share(Chart()).Detach(), Int(); }, 2},
        {8, [&] { return Int(); }, 2},
        {9, [&] { return Int(); }},
        {10, [&] {
             // Yes for the control's chart and no for the one the program created; asking both
             // tells the slot from one with a constant answer.
             const auto programs = LinkToALine();
             return Int() && (target = programs, !Int());
         }},
        {11, [&] {
             const auto owner = NewOwner();
             target = owner;
             Tell();
             return chart::bHasGraph(owner);
         }, false},
        {12, [&] { return Text() == L"c"; }},
        {13, [&] {
             // The name of the control's chart withstands the call, while the chart held by the
             // test takes its new name.
             const auto owner = NewOwner();
             Tell(L"ignored");
             target = owner;
             Tell(L"renamed");
             return Graph().name == L"c" && chart::pGetGraph(owner)->name == L"renamed";
         }},
        {14, [&] { return Tell(0), Stored().display.mode == DisplayMode::None; }},
        {15, [&] { return Tell(other.Get(), nullptr, nullptr), Graph().HostObject() == other && Painted(); }},
        {16, [&] { return Tell(other.Get(), nullptr), Graph().HostObject() == other && !Painted(); }},
        {17, [&] { return !Int() && control->Choose(MenuId::VerticalGrid) && Int(); }},
        {18, [&] { return Tell(1), Graph().userChanged; }},
        {19, [&] {
             Rect legend;
             return Int(nullptr, &legend, 5) == 5 && legend == Graph().layout.zones[5];
         }},
        {20, [&] { return Text(0) == L"Sales"; }},
        {21, [&] { return Int(2, L"Tons") && Stored().Text(TextKind::ValueAxisTitle) == L"Tons"; }},
        {22, [&] { return Lends(Stored().fonts[2], 2); }},
        {23, [&] { return Takes(CFontRecord{.colour = 77}, 2) * Stored().fonts[2].colour; }, 77},
        {24, [&] { return Lends(Stored().axes); }},
        {25, [&] { return Takes(CAxesRecord{.zStep = 2.5}) ? Stored().axes.zStep : 0; }, 2.5},
        {26, [&] { return Lends(Stored().chart); }},
        {27, [&] { return Takes(CParamRecord{.spacing = 33}) ? Stored().chart.spacing : 0; }, 33},
        {28, [&] { return Lends(Stored().view); }},
        {29, [&] { return Takes(CViewRecord{.distance = 3}) ? Stored().view.distance : 0; }, 3},
    });
}

TEST_F(ChartSlots, SeriesAndTheEndUser) {
    const auto maker = devhost::ManagerOf(*host);
    Check(30, {
        {30, [&] { return data_handle::pszGetName(Adopt(Ask<IDataHandle*>(0))) == std::wstring(L"North"); }},
        {31, [&] { return Int(); }, 2},
        {32, [&] {
             // Index 2 is the first free one after the scene's two series. The returned handle
             // must be the very one the chart then holds.
             const CSeriesSourceRecord record = {32, SourceKind::ValueList, {L"1;2"}};
             const auto added = Adopt(Ask<IDataHandle*>(2, &record));
             return added && added.Get() == Series(2).Get();
         }},
        {33, [&] { return Int(3, Adopt(manager::pNewSeries(maker)).Get()) ? SeriesCount() : 0; }, 4},
        {34, [&] { return Int(Series(0).Get()) ? Do("ValueAt", "c", 1, 3).AsReal() : 0; }, 100},
        {35, [&] { return Int(1) && SeriesCount() == 1 ? Do("ValueAt", "c", 1, 3).AsReal() : 0; }, 10},
        {36, [&] { return Int() && SeriesCount() == 0; }},
        {37, [&] {
             // The new type is only set, not drawn. The slot must bring it into the graph and
             // still paint nothing.
             Do("ChartType", "c", ChartType::Area);
             Tell(Caller(), nullptr, nullptr);
             return Graph().Type() == ChartType::Area && !Painted();
         }},
        {38, [&] { return Int(12); }, 9},
        {39, [&] {
             // The count has to be exactly 4; with 3 the slot refuses. Option 2 is the one set
             // through the language, so a shifted array would show.
             Bool options[4] = {};
             Do("DefaultLabelOption", "c", 2, true);
             return !Int(options, 3) && Int(options, 4) && options[2];
         }},
        {40, [&] {
             const Bool options[4] = {0, 0, 0, 1};
             return !Int(options, 5) && Int(options, 4) && Stored().labelDefaults[3];
         }},
        {41, [&] { return CCategoryList::FromHandle(Adopt(Ask<IDataHandle*>())) == &Graph().seriesList.Categories(); }},
        {42, [&] {
             const auto list = Adopt(manager::pNewCategoryList(maker));
             Tell(list.Get());
             return Adopt(chart::pGetCategoryList(Chart())).Get() == list.Get();
         }},
        {43, [&] { return Tell(0), Stored().chart.contextMenu == MenuOwner::Nobody; }},
        {44, [&] { return Int() && (Do("ContextMenu", "c", 0), control->Paint(), !Int()); }},
        {45, [&] { return Tell(50, L"Paper"), Stored().menuTexts.at(50) == L"Paper"; }},
        {46, [&] { return Int(); }, 0},
        {47, [&] { return Int(nullptr, 3030) && Stored().chart.legendPosition == Position::Left; }},
        {48, [&] {
             // Emptied first, so that the 20 found afterwards can only come from this call.
             control->tooltipText.clear();
             Tell(WPARAM{}, MAKELPARAM(Pixel().x, Pixel().y));
             return control->tooltipText.find(L"20") != std::wstring::npos;
         }},
        {49, [&] {
             // OpenTooltip runs inside the initialiser and renews `target`, so the request has to
             // be built before Tell. The text pointer starts as null and must be filled in by the
             // slot.
             NMTTDISPINFOW request = {{OpenTooltip(), 0, TTN_GETDISPINFOW}};
             Tell(&request);
             return request.lpszText && std::wstring(request.lpszText).find(L"20") != std::wstring::npos;
         }},
        {50, [&] {
             return TooltipGets(TTM_RELAYEVENT, [&] { Tell(control->Window(), WM_MOUSEMOVE, WPARAM{}, LPARAM{}); });
         }},
        {51, [&] { return Tell(), Painted(); }},
        {52, [&] { return Tell(), Graph().working.display.mode == DisplayMode::None; }},
        {53, [&] {
             BecomeTurnableSurface();
             Bool handled = false;
             Tell(control->Window(), WM_LBUTTONDOWN, WPARAM{MK_LBUTTON}, MAKELPARAM(300, 240), &handled);
             return chart::nGetSceneState(Chart()) != 0;
         }},
    });
}

TEST_F(ChartSlots, BoundsAndPixels) {
    // The first four answers describe the data and not the axes: categories 3 to 5, and values
    // from 10 up to 700, which lies on the secondary axis. Values read back from pixels are
    // rounded, since a pixel is a whole number and the way back is not exact.
    Check(54, {
        {54, [&] { return Int(); }, 3},
        {55, [&] { return Int(); }, 5},
        {56, [&] { return Real(); }, 10},
        {57, [&] { return Real(); }, 700},
        {58, [&] { return Tell(1.5, 8.0, 0), Stored().axes.yMinimum; }, 1.5},
        {59, [&] { return !Int() && (BecomeScatter(), Int()); }},
        {60, [&] { return BecomeScatter(), Real(); }, -3},
        {61, [&] { return BecomeScatter(), Real(); }, 5},
        {62, [&] { return BecomeScatter(), Real(); }, -20},
        {63, [&] { return BecomeScatter(), Real(); }, 40},
        {64, [&] { return std::round(Real(Pixel().x)); }, 4},
        {65, [&] { return std::round(Real(Pixel().y)); }, 20},
        {66, [&] { return AskRect() == Graph().layout.title && AskRect().bottom < Pixel().y; }},
        {67, [&] { return AskRect() == Graph().layout.legend && AskRect().left > Pixel().x; }},
        {68, [&] { return AskRect() == Graph().layout.frame && AskRect().Contains(Pixel()); }},
        {69, [&] { return AskRange() == Range{2, 6}; }},
        {70, [&] { return AskRange() == Range{-10, 50}; }},
        {71, [&] { return Int(4.0) == Pixel().x; }},
        {72, [&] { return Int(20.0) == Pixel().y; }},
        {73, [&] { return Int(24) && !Int(23); }},
        {74, [&] { return Graph().rangeListener && (Tell(nullptr), !Graph().rangeListener); }},
        {75, [&] { return Tell(1), Graph().stripsOnLeft; }},
        {76, [&] { return !Int() && (chart::SetStripsOnLeft(Chart(), true), Int()); }},
        {77, [&] { return !Int() && (Do("SeriesValue", "c", 1, 8), chart::bComputeBounds(Chart()), Int()); }},
        {78, [&] { return Tell(0), Stored().axes.yBoundsFixed; }, false},
    });
}

TEST_F(ChartSlots, ObjectsZoomAndWindows) {
    const auto lent = MakeCounted<Lent>();
    Check(79, {
        {79, [&] {
             // Counted before the menu is destroyed, which is left to whoever asked for it.
             const auto menu = Ask<HMENU>();
             const bool filled = GetMenuItemCount(menu) > 0;
             chart::DestroyContextMenu(Chart(), menu);
             return filled;
         }},
        {80, [&] {
             const HMENU menu = chart::pBuildContextMenu(Chart());
             return IsMenu(menu) && (Tell(menu), !IsMenu(menu));
         }},
        {81, [&] { return Ask<CGraph*>()->name == L"c"; }},
        {82, [&] { return Tell(static_cast<ISharedObject*>(lent)), Graph().SharedObject() == lent.Get(); }},
        {83, [&] { return Do("ValueAt", Adopt(Ask<IChart*>()), 2, 4).AsReal(); }, 700},
        {84, [&] { return BecomeTurnableSurface(), AskRange() == Range{-8, 16}; }},
        {85, [&] {
             const auto line = LinkToALine();
             return Adopt(Ask<IChart*>()).Get() == line.Get();
         }},
        {86, [&] {
             // Takes the control out of the display first, so that the mode found afterwards is
             // the work of this call.
             chart::ResetDisplay(Chart(), false);
             return Int(static_cast<IHostControl*>(&*control)) && Stored().display.mode == DisplayMode::HostControl;
         }},
        {87, [&] { return Adopt(Ask<IHostControl*>()).Get() == &*control; }},
        {88, [&] { return Tell(9), Graph().animation.stepCount; }, 9},
        {89, [&] { return Tell(4), Graph().animation.step; }, 4},
        {90, [&] { return Tell(), Painted(); }},
        {91, [&] { return PointFound(); }, 4},
        {92, [&] { return chart::SaveZoomRanges(Chart()), AskRange() == Range{2, 6}; }},
        {93, [&] { return chart::SaveZoomRanges(Chart()), AskRange() == Range{-10, 50}; }},
        {94, [&] { return Int(2); }, 60},
        {95, [&] { return element_ref::nGetKind(Adopt(Ask<IElementRef*>(L"Q1"))); }, 21},
        {96, [&] { return Lends(Stored().secondaryAxes); }},
        {97, [&] {
             // The plain 0 stands for the value axis; series 1 and point 4 follow, so the pixel
             // must be the height of the value 20.
             devhost::Value pixel;
             return Int(0, 1, 4, &pixel, nullptr) && pixel.AsInteger() == Pixel().y;
         }},
        {98, [&] { return !Int() && LinkToALine() && Int(); }},
        {99, [&] { return Do("SeriesValue", "c", 1, 8), Int() && chart::bGetDataChanged(Chart()); }},
        {100, [&] { return PointFound(1) == 4 && PointFound(2) == 0; }},
        {101, [&] { return axis_labels::nGetCount(Ask<IAxisLabels*>(), Axis::Value); }, 1},
        {102, [&] { return Ask<IColourScale*>() == &Stored().colourScale; }},
        {103, [&] {
             // Two different numbers show the order: the statement ends with y before x, 40 and
             // then 70.
             const Point position = {70, 40};
             return Int(nullptr, &position) && host->windows.statement.ends_with(L",40,70");
         }},
        {104, [&] { return chart::CloseParameterWindow(Chart()), !Int() && OpenParameters() && Int(); }},
        {105, [&] { return OpenParameters() && (Tell(), !chart::bParameterWindowOpen(Chart())); }},
        {106, [&] {
             // The cache is borrowed from the chart, while the iterator is the caller's and is
             // adopted. Its first group starts at category 3.
             const auto groups = Adopt(
                 point_run_cache::pNewGroupedIterator(Ask<IPointRunCache*>(), Grouping::Sum, nullptr, 1, 3, 5, 1));
             return category_iterator::nGetCategory(groups);
         }, 3},
        {107, [&] { return Ask<CGraph*>()->name == L"c"; }},
        {108, [&] { return Tell(), Graph().GetSavedZoomRange(Axis::Value) == Range{-10, 50}; }},
        {109, [&] { return chart::SaveZoomRanges(Chart()), Tell(), Graph().GetSavedZoomRange(Axis::Value) == Range{}; }},
        {110, [&] { return Tell(static_cast<IPalette*>(lent)), Graph().pGetPalette(PaletteKind::Chart) == lent.Get(); }},
        {111, [&] {
             BecomeTurnableSurface();
             return !Int() && (control->Relay(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 240)), Int());
         }},
        {112, [&] { return Int(); }, 35},
        {113, [&] { return Int(); }, 4},
        {114, [&] { return *Ask<const wchar_t* const*>() == std::wstring(L"Top"); }},
        {115, [&] { return Do("SeriesValue", "c", 1, 8), Int() && chart::bGetDataChanged(Chart()); }},
        {116, [&] { return Real(); }, 2},
        {117, [&] { return Real(); }, 5},
        {118, [&] { return Real(); }, 250},
        {119, [&] { return Tell(0), Stored().axes.categoryAxisDisplay == AxisDisplay::Nothing; }},
        {120, [&] { return Int(); }, 2},
        {121, [&] { return Tell(0), Stored().axes.valueAxisDisplay == AxisDisplay::Nothing; }},
        {122, [&] { return Int(); }, 1},
        {123, [&] {
             // Yes for the line chart and no for the 3D pie, which needs a second owner because
             // "c" stays as the scene made it.
             const auto solid = NewOwner(ChartType::Pie3D);
             return Int() && (target = solid, !Int());
         }},
    });
}
// clang-format on

TEST_F(ChartSlots, AnswerTheirDefaultsWithoutAChart) {
    // Slots whose answer without a graph is something other than 0, such as -1 for a pixel from
    // slots 71 and 72.
    const std::map<size_t, int32_t> notZero = {{10, 1},  {19, 6},  {54, 1},   {55, 1},
                                               {71, -1}, {72, -1}, {112, -1}, {123, 1}};
    // A double comes back in another register than an integer, so these have to be called with the
    // right result type.
    const std::set<size_t> reals = {56, 57, 60, 61, 62, 63, 64, 65, 116, 117, 118};
    // These return nothing, so there is no result to compare; the calls must merely come back. A
    // slot added to the interface belongs in one of the three lists unless it answers with an
    // integer 0.
    const std::set<size_t> withoutAnswer = {11, 13, 14, 15, 16, 18, 37,  42,  45,  48,  50,  51,
                                            52, 58, 66, 67, 68, 69, 70,  74,  75,  78,  80,  82,
                                            84, 88, 89, 90, 92, 93, 105, 108, 109, 110, 119, 121};
    const auto detached = NewOwner();
    chart::Detach(target = detached);

    // Starts behind the slots for identity and reference counting. Slot 7, for one, would give up
    // a reference that `detached` still counts on.
    for (slot = 9; slot < chart::kOperationCount; ++slot) {
        if (withoutAnswer.contains(slot)) {
            Tell(nullptr, nullptr, nullptr, nullptr);
        } else if (reals.contains(slot)) {
            EXPECT_EQ(Real(nullptr), 0) << slot;
        } else {
            // Five nulls fill the longest argument lists used in the rows above, those of slots 53
            // and 97. Slots with fewer parameters do not look at the rest.
            EXPECT_EQ(Int(nullptr, nullptr, nullptr, nullptr, nullptr), notZero.contains(slot) ? notZero.at(slot) : 0)
                << slot;
        }
    }
}

}  // namespace
}  // namespace qelmar
