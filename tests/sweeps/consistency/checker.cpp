#include "tests/sweeps/consistency/checker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>

#include "devhost/script/commands.h"
#include "devhost/script/line.h"
#include "devhost/work_time.h"
#include "qelmar/series.h"
#include "qelmar/settings.h"
#include "tests/sweeps/consistency/exceptions.h"
#include "tests/sweeps/imports.h"

namespace qelmar::sweeps {
namespace {

using namespace devhost;

constexpr int32_t kMostSeries = 9;
constexpr int32_t kMostPoints = 40;
// A sort by date moves the points without a category to the front: the dated ones may go far down.
constexpr int32_t kMostSortedPoints = 240;
constexpr wchar_t kCopy[] = L"consistency copy";
constexpr char kNewTitle[] = "a new title";

// Smaller than this, a chart may cut its title to the same few letters whatever follows them.
bool HasRoomForATitle(Size size) { return size.width >= 150 && size.height >= 100; }

bool IsAxisType2D(int32_t type) {
    constexpr int32_t kTypes[] = {1, 2, 4, 5, 6, 7, 8, 9, 24, 27, 28, 35, 41};
    return std::ranges::count(kTypes, type) > 0;
}

bool LiesAcross(int32_t type) { return type == 27 || type == 28; }

bool IsScene(int32_t type) {
    return (type >= 11 && type <= 22) || (type >= 29 && type <= 31) || type == 34 || type == 38 || type == 39;
}

bool IsPointInSpace(int32_t type) { return type == 5 || type == 32 || type == 38; }

// An axis line's zone reaches a few pixels past each of its ends.
constexpr int32_t kZoneReach = 4;

// Where the line along the values begins and ends, as its zone shows it; none where no such line was drawn.
std::optional<AxisEnds> ValueAxisEnds(const Drawing& drawing, Lying values) {
    const std::optional<Rect>& zone = values == Lying::Across ? drawing.horizontalAxis : drawing.verticalAxis;
    if (!zone) return std::nullopt;
    const AxisEnds ends = values == Lying::Across ? AxisEnds{zone->left + kZoneReach, zone->right - kZoneReach}
                                                  : AxisEnds{zone->top + kZoneReach, zone->bottom - kZoneReach};
    return ends.to > ends.from ? std::optional(ends) : std::nullopt;
}

std::vector<Rect> AxisZones(const Drawing& drawing) {
    std::vector<Rect> zones;
    for (const std::optional<Rect>& zone : {drawing.horizontalAxis, drawing.verticalAxis}) {
        if (zone) zones.push_back(*zone);
    }
    return zones;
}

// The legend's zone answers an empty rectangle where no legend is drawn.
bool ShowsALegend(const Drawing& drawing) {
    return drawing.legend && drawing.legend->Width() > 0 && drawing.legend->Height() > 0;
}

// Their slices, cells or blocks take the colour of the series whose number is their category's.
bool ColoursSlicesBySeries(int32_t type) {
    constexpr int32_t kTypes[] = {0, 3, 17, 23, 26, 29, 30, 31, 44, 45};
    return std::ranges::count(kTypes, type) > 0;
}

// The series that a scene binds to a source fetched at each drawing.
std::set<int32_t> FetchedBy(const Scene& scene) {
    std::set<int32_t> fetched;
    std::istringstream lines(scene.text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string function, chart;
        int32_t series = 0;
        if (words >> function >> chart >> series && function == "SeriesSource") fetched.insert(series);
    }
    return fetched;
}

// A pair or a triple of series takes its palette colour as its own when its first values are stored.
bool GivesOwnColours(const Scene& scene) {
    for (const std::string_view function :
         {"SeriesColour", "CategoryColour", "PointColours", "ColourByCategoryName", "PairValue", "TripleValue"}) {
        if (scene.text.find(function) != std::string::npos) return true;
    }
    return false;
}

bool HasOwnAxisTexts(const Scene& scene) {
    for (const std::string_view function : {"AddAxisLabel", "AddXAxisLabel", "AddYAxisLabel", "LabelMask"}) {
        if (scene.text.find(function) != std::string::npos) return true;
    }
    return false;
}

// A scene that puts its dates on a time axis has its points sorted by date at each drawing.
bool PutsOnATimeAxis(const Scene& scene) {
    for (size_t at = scene.text.find(":timeaxis"); at != std::string::npos; at = scene.text.find(":timeaxis", at + 1)) {
        const size_t end = scene.text.find('\n', at);
        if (scene.text.substr(at, end - at).find("true") != std::string::npos) return true;
    }
    return false;
}

// The camera's angles read back within 0 to 360 degrees.
std::string Angle(const Value& degrees) {
    const double turned = std::fmod(std::fmod(degrees.AsReal(), 360) + 360, 360);
    return Normalised(Value(std::round(turned * 1e4) / 1e4));
}

bool IsBlank(const Image& picture) {
    return std::ranges::all_of(picture.pixels, [&](Pixel pixel) { return pixel == picture.pixels.front(); });
}

// Missing values last, as the same pattern.
void InRisingOrder(std::vector<double>& values) {
    std::ranges::sort(values, [](double a, double b) { return std::isnan(b) ? !std::isnan(a) : a < b; });
}

std::vector<Value> Booleans() { return {Value(true), Value(false)}; }
std::vector<Value> Integers(int32_t low, int32_t high, int32_t step = 1) {
    std::vector<Value> values;
    for (int32_t value = low; value <= high; value += step) values.emplace_back(value);
    return values;
}

}  // namespace

const std::vector<Knob>& Knobs() {
    static const std::vector<Knob> knobs = {
        {"ChartParameter", 2, Booleans()},
        {"ChartParameter", 5, Integers(0, 2)},
        {"ChartParameter", 15, Integers(0, 1), false, true},
        {"ChartParameter", 29, Booleans()},
        {"ChartParameter", 30, Booleans()},
        {"ChartParameter", 34, Integers(0, 4)},
        {"ChartParameter", 36, Booleans()},
        {"ChartParameter", 37, Booleans()},
        {"LineWidth", 1, Integers(1, 6)},
        {"ChartColour", 2, {Value(0x808080), Value(0x3050A0)}},
        {"View3D", 1, Integers(-60, 60, 15), true},
        {"View3D", 2, Integers(5, 60, 11), true},
    };
    return knobs;
}

Checker::Checker(Host& host, Round& round, bool direct3D) : round(round), run(host), direct3D(direct3D) {}

void Checker::SetUp(const Scene& scene, Size controlSize) {
    size = controlSize;
    fetched = FetchedBy(scene);
    ownAxisTexts = HasOwnAxisTexts(scene);
    ownColours = GivesOwnColours(scene);
    colourStops = scene.text.find("AddColourStop") != std::string::npos;
    timeAxis = PutsOnATimeAxis(scene);
    const bool places = scene.text.find(":place") != std::string::npos;
    round.Step("the scene " + scene.name);
    for (const SceneAction& action : SetUpOf(scene, run.host.program->language, places)) {
        if (action.name != "put it in a control") action.take(run);
    }
    if (!places) {
        run.control.emplace(run.host, size);
        if (direct3D) Control().OpenWindow(run.lastChart);
        if (!Control().Show(run.lastChart)) Report("the scene's chart cannot be shown");
    } else {
        Control().Resize(size);
    }
    if (direct3D) Call("View3D", 4, 0);  // the opening animation would make the first drawing one of many frames
    Observe("the first drawing");
    sceneType = DrawnType();
}

Outcome Checker::CallWith(std::string_view function, std::vector<Value> arguments) {
    arguments.insert(arguments.begin(), Value(run.lastChart));
    return run.host.program->CallWith(function, arguments);
}

void Checker::Report(const std::string& finding) {
    if (finding.empty()) return;
    findings.push_back(finding);
    if (reported_.insert(finding.substr(0, finding.find(':'))).second) round.Report(finding);
}

int32_t Checker::DrawnType() { return Call("ChartType").value.AsInteger(); }

Values Checker::ReadValues() {
    IChart* chart = run.control ? Control().Chart() : nullptr;
    if (!chart) return {};
    const int32_t series = std::min(chart::nGetSeriesCount(chart), kMostSeries);
    int32_t points = chart::nGetLastCategory(chart);
    // A sort by date moves every category, those past the last value as well: an undated one there comes first.
    if (timeAxis) {
        const auto categories = Adopt(chart::pGetCategoryList(chart));
        if (categories) points = std::max(points, data_handle::nGetHighestNumber(categories));
    }
    points = std::clamp(points, 0, timeAxis ? kMostSortedPoints : kMostPoints);
    return sweeps::ReadValues(*run.host.program, run.lastChart, series, points);
}

Settings Checker::ReadSettings() {
    Settings read;
    const int32_t type = DrawnType();
    for (const Knob& knob : Knobs()) {
        if (!set.contains(knob.Key())) continue;
        if (knob.direct3DOnly && !IsDirect3D(type)) {
            Excuse("camera of a flat chart");
            read[knob.Key()] = set[knob.Key()];
            continue;
        }
        read[knob.Key()] = knob.direct3DOnly ? Angle(Call(knob.function, knob.code).value)
                                             : Normalised(Call(knob.function, knob.code));
    }
    if (typeSet) read["ChartType"] = std::to_string(type);
    return read;
}

State Checker::ReadState() { return {ToUtf8(Call("ChartXML").value.AsText()), ReadValues(), ReadSettings()}; }

// The recorded painting measures text as the screen does, so that the label gaps read from it are those of the
// picture. It still comes first, so that the hit tests that follow meet the geometry of the picture's own painting.
Drawing Checker::Observe(std::string what) {
    round.Step(std::move(what));
    Drawing drawing;
    drawing.paintedType = DrawnType();
    const auto record = [&] {
        Recorder recorder(Recorder::Log::On, Recorder::Measures::AsOnScreen);
        Control().Paint();
        return recorder.Items();
    };
    drawing.items = record();
    // A 3D type that the control's paint finds without Direct3D shows why, and is then painted in its flat type over
    // that message: the recording holds both paints, where the picture holds the flat one alone. That one is recorded
    // again on its own.
    if (typeSet && IsDirect3D(*typeSet) && !IsDirect3D(DrawnType())) {
        Excuse("Direct3D fallback");
        drawing.paintedType = DrawnType();
        drawing.items = record();
    }
    NoteTheRecordedLayout(drawing);
    const Outcome outcome = Call("DrawChart");
    for (const devhost::Report& warning : outcome.warnings) drawing.warnings.push_back(warning.status);
    drawing.failed = outcome.level != ErrorLevel::None;
    drawing.error = outcome.status;
    while (Control().StepAnimation()) continue;
    drawing.picture = Control().Picture();
    CheckDrawing(drawing);
    return drawing;
}

// A drawing request may load what the end user chose over the program's settings, and turn the axes again, which
// moves the legend and the axis lines as well: they are read as the recorded painting left them.
void Checker::NoteTheRecordedLayout(Drawing& drawing) {
    drawing.categoriesUpright = CategoriesStandUpright();
    constexpr int32_t kHorizontalAxisZone = 3, kVerticalAxisZone = 4, kLegendZone = 5;
    IChart* chart = Control().Chart();
    const auto zone = [&](int32_t kind) -> std::optional<Rect> {
        Rect found{};
        const Point nowhere{};
        if (!chart || chart::nHitZone(chart, &nowhere, &found, kind) == chart::kNoZone) return std::nullopt;
        return found;
    };
    drawing.horizontalAxis = zone(kHorizontalAxisZone);
    drawing.verticalAxis = zone(kVerticalAxisZone);
    drawing.legend = zone(kLegendZone);
    if (chart) {
        Rect title{};
        chart::GetTitleRect(chart, &title);
        drawing.title = title;
    }
    if (drawing.legend) drawing.legendBeside = LegendStandsBeside(*drawing.legend);
}

void Checker::CheckDrawing(const Drawing& drawing) {
    if (drawing.error == Status::DrawingFailed && typeSet) {
        Excuse("Direct3D fallback");
        typeSet = static_cast<int32_t>(chart::nGet2DType(Control().Chart(), static_cast<ChartType>(*typeSet)));
    }
    Report(WarnedTwice(drawing.warnings));
    const int32_t type = DrawnType();
    if (endUserChanged_) {
        // What the end user chose is saved, and each drawing request loads it over the program's settings again.
        Excuse("the end user's changes");
        set.clear();
        typeSet.reset();
    }
    FollowTheLevelView(type);
    Settings expected = set;
    if (typeSet) expected["ChartType"] = std::to_string(ExpectedType(*typeSet, type));
    if (expected.contains("ChartParameter 36") && expected["ChartParameter 36"] == "1" &&
        Normalised(Call("ChartParameter", 36)) == "0") {
        Excuse("gradient of a type without one");
        expected.erase("ChartParameter 36");
    }
    Report(SettingsLost(expected, ReadSettings()));
    const std::string ofType = " (type " + std::to_string(type) + ")";
    if (auto finding = OutsideRectangle(drawing.items, size); !finding.empty()) Report(finding + ofType);
    if (IsScene(type)) {
        Excuse("scenery at the edge");
        std::vector<Colour> scenery;
        for (const int32_t kind : {2, 3})
            scenery.push_back(static_cast<Colour>(Call("ChartColour", kind).value.AsInteger()));
        if (auto finding = CutAtEdge(drawing.picture, Edge::MayHoldScenery, scenery); !finding.empty()) {
            Report(finding + ofType);
        }
    } else if (std::ranges::count(drawing.warnings, Status::FrameOff)) {
        Excuse("no margin");
    } else if (auto finding = CutAtEdge(drawing.picture); !finding.empty()) {
        Report(finding + ofType);
    }
    CheckAxes(drawing, type);
    CheckLabelsClear(drawing, type);
    // The chart is drawn at the size it has now, which need not be the size it had when its title was given.
    if (pendingChange_ == kNewTitle && !HasRoomForATitle(size)) pendingChange_.reset();
    if (pendingChange_ && last && IsDirect3D(type) && IsBlank(drawing.picture)) {
        Excuse("Direct3D without data");
    } else if (pendingChange_ == "ChartParameter 15" && last && type == static_cast<int32_t>(ChartType::HeatMap)) {
        Excuse("a heat map's colour scale");
    } else if (pendingChange_ == "ChartParameter 15" && last && type == static_cast<int32_t>(ChartType::Surface) &&
               colourStops) {
        Excuse("a surface's colour scale");
    } else if (pendingChange_ == "ChartParameter 15" && last && type == static_cast<int32_t>(ChartType::Waterfall) &&
               StepsHaveOwnColours()) {
        Excuse("a waterfall's own colours");
    } else if (pendingChange_ == "ChartParameter 15" && last &&
               SlicesInSourcedColours(type, ShowsALegend(drawing) || ShowsALegend(*last))) {
        Excuse("a slice in its series' own colour");
    } else if (pendingChange_ == "ChartParameter 15" && last && !HasColour(last->picture) &&
               !HasColour(drawing.picture)) {
        Excuse("nothing in the palette's colours");
    } else if (pendingChange_ && last) {
        const std::string finding = NoEffect(last->picture, drawing.picture);
        if (!finding.empty()) Report(finding + " after " + *pendingChange_);
    }
    pendingChange_.reset();
    drawnSettings_.clear();
    last = drawing;
}

void Checker::CheckAxes(const Drawing& drawing, int32_t type) {
    if (!IsAxisType2D(type) || !labelsOff || ownAxisTexts || timeAxis || drawing.failed) return;
    if (size.width < 300 || size.height < 200) return;
    // A docked legend takes the width or height that its entries measure, and the plot keeps what is left.
    if (const std::optional<Rect>& legend = drawing.legend) {
        const int32_t left = drawing.legendBeside ? size.width - legend->Width() : size.width;
        const int32_t below = drawing.legendBeside ? size.height : size.height - legend->Height();
        if (left < 300 || below < 200) {
            Excuse("a legend that takes the room");
            return;
        }
    }
    // A lying bar chart lies whatever the orientation setting says; any other lies as its settings said when it was
    // recorded, which a menu command may have turned.
    const bool across = LiesAcross(type) || drawing.categoriesUpright;
    const Lying lying = across ? Lying::Across : Lying::Upright;
    const std::string finding = UnreadableAxis(drawing.items, lying, drawing.legend);
    if (finding.empty()) return;
    const auto drawn = [](const std::optional<Rect>& zone) { return zone && !zone->IsEmpty(); };
    if (!drawn(drawing.horizontalAxis) && !drawn(drawing.verticalAxis) &&
        HoldsTextsOfTitleAndLegendAlone(drawing.items, {drawing.title, drawing.legend})) {
        Excuse("no room for a plot");
        return;
    }
    // An axis whose line is hidden hides its numbers too: none of them has given way for want of room.
    if (const std::optional<Rect>& line = across ? drawing.horizontalAxis : drawing.verticalAxis; drawn(line)) {
        const int32_t length = (across ? line->Width() : line->Height()) - 2 * kZoneReach;
        const Rect axisLine{line->left + kZoneReach, line->top, line->right - kZoneReach, line->bottom};
        // The values read back of points in a plane hold their Xs too.
        if (logarithmic && !IsPointInSpace(type)) {
            const auto [low, high] = LogarithmicDecades();
            if (across ? NoStrideForTwoLyingNumbers(drawing.items,
                                                    {size, axisLine, drawing.legend, drawing.legendBeside}, low, high)
                       : NoStrideForTwoNumbers(drawing.items, length, low, high, drawing.legend)) {
                Excuse("decades too close for their numbers");
                return;
            }
        }
        if (OneLabelLongerThanItsAxis(drawing.items, lying, length, drawing.legend) ||
            (across && NoRoomForTwoNumbers(drawing.items,
                                           {size, axisLine, drawing.legend, drawing.legendBeside, drawing.verticalAxis},
                                           LongestNumberDigits()))) {
            Excuse("an axis too short for its numbers");
            return;
        }
    }
    Report(finding);
}

// A logarithmic axis maps the size of a value: bounds at or below 0 would fold it over itself, and it spans its data
// instead, as without them.
std::optional<std::pair<double, double>> Checker::HeldValueBounds() const {
    if (!valueBounds || (logarithmic && !(valueBounds->first > 0))) return std::nullopt;
    return valueBounds;
}

// Of the numbers of the value axis, as many characters as the largest value, or bound that it holds, has before its
// point: the axis reaches it, and labels a tick of as many digits near it.
int32_t Checker::LongestNumberDigits() {
    double largest = 0;
    bool negative = false;
    const auto take = [&](double value) {
        if (!std::isfinite(value) || !(std::abs(value) > largest)) return;
        largest = std::abs(value);
        negative = value < 0;
    };
    if (const auto bounds = HeldValueBounds()) {
        take(bounds->first);
        take(bounds->second);
    } else {
        for (const std::vector<double>& series : ReadValues().bySeries) std::ranges::for_each(series, take);
    }
    const int32_t digits = largest < 1 ? 1 : static_cast<int32_t>(std::floor(std::log10(largest))) + 1;
    return digits + (negative ? 1 : 0);
}

// The decades that a logarithmic value axis spans: those of the bounds it holds, else from the decade at or below the
// smallest value that is not 0 to the decade at or above the largest.
std::pair<double, double> Checker::LogarithmicDecades() {
    if (const auto bounds = HeldValueBounds(); bounds && bounds->second > bounds->first) {
        return {std::log10(bounds->first), std::log10(bounds->second)};
    }
    double smallest = HUGE_VAL, largest = 0;
    for (const std::vector<double>& series : ReadValues().bySeries) {
        for (const double value : series) {
            if (!std::isfinite(value) || value == 0) continue;
            smallest = std::min(smallest, std::abs(value));
            largest = std::max(largest, std::abs(value));
        }
    }
    if (!(largest > 0)) return {0, 1};
    const double low = std::floor(std::log10(smallest)), high = std::ceil(std::log10(largest));
    return {low, std::max(high, low + 1)};
}

// Where no value label is asked to stand over them, the lines and fills of a line or an area chart leave its texts
// clear.
void Checker::CheckLabelsClear(const Drawing& drawing, int32_t type) {
    constexpr int32_t kLine = 2, kArea = 24;
    // A 3D chart painted without Direct3D shows why, and takes its flat type for the drawing that follows.
    if (!labelsOff || drawing.failed || drawing.paintedType != type || (type != kLine && type != kArea)) return;
    std::vector<Colour> scenery;
    for (int32_t kind = 0; kind < static_cast<int32_t>(kColourKindCount); ++kind) {
        scenery.push_back(static_cast<Colour>(Call("ChartColour", kind).value.AsInteger()));
    }
    Report(LabelOverData(drawing.items, drawing.picture, scenery, drawing.legend));
}

void Checker::WithoutWriting(const std::string& what, const std::function<void()>& step) {
    const Values before = ReadValues();
    round.Step(what);
    step();
    if (linked) {
        // A value written into a copy of a linked series is gone with the next copy.
        Excuse("linked series");
        return;
    }
    if (!fetched.empty()) {
        // Their series and points come and go with each drawing.
        Excuse("fetched series");
        Values after = ReadValues();
        if (after.labels.size() != before.labels.size() || after.bySeries.size() != before.bySeries.size()) return;
        return Report(ValuesMoved(before, after, fetched, timeAxis));
    }
    Report(ValuesMoved(before, ReadValues(), fetched, timeAxis));
}

void Checker::Export() {
    WithoutWriting("SaveAsBMP", [&] { Call("SaveAsBMP", (ScratchFolder() / "export.bmp").wstring()); });
    FollowTheLevelView(DrawnType());
}

void Checker::Resize(Size to) {
    round.Step("resize " + std::to_string(to.width) + ' ' + std::to_string(to.height));
    Control().Resize(to);
    size = to;
    FollowTheLevelView(DrawnType());
}

// Seen from the front, a Direct3D chart that fits itself sets its elevation at each drawing, exports and the paints
// of a resized control included. From then on the elevation it left is the one to read back, when the chart is turned
// afterwards too.
void Checker::FollowTheLevelView(int32_t type) {
    if (!set.contains("View3D 2") || !IsDirect3D(type) || type == static_cast<int32_t>(ChartType::Pie3D)) return;
    if (Call("View3D", 1).value.AsReal() != 0 || !Call("View3D", 7).value.AsBool()) return;
    Excuse("level view");
    set["View3D 2"] = Angle(Call("View3D", 2).value);
}

void Checker::MayRefuse(const std::string& what, const std::function<Outcome()>& call) {
    const State before = ReadState();
    round.Step(what);
    const Outcome outcome = call();
    if (outcome.level == ErrorLevel::None) return;
    const std::string finding = StateChanged(before, ReadState());
    if (!finding.empty())
        Report(finding + " (" + what + " reported " + std::to_string(static_cast<uint32_t>(outcome.status)) + ")");
}

void Checker::Set(const Knob& knob, const Value& value) {
    round.Step(std::string(knob.function) + ' ' + std::to_string(knob.code) + ' ' + Literal(value));
    const std::string before = knob.visible ? Normalised(Call(knob.function, knob.code)) : std::string();
    const Outcome outcome = CallWith(knob.function, {Value(knob.code), value});
    if (outcome.level != ErrorLevel::None) return;
    set[knob.Key()] = knob.direct3DOnly ? Angle(value) : Normalised(value);
    if (!knob.visible || ownColours) return;
    // The palette shows only in what takes its colours from it, and only when it is another palette than at the last
    // drawing: a setting changed and changed back before the chart is drawn again has nothing to show.
    const auto drawn = drawnSettings_.try_emplace(knob.Key(), before).first;
    if (drawn->second != set[knob.Key()]) {
        ExpectChange(knob.Key());
    } else if (pendingChange_ == knob.Key()) {
        pendingChange_.reset();
        for (const auto& [key, value] : drawnSettings_) {
            if (set[key] != value) ExpectChange(key);
        }
    }
}

void Checker::DrawAgain() {
    const Drawing first = Observe("draw");
    const Drawing second = Observe("draw again, with no change between");
    Report(NotRepeated(first, second, IsDirect3D(DrawnType())));
}

void Checker::GiveTitle(const std::wstring& text) {
    Call("ChartTitle", text);
    const bool isNew = text != title;
    title = text;
    if (isNew) ExpectChange(kNewTitle);
}

void Checker::HoverEverywhere(int32_t step) {
    if (!last) return;
    const Image picture = last->picture;
    const int32_t type = DrawnType();
    round.Step("hover over every " + std::to_string(step) + "th pixel");
    // A lying bar chart lies whatever the orientation setting says, and a two-sided one always grows its bars across.
    constexpr int32_t kTwoSided = 40;
    const bool across = LiesAcross(type) || type == kTwoSided || CategoriesStandUpright();
    const Lying values = across ? Lying::Across : Lying::Upright;
    // The two panels of a two-sided chart have a line each, and the zone holds only the last one's.
    const std::optional<AxisEnds> ends = type == kTwoSided ? std::nullopt : ValueAxisEnds(*last, values);
    const int32_t halfStep = IsAxisType2D(type) || type == kTwoSided ? HalfValueStep(last->items, values, ends) : 0;
    // A scatter point is hit within half a step of its X axis, whose labels show that step as the value axis' do.
    const int32_t halfCategory = HitZoneOf(type) == HitZone::Point ? HalfXStep(last->items, values)
                                 : IsAxisType2D(type)              ? HalfCategoryGap(last->items, values)
                                                                   : 0;
    // The series of a linked chart are lines or areas, whose points reach half way to their neighbours.
    constexpr int32_t kLine = 2;
    const int32_t halfLineCategory =
        linked && HitZoneOf(type) != HitZoneOf(kLine) ? HalfCategoryGap(last->items, values) : halfCategory;
    // Marking the picture is the sweep's work, not the hover's, and is set aside. Judging a hover against the marks
    // then takes a microsecond, where reading the thread's clock around it would take tens: that stays in the step.
    std::optional<PictureMarks> marked;
    round.SetAside(devhost::WorkOn([&] { marked.emplace(picture); }));
    const PictureMarks& marks = *marked;
    for (int32_t y = step / 2; y < size.height; y += step) {
        for (int32_t x = step / 2; x < size.width; x += step) {
            Control().Hover({x, y});
            const std::wstring tooltip = Control().tooltipText;
            if (tooltip.empty()) continue;
            const auto hitOnNothing = [&](int32_t zoneOf, int32_t reach) {
                return HitOnNothing(marks, {x, y}, tooltip, HitZoneOf(zoneOf, timeAxis), halfStep, values, reach);
            };
            if (const std::string finding = hitOnNothing(type, halfCategory);
                !finding.empty() && (!linked || !hitOnNothing(kLine, halfLineCategory).empty())) {
                if (IsReversedPair(type, {x, y})) {
                    Excuse("a minimum above its maximum");
                    continue;
                }
                if (const std::optional<Point> place = FlatRangeAt(type, {x, y});
                    place && HitOnNothing(marks, *place, tooltip, HitZone::Near, halfStep, values).empty()) {
                    Excuse("a range flatter than a pixel");
                    continue;
                }
                if (const std::optional<Point> middle = QuoteMiddleAt(type, {x, y});
                    middle && HitOnNothing(marks, *middle, tooltip, HitZone::Near, halfStep, values).empty()) {
                    Excuse("a stock point's category");
                    continue;
                }
                constexpr int32_t kHeatMap = 37;
                if (type == kHeatMap && IsCellUnderTheGrid(last->items, picture, {x, y})) {
                    Excuse("a cell under the grid");
                    continue;
                }
                if (HitZoneOf(type, timeAxis) == HitZone::Category &&
                    IsTintedBesideAnAxis(marks, {x, y}, AxisZones(*last), halfStep, values, halfCategory)) {
                    Excuse("a line's point under an axis line");
                    continue;
                }
                if (const std::optional<Rect>& axisZone =
                        values == Lying::Across ? last->horizontalAxis : last->verticalAxis;
                    HitZoneOf(type, timeAxis) == HitZone::Category && axisZone &&
                    IsUnderTheRelief(last->items, marks, {x, y}, tooltip, *axisZone, halfStep, values, halfCategory,
                                     logarithmic)) {
                    Excuse("a line's point under the relief");
                    continue;
                }
                if (!IsBarOfZero(type, {x, y}, halfStep)) return Report(finding);
                // Where no bar beside it is drawn, its own value label or the value axis' 0 shows where it starts.
                if (!HitOnNothing(marks, {x, y}, tooltip, HitZone::Baseline, halfStep, values).empty()) {
                    if (!IsLabelledWhereItStarts(last->items, marks, {x, y}, tooltip, halfStep, values))
                        return Report(finding);
                    Excuse("a bar of 0");
                }
            }
            if (!categoryBounds || !(IsAxisType2D(type) || IsPointInSpace(type) || IsDirect3D(type))) continue;
            if (IsDirect3D(type)) {
                Excuse("Direct3D points");
                continue;
            }
            if (timeAxis && !IsPointInSpace(type)) {
                Excuse("places on a time axis");
                continue;
            }
            const auto [low, high] = *categoryBounds;
            const bool inSpace = IsPointInSpace(type) && IsPlacedByItsX({x, y});
            const double at = Call("PointProperty", inSpace ? 2 : 1, x, y).value.AsReal();
            const double slack = inSpace ? (high - low) * 1e-9 : 1;
            if (at < low - slack || at > high + slack) {
                // The mouse itself stands within the bounds, over the part of the disc that shows, a pixel or two
                // of an edge aside. In relief the series' room reaches back to the plot's back wall, which stands
                // the depth to the right and up: there the mouse stands within the bounds of that wall.
                constexpr int32_t kBubble = 32, kCursorX = -1;
                const auto isWithin = [&](Point at) {
                    const double pointed = Call("PointProperty", kCursorX, at.x, at.y).value.AsReal();
                    const double edge = (high - low) * 0.02;
                    return pointed >= low - edge && pointed <= high + edge;
                };
                const int32_t depth = ReliefDepth();
                if (type == kBubble && (isWithin({x, y}) || (depth != 0 && isWithin({x - depth, y + depth}))) &&
                    IsTintedNear(picture, {x, y})) {
                    Excuse("a bubble's disc");
                    continue;
                }
                return Report("hits agree with the picture: the tooltip \"" + ToUtf8(tooltip) + "\" at " +
                              std::to_string(x) + ", " + std::to_string(y) + " names a point at " + Literal(Value(at)) +
                              ", which the bounds " + Literal(Value(low)) + " to " + Literal(Value(high)) + " hide");
            }
        }
    }
}

void Checker::Choose(MenuId command) {
    Control().Choose(command);
    TakeSettingsAsTheyAre();
    if (command != MenuId::InitialZoom) return;
    categoryBounds.reset();
    valueBounds.reset();
}

// A chart in space places its own points by their X values; a series of another type in it, as a line linked into a
// scatter chart, stands at the numbers of its categories.
bool Checker::IsPlacedByItsX(Point pixel) {
    constexpr int32_t kSeries = 0;
    IChart* chart = Control().Chart();
    const int32_t series = Call("PointProperty", kSeries, pixel.x, pixel.y).value.AsInteger();
    const auto handle = Adopt(chart && series > 0 ? chart::pGetSeries(chart, series - 1) : nullptr);
    return !handle || IsPointInSpace(static_cast<int32_t>(data_handle::nGetChartType(handle)));
}

// A bar or a stack of 0 has no length to draw, but its hit test still finds it at the bars' start; a waterfall's step
// of no value, or of one too small for a pixel, stays at the level where the step before it ends.
bool Checker::IsBarOfZero(int32_t type, Point pixel, int32_t halfStep) {
    constexpr int32_t kBarTypes[] = {1, 4, 9, 27, 28, 40};
    constexpr int32_t kWaterfall = 35, kSeries = 0, kPoint = 1, kValue = 2, kCursorValue = -2;
    if (type != kWaterfall && std::ranges::find(kBarTypes, type) == std::end(kBarTypes)) return false;
    const auto cursorAt = [&](Point at) { return Call("PointProperty", kCursorValue, at.x, at.y).value.AsReal(); };
    const double here = cursorAt(pixel);
    const double right = cursorAt({pixel.x + 1, pixel.y}), below = cursorAt({pixel.x, pixel.y + 1});
    // Nor has one shorter than a pixel of a linear axis: the cursor's value moves by a pixel's span one way, and stays
    // the other.
    const auto isShorterThanAPixel = [&](double length) {
        if (length == 0 || logarithmic) return length == 0;
        return std::abs(length) < std::max(std::abs(right - here), std::abs(below - here));
    };
    if (type == kWaterfall) {
        const int32_t series = Call("PointProperty", kSeries, pixel.x, pixel.y).value.AsInteger();
        const int32_t point = Call("PointProperty", kPoint, pixel.x, pixel.y).value.AsInteger();
        const Values values = ReadValues();
        if (series < 1 || static_cast<size_t>(series) > values.bySeries.size()) return false;
        const std::vector<double>& row = values.bySeries[series - 1];
        if (point < 1 || static_cast<size_t>(point) > row.size() || std::isnan(row[point - 1])) return true;
        // A step is as long as its change.
        const double change = std::abs(row[point - 1]);
        if (!logarithmic || change == 0) return isShorterThanAPixel(change);
        // On a logarithmic axis a pixel spans a share of the level it stands at. The step stands within the hit's
        // reach of the cursor: at the lowest level it can reach, its top, the change takes its largest share.
        if (!(here > 0 && right > 0 && below > 0)) return false;
        const double perPixel = std::max(std::abs(std::log10(right / here)), std::abs(std::log10(below / here)));
        const double lowest = here / std::pow(10.0, (halfStep + 1) * perPixel);
        return change < lowest && -std::log10(1 - change / lowest) < perPixel;
    }
    return isShorterThanAPixel(Call("PointProperty", kValue, pixel.x, pixel.y).value.AsReal());
}

// A range whose ends lie within a pixel of each other is hit over its whole category, as every range is, but shows
// only where it lies: the place to judge it at.
std::optional<Point> Checker::FlatRangeAt(int32_t type, Point pixel) {
    constexpr int32_t kRange = 41, kStart = 2, kEnd = 3, kCursorValue = -2;
    if (type != kRange || logarithmic) return std::nullopt;
    const Value start = Call("PointProperty", kStart, pixel.x, pixel.y).value;
    const Value end = Call("PointProperty", kEnd, pixel.x, pixel.y).value;
    const auto cursorAt = [&](Point at) { return Call("PointProperty", kCursorValue, at.x, at.y).value.AsReal(); };
    return FlatRangePlace(pixel, start.AsReal(), end.AsReal(), cursorAt(pixel), cursorAt({pixel.x + 1, pixel.y}),
                          cursorAt({pixel.x, pixel.y + 1}));
}

// A stock point is hit anywhere across its category, where its values reach, though its mark stands in the middle of
// the category and covers only part of it: the place to judge it at, on the hovered row, unless the hit names
// another category than the one under the cursor. A rising candle's body may be as white as the background, and
// shows by its outline: within the body the place is the end at its opening value.
std::optional<Point> Checker::QuoteMiddleAt(int32_t type, Point pixel) {
    constexpr int32_t kCandlestick = 6, kStockBar = 7, kPoint = 1, kOpen = 4, kClose = 5, kCursorX = -1,
                      kCursorValue = -2;
    if ((type != kCandlestick && type != kStockBar) || timeAxis) return std::nullopt;
    const auto cursorAt = [&](int32_t property, Point at) {
        return Call("PointProperty", property, at.x, at.y).value.AsReal();
    };
    const auto placeOf = [&](int32_t property, Point from, double value) {
        return FlatRangePlace(from, value, value, cursorAt(property, from), cursorAt(property, {from.x + 1, from.y}),
                              cursorAt(property, {from.x, from.y + 1}));
    };
    const double middle = std::round(cursorAt(kCursorX, pixel));
    if (Call("PointProperty", kPoint, pixel.x, pixel.y).value.AsInteger() != middle) return std::nullopt;
    const std::optional<Point> place = placeOf(kCursorX, pixel, middle);
    if (!place || type != kCandlestick || logarithmic) return place;
    const double open = cursorAt(kOpen, pixel), close = cursorAt(kClose, pixel), at = cursorAt(kCursorValue, *place);
    if (at < std::min(open, close) || at > std::max(open, close)) return place;
    return placeOf(kCursorValue, *place, open).value_or(*place);
}

// A minimum-maximum pair whose minimum is the greater is drawn as no bar, but its hit test still finds it.
bool Checker::IsReversedPair(int32_t type, Point pixel) {
    constexpr int32_t kMinMax = 8, kMinimum = 2, kMaximum = 3;
    if (type != kMinMax) return false;
    const Value low = Call("PointProperty", kMinimum, pixel.x, pixel.y).value;
    const Value high = Call("PointProperty", kMaximum, pixel.x, pixel.y).value;
    return low.AsReal() > high.AsReal();
}

// A legend of one long entry docked at a side is wider than high: the side it is docked at tells, where it can be read.
bool Checker::LegendStandsBeside(const Rect& legend) {
    CParamRecord* settings = nullptr;
    if (IChart* chart = Control().Chart(); chart && chart::bGetParams(chart, &settings) && settings) {
        const Position docked = settings->legendPosition;
        if (docked == Position::Left || docked == Position::Right) return true;
        if (docked == Position::Top || docked == Position::Bottom) return false;
    }
    return legend.Height() > legend.Width();
}

// A waterfall takes the series' colour only for a kind of step that has none of its own.
bool Checker::StepsHaveOwnColours() {
    IChart* chart = run.control ? Control().Chart() : nullptr;
    CParamRecord* settings = nullptr;
    if (!chart || !chart::bGetParams(chart, &settings) || !settings) return false;
    return std::ranges::none_of(
        std::array{WaterfallStep::Total, WaterfallStep::Increase, WaterfallStep::Decrease},
        [&](WaterfallStep kind) { return settings->waterfallColours[static_cast<int32_t>(kind)] == kColourDefault; });
}

// Each category with a value of the first series is a slice, in the colour of the series of its number.
bool Checker::SlicesInSourcedColours(int32_t type, bool legend) {
    if (!ColoursSlicesBySeries(type) || sourced.empty()) return false;
    const Values values = ReadValues();
    return !values.bySeries.empty() && EveryShownShareSourced(values.bySeries[0], sourced, legend);
}

// The end user may turn the relief on from the menu, unknown to the round. The control draws without a zoom of its
// settings, so that the depth is the record's, in pixels, whatever sign a control gave it.
int32_t Checker::ReliefDepth() {
    IChart* chart = run.control ? Control().Chart() : nullptr;
    CParamRecord* settings = nullptr;
    if (!chart || !chart::bGetParams(chart, &settings) || !settings) return 0;
    return std::abs(settings->reliefDepth);
}

// The end user may turn the axes from the menu, unknown to the round: the chart's settings tell how they lie.
bool Checker::CategoriesStandUpright() {
    IChart* chart = run.control ? Control().Chart() : nullptr;
    CParamRecord* settings = nullptr;
    if (!chart || !chart::bGetParams(chart, &settings) || !settings) return swapped;
    return settings->categoriesHorizontal == 0;
}

void Checker::RoundTrip(const std::function<void()>& betweenSaveAndLoad) {
    const Drawing before = Observe("draw before the round trip");
    const State original = ReadState();
    if (betweenSaveAndLoad) betweenSaveAndLoad();
    round.Step("LoadChartXML of its own XML");
    Call("LoadChartXML", original.xml);
    const Drawing after = Observe("draw after the round trip");
    if (const std::string finding = NotRepeated(before, after, IsDirect3D(DrawnType())); !finding.empty()) {
        Report("round trips: its own XML read back changes the drawing: " + finding);
    }
    Report(CopyDiffers(original, ReadState()));

    round.Step("the XML and the series' descriptions into a new chart");
    Program& program = *run.host.program;
    program.Call("CreateChart", kCopy, DrawnType());
    program.Call("LoadChartXML", kCopy, original.xml);
    // The XML tells the settings as drawn.
    program.Call("DisplayToBMPFile", kCopy, (ScratchFolder() / "copy.bmp").wstring());
    const auto charts = ManagerOf(run.host);
    const auto copy = Adopt(manager::pGetChartByName(charts, kCopy));
    IChart* chart = Control().Chart();
    if (!copy || !chart) return;
    const int32_t series = std::min(chart::nGetSeriesCount(chart), kMostSeries);
    for (int32_t index = 0; index < series; ++index) {
        const auto handle = Adopt(chart::pGetSeries(chart, index));
        void* block = nullptr;
        const uint32_t length = handle ? data_handle::nGetDescription(handle, &block) : 0;
        if (length == 0) continue;
        const auto read = Adopt(manager::pReadDescription(charts, block, length, nullptr, copy, 0));
        data_handle::FreeDescription(handle, block);
        chart::bSetSeriesObject(copy, index, read);
    }
    program.Call("DrawChart", kCopy);
    const int32_t points = std::clamp(chart::nGetLastCategory(chart), 0, timeAxis ? kMostSortedPoints : kMostPoints);
    // A description holds a series' source and settings, not its values: only a series fetched at each drawing comes
    // back whole.
    Excuse("values of the stream");
    Values copied = sweeps::ReadValues(program, kCopy, series, points),
           own = sweeps::ReadValues(program, run.lastChart, series, points);
    copied.labels = own.labels;
    for (int32_t number = 1; number <= series; ++number) {
        if (linked) {
            Excuse("a copy without the link");
            copied.bySeries[number - 1] = own.bySeries[number - 1];
        } else if (!fetched.contains(number) || fetchedOnce.contains(number)) {
            // A source fetched once gave its values to the first drawing; what was written since is in no description.
            copied.bySeries[number - 1] = own.bySeries[number - 1];
        } else if (timeAxis) {
            // The copy has no dates to sort by: its fetched values stand in the order that the source delivers them.
            Excuse("fetched values unsorted");
            InRisingOrder(copied.bySeries[number - 1]);
            InRisingOrder(own.bySeries[number - 1]);
        }
    }
    std::string copiedXml = ToUtf8(program.Call("ChartXML", kCopy).value.AsText());
    if (IsDirect3D(DrawnType())) {
        // The copy is drawn into a file, where Direct3D cannot draw.
        Excuse("Direct3D fallback");
        copiedXml = original.xml;
    }
    Report(CopyDiffers({original.xml, own, {}}, {copiedXml, copied, {}}));
    program.Call("DeleteChart", kCopy);
}

int32_t Checker::ExpectedType(int32_t set, int32_t drawn) {
    constexpr int32_t kFlatPies[] = {0, 23, 26}, kPieForms[] = {29, 30, 31, 36};
    if (std::ranges::count(kFlatPies, set) && std::ranges::count(kPieForms, drawn)) {
        Excuse("the form of a flat pie");
        return drawn;
    }
    if (IsDirect3D(set) && !direct3D) {
        Excuse("Direct3D fallback");
        return static_cast<int32_t>(chart::nGet2DType(Control().Chart(), static_cast<ChartType>(set)));
    }
    return set;
}

}  // namespace qelmar::sweeps
