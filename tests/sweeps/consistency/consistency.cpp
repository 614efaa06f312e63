// A round: a scene, varied away from its example step by step, with what a chart's user relies on checked after
// each step.

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "devhost/control/menu.h"
#include "devhost/script/commands.h"
#include "devhost/script/line.h"
#include "tests/sweeps/consistency/checker.h"
#include "tests/sweeps/imports.h"
#include "tests/sweeps/sweeps.h"

namespace qelmar::sweeps {
namespace {

using namespace devhost;

// The second chart's name, used by LinkAChart alone. Every link step in a round uses this one
// name, so a second such step calls CreateChart and writes its values under it again.
constexpr wchar_t kOther[] = L"consistency other";

// At least 1, even without a chart or a series, because callers draw a series with Between(1,
// count), which needs a range that is not empty. BindASource adds 1 to it: a chart of three series
// gets its source as series 4, one without series as series 2.
int32_t SeriesCount(Checker& checker) {
    IChart* chart = checker.Control().Chart();
    return chart ? std::max(chart::nGetSeriesCount(chart), 1) : 1;
}

// The last category held within 1 and 40: 5 stays 5, 100 becomes 40, and an empty or missing chart
// gives 1. The upper limit bounds how many calls a step makes that visits every point, the lower
// one keeps Between(1, points) valid.
int32_t PointCount(Checker& checker) {
    IChart* chart = checker.Control().Chart();
    return chart ? std::clamp(chart::nGetLastCategory(chart), 1, 40) : 1;
}

// Below(7) gives 0 to 6, so the default takes two draws in seven: quarters from 0.25 to 100, which
// a double holds exactly. The other cases are the awkward ones: negative, 0, halves on either side
// of 0, trillions and billionths.
double AnyValue(Random& random) {
    switch (random.Below(7)) {
        case 0: return -random.Between(1, 100);
        case 1: return 0;
        case 2: return random.Between(-50, 50) + 0.5;
        case 3: return random.Between(1, 9) * 1e12;
        case 4: return random.Between(1, 9) * 1e-9;
        default: return random.Between(1, 400) / 4.0;
    }
}

// ---- Values

void WriteValues(Checker& checker, Random& random) {
    // One series takes all one to four writes. The number of points is read once, before the first
    // write, and each write stays within it, so this step adds no category; LeaveAGap does that.
    const int32_t series = random.Between(1, SeriesCount(checker)), points = PointCount(checker);
    for (int32_t count = random.Between(1, 4); count > 0; --count) {
        const int32_t point = random.Between(1, points);
        const double value = AnyValue(random);
        checker.round.Step("SeriesValue " + std::to_string(series) + ' ' + std::to_string(point) + ' ' +
                           Literal(Value(value)));
        checker.Call("SeriesValue", series, point, value);
    }
}

// Magnitudes run from 1 to 300, so no 0 blurs the sign. At most four series of 40 points are
// written, 160 calls; a fifth series keeps the values it had.
void AllOfOneSign(Checker& checker, Random& random) {
    const double sign = random.OneIn(2) ? -1 : 1;
    const int32_t series = SeriesCount(checker), points = PointCount(checker);
    checker.round.Step(sign < 0 ? "every value negative" : "every value positive");
    for (int32_t number = 1; number <= std::min(series, 4); ++number) {
        for (int32_t point = 1; point <= points; ++point) {
            checker.Call("SeriesValue", number, point, sign * random.Between(1, 300));
        }
    }
}

void LeaveAGap(Checker& checker, Random& random) {
    // On a chart whose last category is 5 the value lands on 7, 8 or 9, so that at least category
    // 6 lies between with nothing written to it.
    const int32_t series = random.Between(1, SeriesCount(checker)), point = PointCount(checker) + random.Between(2, 4);
    const double value = AnyValue(random);
    checker.round.Step("a gap: SeriesValue " + std::to_string(series) + ' ' + std::to_string(point) + ' ' +
                       Literal(Value(value)));
    checker.Call("SeriesValue", series, point, value);
}

void EmptyASeries(Checker& checker, Random& random) {
    const int32_t series = random.Between(1, SeriesCount(checker));
    checker.round.Step("DeleteSeries " + std::to_string(series) + " -1");
    checker.Call("DeleteSeries", series, -1);
}

void DatesOutOfOrder(Checker& checker, Random& random) {
    // At least three points get a date, even on a chart that has fewer.
    const int32_t points = std::max(PointCount(checker), 3);
    std::vector<int32_t> days(points);
    for (int32_t i = 0; i < points; ++i) days[i] = i + 1;
    // Shuffles from the end: each place swaps with one at or before it, itself included. Every day
    // still occurs once, so no two points share a date; by chance the order may stay as it was.
    for (int32_t i = points - 1; i > 0; --i) std::swap(days[i], days[random.Below(i + 1)]);
    checker.round.Step(":timeaxis true, with dates out of order");
    // Set whatever the command answers, and no move takes it back: the chart counts as having a
    // time axis for the rest of the round.
    checker.timeAxis = true;
    const Value arguments[] = {Value(checker.run.lastChart), Value(true)};
    RunCommand(checker.run, ":timeaxis", arguments);
    for (int32_t point = 1; point <= points; ++point) {
        wchar_t date[16];
        // Months are filled with 28 days only, so every date exists. Day 28 gives 20240128, day 29
        // gives 20240201, and day 40, the highest possible, 20240212.
        std::swprintf(date, 16, L"2024%02d%02d", 1 + (days[point - 1] - 1) / 28, 1 + (days[point - 1] - 1) % 28);
        checker.Call("CategoryLabel", point, Value::Date(date));
    }
}

void BindASource(Checker& checker, Random& random) {
    const int32_t series = SeriesCount(checker) + 1;
    checker.round.Step("SeriesSource " + std::to_string(series) + " SourceValueList, fetched at each drawing");
    // The series is noted as fetched and sourced only if the call answers true. After a refusal
    // the sets must stay as they are, or values would be expected from a source that is not there.
    if (checker.Call("SeriesSource", series, 0, "5;6;7").value.AsBool()) {
        const bool refresh = !random.OneIn(4);
        checker.Call("SeriesSourceOption", series, refresh);
        checker.fetched.insert(series);
        checker.sourced.insert(series);
        // Without refresh the series goes into both sets, so fetchedOnce stays a part of fetched.
        if (!refresh) checker.fetchedOnce.insert(series);
    }
}

void LinkAChart(Checker& checker, Random& random) {
    Program& program = *checker.run.host.program;
    checker.round.Step("LinkChart to a line of three values");
    // Called on the program itself, since Checker::Call would put the name of the chart under test
    // first. That chart is touched only by LinkChart below.
    program.Call("CreateChart", kOther, random.OneIn(2) ? 2 : 24);
    for (const double value : {3, 1, 2}) program.Call("SeriesValue", kOther, 1, value);
    checker.MayRefuse("LinkChart", [&] {
        Outcome outcome = checker.Call("LinkChart", kOther);
        // Or-ed in, so that a refused second link does not forget an earlier one that still holds.
        checker.linked |= outcome.level == ErrorLevel::None;
        return outcome;
    });
}

// ---- Settings

void SetAKnob(Checker& checker, Random& random) {
    const Knob& knob = random.Pick(Knobs());
    // The choice is then spent without a step: nothing is set and nothing noted.
    if (knob.direct3DOnly && !checker.direct3D) return;
    checker.Set(knob, random.Pick(knob.choices));
}

void GiveATitle(Checker& checker, Random& random) {
    const std::wstring title = L"Title " + std::to_wstring(random.Below(1000));
    checker.round.Step("ChartTitle " + ToUtf8(title));
    checker.GiveTitle(title);
}

void PlaceTheLegend(Checker& checker, Random& random) {
    const int32_t position = random.Between(0, 4);
    checker.round.Step("LegendPosition " + std::to_string(position));
    // The legend's place is the setting that ChartParameter 34 reads back.
    if (checker.Call("LegendPosition", position).level == ErrorLevel::None) {
        // The key is spelled as Knob::Key spells it, function, space and code, so that the setting
        // has one entry in the record whichever way it was set. A refused position is not
        // recorded, since it would not read back.
        checker.set["ChartParameter 34"] = std::to_string(position);
    }
}

void ChangeAFont(Checker& checker, Random& random) {
    constexpr std::string_view kFunctions[] = {"TitleFont", "LegendFont", "LabelFont", "AxisTitleFont"};
    const int32_t number = random.Between(1, 4), height = random.Between(6, 40);
    const std::string_view function = random.Pick(kFunctions);
    checker.round.Step("DefineFont " + std::to_string(number) + ' ' + std::to_string(height) + ", " +
                       std::string(function));
    // The font is defined before the chart is told to use its number. DefineFont takes no chart
    // name, so it goes to the program directly.
    checker.run.host.program->Call("DefineFont", number, height, random.OneIn(2) ? 8 : 0, "Arial");
    checker.Call(function, number);
}

// Points in a plane or in space have their X in the first series: bounds inside those hide some of them.
std::optional<std::pair<double, double>> WithinTheXs(Checker& checker, Random& random) {
    // For any other type there is no answer, and SetBounds falls back on category numbers.
    constexpr int32_t kTypes[] = {5, 22, 32, 38};
    if (!std::ranges::count(kTypes, checker.DrawnType())) return std::nullopt;
    std::vector<double> xs;
    for (int32_t point = 1; point <= PointCount(checker); ++point) {
        xs.push_back(checker.Call("ValueAt", 1, point).value.AsReal());
    }
    std::ranges::sort(xs);
    // Two places in the sorted list, the second never before the first. With X values 1, 4 and 9,
    // places 1 and 2 give bounds of 4 to 9.5, which hide the first point. The added 0.5 keeps the
    // bounds apart when both places are the same. PointCount is at least 1, so the list is never
    // empty.
    const size_t first = random.Below(xs.size());
    return std::pair(xs[first], xs[first + random.Below(xs.size() - first)] + 0.5);
}

void SetBounds(Checker& checker, Random& random) {
    const bool categories = random.OneIn(2);
    double low, high;
    if (const auto xs = categories ? WithinTheXs(checker, random) : std::nullopt) {
        std::tie(low, high) = *xs;
    } else if (categories) {
        const int32_t points = PointCount(checker);
        // With 5 points low lies from -1 to 5 and high 1 to 6 above it, so the bounds may begin
        // before the first category, end past the last, or show a single stretch between two.
        low = random.Between(-1, points);
        high = low + random.Between(1, points + 1);
    } else if (checker.logarithmic) {
        // Both bounds must be above 0 on a logarithmic axis: low is 0.1 to 100, and high one to
        // four whole decades above it, 1,000,000 at most.
        low = std::pow(10, random.Between(-1, 2));
        high = low * std::pow(10, random.Between(1, 4));
    } else {
        low = random.Between(-200, 100);
        high = low + random.Between(1, 400);
    }
    const Axis axis = categories ? Axis::Category : Axis::Value;
    checker.round.Step("AxisBounds " + Literal(Value(low)) + ' ' + Literal(Value(high)) +
                       (categories ? " AxisCategory" : " AxisValue"));
    // Refused bounds are not remembered, so the checker goes on with the ones it knew.
    if (checker.Call("AxisBounds", low, high, axis).level != ErrorLevel::None) return;
    (categories ? checker.categoryBounds : checker.valueBounds) = {low, high};
}

void MakeLogarithmic(Checker& checker, Random& random) {
    checker.round.Step(":logscale true");
    // Set before SetBounds below, which reads it to choose value bounds above 0.
    checker.logarithmic = true;
    const Value arguments[] = {Value(checker.run.lastChart), Value(true)};
    RunCommand(checker.run, ":logscale", arguments);
    if (random.OneIn(2)) SetBounds(checker, random);
}

void CrossAxes(Checker& checker, Random& random) {
    constexpr int32_t kPlaces[] = {-20001, -20002, 0};
    const int32_t axis = random.Between(0, 1), where = random.Pick(kPlaces);
    checker.round.Step("AxisCrossing " + std::to_string(axis) + ' ' + std::to_string(where));
    checker.Call("AxisCrossing", axis, where);
}

void TurnAxes(Checker& checker, Random& random) {
    const int32_t categories = random.Between(0, 1), horizontal = random.Between(1, 2), vertical = random.Between(3, 4);
    checker.round.Step("AxisOrientation " + std::to_string(categories) + ' ' + std::to_string(horizontal) + ' ' +
                       std::to_string(vertical));
    if (checker.Call("AxisOrientation", categories, horizontal, vertical).level == ErrorLevel::None) {
        // Assigned rather than or-ed: a later turn with 1 takes the swap back. A refused call
        // leaves it alone.
        checker.swapped = categories == 0;
    }
}

void LabelsOff(Checker& checker, Random&) {
    checker.round.Step("no data labels");
    // No move switches the labels on again, so labelsOff holds to the end of the round.
    for (int32_t part = 0; part <= 2; ++part) checker.Call("DefaultLabelOption", part, false);
    checker.labelsOff = true;
}

void ChangeSize(Checker& checker, Random& random) {
    constexpr Size kSizes[] = {{40, 30}, {120, 90}, {320, 200}, {400, 260}, {640, 480}, {900, 600}};
    checker.Resize(random.Pick(kSizes));
}

// ---- Steps that write no value

void Draw(Checker& checker, Random& random) {
    checker.WithoutWriting("draw", [&] {
        if (random.OneIn(3)) {
            checker.DrawAgain();
        } else {
            checker.Observe();
        }
    });
}

void ChangeType(Checker& checker, Random& random) {
    // One time in three the type goes back to the scene's own. Otherwise a Direct3D round takes
    // half its types from 11 to 22, and the rest come from the whole range of 0 to 46; 47 and -3,
    // just outside or below it, are left to MakeARefusedCall.
    const int32_t type = random.OneIn(3)                       ? checker.sceneType
                         : checker.direct3D && random.OneIn(2) ? random.Between(11, 22)
                                                               : random.Between(0, 46);
    checker.WithoutWriting("ChartType " + std::to_string(type), [&] {
        // Only an accepted type is remembered, but the chart is drawn either way.
        if (checker.Call("ChartType", type).level == ErrorLevel::None) checker.typeSet = type;
        checker.Observe("draw as type " + std::to_string(type));
    });
}

void Hover(Checker& checker, Random& random) {
    checker.WithoutWriting("hover", [&] {
        // Earlier moves may have changed the chart without drawing it, so it is drawn before the
        // tooltips are held against the picture. A grid of 6 pixels tries about seven times as
        // many places as one of 16.
        checker.Observe();
        checker.HoverEverywhere(std::array{6, 10, 16}[random.Below(3)]);
    });
}

void ChooseFromMenu(Checker& checker, Random& random) {
    const auto entries = ContextMenu(checker.Control().Chart()).Entries();
    std::vector<MenuEntry> commands;
    for (const MenuEntry& entry : entries) {
        // Entries that cannot be chosen are left out: those without a command, greyed ones and
        // those that only open a submenu. If none remains the move ends without a step, as there
        // is nothing to pick from.
        if (entry.id != MenuId::None && !entry.greyed && !entry.isSubmenu) commands.push_back(entry);
    }
    if (commands.empty()) return;
    const MenuId command = random.Pick(commands).id;
    checker.WithoutWriting(":choose " + std::to_string(static_cast<int32_t>(command)), [&] {
        checker.Choose(command);
        // Drawn at once, since the end user's changes are loaded over the program's settings at a
        // drawing.
        checker.Observe("draw after the menu command");
    });
}

void SaveAndLoad(Checker& checker, Random&) {
    checker.WithoutWriting("round trip", [&] { checker.RoundTrip(); });
}

void Export(Checker& checker, Random&) { checker.Export(); }

// Each may be refused, and then must leave all as it was.
void MakeARefusedCall(Checker& checker, Random& random) {
    const int32_t series = random.Between(1, SeriesCount(checker));
    // Built anew for each move, because the calls hold references to this move's checker and
    // series. They must run before the function returns, as MayRefuse is given one to do here.
    const std::vector<std::pair<std::string, std::function<Outcome()>>> calls = {
        {"SeriesKind " + std::to_string(series) + " 99", [&] { return checker.Call("SeriesKind", series, 99); }},
        {"ChartType 47", [&] { return checker.Call("ChartType", 47); }},
        {"ChartType -3", [&] { return checker.Call("ChartType", -3); }},
        {"LegendPosition 9", [&] { return checker.Call("LegendPosition", 9); }},
        {"ChartTitle \"refused\" 9", [&] { return checker.Call("ChartTitle", "refused", 9); }},
        {"LineWidth 1 -3", [&] { return checker.Call("LineWidth", 1, -3); }},
        {"ElementText 99", [&] { return checker.Call("ElementText", 99, Value(L"refused")); }},
        {"ChartParameter 999", [&] { return checker.Call("ChartParameter", 999, 1); }},
        {"TitleFont 999", [&] { return checker.Call("TitleFont", 999); }},
        {"ChartColour 99", [&] { return checker.Call("ChartColour", 99, 0); }},
        {"SeriesSource 1 9", [&] { return checker.Call("SeriesSource", series, 9); }},
        {"AxisOrientation 5 1 3", [&] { return checker.Call("AxisOrientation", 5, 1, 3); }},
        {"AxisBounds 10 5", [&] { return checker.Call("AxisBounds", 10, 5, Axis::Value); }},
        {"DeleteSeries 0 -1", [&] { return checker.Call("DeleteSeries", 0, -1); }},
        {"SeriesValue 0 1 5", [&] { return checker.Call("SeriesValue", 0, 1, 5); }},
        {"XYZValue 1 2 3", [&] { return checker.Call("XYZValue", 1, 2, 3); }},
        {"LinkChart \"nothing\"", [&] { return checker.Call("LinkChart", "nothing"); }},
    };
    const auto& [what, call] = random.Pick(calls);
    checker.MayRefuse(what, call);
}

// The weights add up to 89, so Draw comes up 14 times in 89 and Export once. Changing the order or
// a weight makes the same random numbers pick other moves.
constexpr struct {
    void (*move)(Checker&, Random&);
    size_t weight;
} kMoves[] = {
    {WriteValues, 10},   {AllOfOneSign, 3}, {LeaveAGap, 2},       {EmptyASeries, 1},     {DatesOutOfOrder, 3},
    {BindASource, 2},    {LinkAChart, 2},   {SetAKnob, 8},        {GiveATitle, 2},       {PlaceTheLegend, 2},
    {ChangeAFont, 2},    {SetBounds, 4},    {MakeLogarithmic, 2}, {CrossAxes, 2},        {TurnAxes, 2},
    {LabelsOff, 3},      {ChangeSize, 2},   {Draw, 14},           {ChangeType, 6},       {Hover, 6},
    {ChooseFromMenu, 3}, {SaveAndLoad, 2},  {Export, 1},          {MakeARefusedCall, 5},
};

// How many choices a round has, not the length of kMoves, which happens to be 24 too: a new move
// in the table needs no change here.
constexpr int kMoveCount = 24;

}  // namespace

// Prepares a host, plays the round's scene in a Checker and makes weighted random moves on it. The
// host is declared outside the inner block so that it outlives the Checker, whose run uses it.
void CheckConsistency(Round& round) {
    const Scene& scene = SceneOf(round);
    // Direct3D takes a window and a device: as long as thirty rounds without.
    const bool direct3D = (scene.name >= "11" && scene.name < "23") || round.random.OneIn(4);
    Host host;
    AnswerDialogs(host.library);
    // ChangeType may still pick a type from 11 to 22 in such a round, which then has to do without
    // Direct3D.
    if (!direct3D) WithholdDirect3D(host.library);
    std::vector<void (*)(Checker&, Random&)> lots;
    // Each move goes in as often as its weight says, so an even pick from the list is a weighted
    // one: WriteValues fills 10 places.
    for (const auto& [move, weight] : kMoves) lots.insert(lots.end(), weight, move);
    {
        Checker checker(host, round, direct3D);
        checker.SetUp(scene, {400, 260});
        for (int choice = 0; choice < kMoveCount; ++choice) {
            // A choice may come back empty. It is passed over and the loop goes on, so a round may
            // make fewer moves than kMoveCount.
            if (auto random = round.NextChoice()) random->Pick(lots)(checker, *random);
        }
        // Many moves change the chart without drawing it; this last drawing checks what they left
        // pending.
        Draw(checker, round.random);
    }
    // The Checker is gone by now, and the host is destroyed on return, so this step stands for
    // whatever happens while it shuts down.
    round.Step("the host ends");
}

}  // namespace qelmar::sweeps
