#include "tests/sweeps/consistency/promises.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwctype>
#include <functional>
#include <map>
#include <optional>
#include <ranges>

#include "devhost/painter/plane.h"
#include "devhost/utf8.h"
#include "tests/sweeps/consistency/exceptions.h"

namespace qelmar::sweeps {
namespace {

using devhost::DrawnItem;
using devhost::Image;
using devhost::Pixel;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Text(const std::wstring& text) { return '"' + devhost::ToUtf8(text) + '"'; }

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::string FirstDifference(const Settings& expected, const Settings& read, std::string_view what) {
    for (const auto& [name, value] : expected) {
        const auto found = read.find(name);
        const std::string answer = found == read.end() ? "nothing" : found->second;
        if (answer != value) return std::string(what) + name + " reads " + answer + ", not " + value;
    }
    return {};
}

// Labels that name each point alone: a value belongs to its label, wherever a sort puts the point.
bool NameEachPoint(const std::vector<std::wstring>& labels) {
    const std::set<std::wstring> distinct(labels.begin(), labels.end());
    return !labels.empty() && distinct.size() == labels.size() && !distinct.contains(L"");
}

std::string ValuesDiffer(const Values& before, const Values& after, const std::set<int32_t>& fetched,
                         std::string_view how, bool sorted = false) {
    if (before.labels.size() != after.labels.size()) {
        return std::string(how) + "the chart had " + std::to_string(before.labels.size()) + " points, and has " +
               std::to_string(after.labels.size());
    }
    const size_t points = before.labels.size();
    std::vector<size_t> moved(points);
    const bool byLabel = NameEachPoint(before.labels) && NameEachPoint(after.labels) &&
                         std::is_permutation(before.labels.begin(), before.labels.end(), after.labels.begin());
    // A sort by date keeps each point whole: its label and its value in every series.
    // The values of a fetched series are the source's, in its own order, and are left out.
    // Series that one side has and the other not are left to the count of series that hold values, below.
    const size_t series = std::min(before.bySeries.size(), after.bySeries.size());
    const auto pointsOf = [&fetched, series](const Values& values) {
        std::vector<std::vector<std::wstring>> whole;
        for (size_t point = 0; point < values.labels.size(); ++point) {
            std::vector<std::wstring>& one = whole.emplace_back(1, values.labels[point]);
            for (size_t number = 0; number < series; ++number) {
                if (fetched.contains(static_cast<int32_t>(number + 1))) continue;
                one.push_back(devhost::FromUtf8(Number(values.bySeries[number][point])));
            }
        }
        std::ranges::sort(whole);
        return whole;
    };
    const bool wholePoints = !byLabel && sorted && pointsOf(before) == pointsOf(after);
    if (wholePoints && before.labels != after.labels) Excuse("points without a date first");
    for (size_t point = 0; point < points && !wholePoints; ++point) {
        if (byLabel) {
            moved[point] = std::ranges::find(after.labels, before.labels[point]) - after.labels.begin();
        } else if (before.labels[point] != after.labels[point]) {
            return std::string(how) + "point " + std::to_string(point + 1) + " was labelled " +
                   Text(before.labels[point]) + ", and is now " + Text(after.labels[point]);
        } else {
            moved[point] = point;
        }
    }
    for (size_t number = 0; number < series && !wholePoints; ++number) {
        if (fetched.contains(static_cast<int32_t>(number + 1))) continue;
        for (size_t point = 0; point < points; ++point) {
            const double was = before.bySeries[number][point], is = after.bySeries[number][moved[point]];
            if (Same(was, is)) continue;
            return std::string(how) + "series " + std::to_string(number + 1) + " at " + Text(before.labels[point]) +
                   " (point " + std::to_string(point + 1) + ") read " + Number(was) + ", and now reads " + Number(is);
        }
    }
    // Empty series past the last that holds a value are no values: a new chart type takes over only the series up to
    // that one, as a copy of the list does.
    // A series fetched from a source counts wherever it stands, since it may deliver nothing yet.
    const auto holding = [&](const Values& values) {
        size_t count = values.bySeries.size();
        const auto isEmpty = [&](size_t number) {
            return !fetched.contains(static_cast<int32_t>(number)) &&
                   std::ranges::all_of(values.bySeries[number - 1],
                                       [](double value) { return value == 0 || std::isnan(value); });
        };
        while (count > 0 && isEmpty(count)) --count;
        return count;
    };
    if (holding(before) != holding(after)) {
        return std::string(how) + "the chart had " + std::to_string(holding(before)) + " series, and has " +
               std::to_string(holding(after));
    }
    return {};
}

int32_t Difference(Pixel a, Pixel b) {
    int32_t most = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        most =
            std::max(most, std::abs(static_cast<int32_t>(a >> shift & 0xFF) - static_cast<int32_t>(b >> shift & 0xFF)));
    }
    return most;
}

RectF Visible(const DrawnItem& item) {
    if (!item.clip) return item.bounds;
    const RectF& clip = *item.clip;
    const double left = std::max(item.bounds.x, clip.x), top = std::max(item.bounds.y, clip.y);
    const double right = std::min(item.bounds.x + item.bounds.width, clip.x + clip.width);
    const double bottom = std::min(item.bounds.y + item.bounds.height, clip.y + clip.height);
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

// Boxes that share no more than the half pixel where smoothed edges meet do not overlap.
bool Overlap(const RectF& a, const RectF& b) { return devhost::Overlap(a, b, 0.5); }

struct Label {
    double value;
    RectF box;
};

// Where a label stands along its axis: the middle of its text.
double CentreAlong(const Label& label, Lying axis) {
    return axis == Lying::Upright ? label.box.y + label.box.height / 2 : label.box.x + label.box.width / 2;
}

// Whether the labels' values rise, or fall, along the axis, as an axis' labels do and value labels of bars seldom.
bool IsInOrder(std::vector<Label> line, Lying axis) {
    std::ranges::sort(line, {}, [&](const Label& label) { return axis == Lying::Upright ? label.box.y : label.box.x; });
    const auto rising = [](const Label& a, const Label& b) { return a.value < b.value; };
    const auto falling = [](const Label& a, const Label& b) { return a.value > b.value; };
    return std::ranges::adjacent_find(line, std::not_fn(rising)) == line.end() ||
           std::ranges::adjacent_find(line, std::not_fn(falling)) == line.end();
}

// The parts of a line in which the values keep rising or falling: a two-sided chart's two axes share one row, each
// growing away from the middle. A part of fewer than three labels, as a pair of bars' value labels, is no axis.
std::vector<std::vector<Label>> OrderedParts(std::vector<Label> line, Lying axis) {
    if (IsInOrder(line, axis)) return {line};
    std::ranges::sort(line, {}, [&](const Label& label) { return axis == Lying::Upright ? label.box.y : label.box.x; });
    // Two axes that mirror each other are a two-sided chart's, however few labels each has.
    const size_t half = line.size() / 2;
    const bool mirrored = std::ranges::equal(line | std::views::transform(&Label::value),
                                             line | std::views::reverse | std::views::transform(&Label::value));
    if (mirrored && half >= 2) {
        const auto middle = line.begin() + static_cast<ptrdiff_t>(half);
        return {{line.begin(), middle + static_cast<ptrdiff_t>(line.size() % 2)}, {middle, line.end()}};
    }
    // Two axes of their own scales meet at their two labels of 0 and grow away from them, however few labels each has:
    // a side whose step is wider than its bound shows only 0 and that bound.
    const auto zero =
        std::ranges::adjacent_find(line, [](const Label& a, const Label& b) { return a.value == 0 && b.value == 0; });
    if (zero != line.end() && zero != line.begin() && zero + 2 != line.end()) {
        const std::vector<Label> left(line.begin(), zero + 1), right(zero + 1, line.end());
        const auto fallsToZero = [](const std::vector<Label>& side) {
            return std::ranges::adjacent_find(side, [](const Label& a, const Label& b) {
                       return !(std::abs(a.value) > std::abs(b.value));
                   }) == side.end();
        };
        if (fallsToZero(left) && fallsToZero(std::vector(right.rbegin(), right.rend()))) return {left, right};
    }
    // The label where the values turn may be the other side's alone: a bound beyond 0 at the middle, standing for the
    // 0 that gave way to it, carries on the fall of the other side's labels down to its own 0. Each part is also read
    // without the label at its turns.
    constexpr size_t kShortestPart = 3;
    std::vector<std::vector<Label>> parts;
    std::vector<Label> part;
    bool fromTurn = false;
    const auto keep = [&](bool toTurn) {
        if (part.size() >= kShortestPart) parts.push_back(part);
        const auto from = part.begin() + fromTurn, to = part.end() - toTurn;
        if ((fromTurn || toTurn) && to - from >= static_cast<ptrdiff_t>(kShortestPart)) parts.emplace_back(from, to);
    };
    for (const Label& label : line) {
        const bool goesOn =
            part.size() < 2 ? part.empty() || label.value != part.back().value
                            : (label.value > part.back().value) == (part.back().value > part[part.size() - 2].value) &&
                                  label.value != part.back().value;
        if (!goesOn) {
            const bool turns = part.size() >= 2 && label.value != part.back().value;
            keep(turns);
            part = turns ? std::vector{part.back()} : std::vector<Label>{};
            fromTurn = turns;
        }
        part.push_back(label);
    }
    keep(false);
    return parts;
}

// Whether the values step as an axis' ticks do: by one difference, or by one whole number of decades. Only the first
// and the last gap, beside a bound's label, may be shorter.
// A step longer than the bounds leaves a single tick between their two labels, on a round value (0, or a multiple of
// 1, 2 or 5 times a power of ten at least as long as either gap): the labels of a category's points are not so.
bool IsTickBetweenBounds(double middle, double longestGap) {
    if (middle == 0) return true;
    for (double power = std::pow(10, std::floor(std::log10(longestGap))); power <= std::abs(middle); power *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * power, times = middle / step;
            if (step >= longestGap && std::abs(times - std::round(times)) < 1e-9) return true;
        }
    }
    return false;
}

// The place of a value among 1, 2 and 5 times the decades, three to a decade, so that their labels stand whole steps
// apart; one between them, as a bound's label may be, falls in proportion to its logarithm.
double OneTwoFiveRank(double value) {
    const double decade = std::floor(std::log10(value) + 1e-9);
    const double within = value / std::pow(10, decade);
    const auto part = [&](double from, double to) { return std::log10(within / from) / std::log10(to / from); };
    const double rank = within < 2 ? part(1, 2) : within < 5 ? 1 + part(2, 5) : 2 + part(5, 10);
    return 3 * decade + rank;
}

// `runsInto` says whether the label of a tick of the value given would have run into the line's label given.
bool StepsAsTicks(const std::vector<Label>& line, auto&& scaled, bool wholeSteps, auto&& runsInto) {
    std::vector<double> gaps;
    for (size_t i = 1; i < line.size(); ++i)
        gaps.push_back(std::abs(scaled(line[i].value) - scaled(line[i - 1].value)));
    if (!wholeSteps && gaps.size() == 2) {
        // Across 0 from the tick, a bound's label so near 0 that the label of 0 would run into it took its place: the
        // tick at 0 is there, left unlabelled.
        const auto toTick = [&](size_t bound, size_t gap) {
            const bool acrossZero = (line[bound].value < 0) != (line[1].value < 0);
            return acrossZero && runsInto(line[bound], 0.0) ? std::abs(scaled(line[1].value)) : gaps[gap];
        };
        if (IsTickBetweenBounds(line[1].value, std::max(toTick(0, 0), toTick(2, 1)))) return gaps[0] > 0 && gaps[1] > 0;
    }
    const bool two = gaps.size() == 2;
    const double step = gaps.size() > 2 ? gaps[1] : two ? std::min(gaps[0], gaps[1]) : gaps.front();
    const double slack = step * 1e-6;
    if (wholeSteps && std::abs(step - std::round(step)) > slack) return false;
    // A bound's label stands up to a step from its neighbour, or up to two where the label of the tick between them
    // was left out, as it would overlap the bound's: its neighbour then stands on a tick. The labels of a category's
    // points may step so by their values, but where the tick would be, its label would have had room. Whole steps are
    // decades, and a bound's label there is a decade too: it stands two steps beyond its neighbour.
    const auto onTick = [&](double value) {
        const double times = scaled(value) / step;
        return std::abs(times - std::round(times)) < 1e-9;
    };
    const auto beyondLeftOut = [&](size_t gap) {
        const size_t inner = gap == 0 ? 1 : gap, next = gap == 0 ? 2 : gap - 1, bound = gap == 0 ? 0 : gap + 1;
        // The tick left out is a step beyond the inner label.
        const double innerValue = line[inner].value, nextValue = line[next].value;
        const double leftOut = wholeSteps ? innerValue * (innerValue / nextValue) : 2 * innerValue - nextValue;
        const bool fits = wholeSteps ? std::abs(gaps[gap] - 2 * step) <= slack : gaps[gap] < 2 * step - slack;
        return fits && onTick(innerValue) && onTick(nextValue) && runsInto(line[bound], leftOut);
    };
    for (size_t i = 0; i < gaps.size(); ++i) {
        const bool outer = i == 0 || i + 1 == gaps.size();
        const bool end = (gaps.size() > 2 || (two && !wholeSteps)) && outer;
        if (std::abs(gaps[i] - step) <= slack || (end && gaps[i] < step)) continue;
        if (!outer || !beyondLeftOut(i)) return false;
    }
    return step > 0;
}

// Whether the labels step as ticks do and stand where a linear or a logarithmic axis would place them: the value
// labels of a row of stacked bars, or of a category's points, may fall in order, but not so.
bool StandsToScale(std::vector<Label> line, Lying axis) {
    constexpr size_t kFewest = 3;  // two labels fit any scale
    if (line.size() < kFewest) return true;
    const auto along = [&](const Label& label) { return CentreAlong(label, axis); };
    std::ranges::sort(line, {}, along);
    // `stepped` says how the values step, `placed` where they stand.
    const auto fits = [&](auto&& stepped, auto&& placed, bool wholeSteps) {
        const double from = placed(line.front().value), to = placed(line.back().value);
        const double start = along(line.front()), span = along(line.back()) - start;
        const auto at = [&](double value) { return start + (placed(value) - from) / (to - from) * span; };
        const auto runsInto = [&](const Label& label, double tick) {
            return std::abs(at(tick) - along(label)) < (axis == Lying::Upright ? label.box.height : label.box.width);
        };
        if (from == to || span == 0 || !StepsAsTicks(line, stepped, wholeSteps, runsInto)) return false;
        // Text is placed to the pixel: a few of them, or a twentieth of the axis, are slack.
        const double slack = std::max(3.0, std::abs(span) / 20);
        return std::ranges::all_of(
            line, [&](const Label& label) { return std::abs(at(label.value) - along(label)) <= slack; });
    };
    const bool positive = std::ranges::all_of(line, [](const Label& label) { return label.value > 0; });
    const auto log = [](double value) { return std::log10(value); };
    // A logarithmic axis steps by decades; across less than two, by 1, 2 and 5 times them; within one, by even steps
    // that it places unevenly.
    return fits(std::identity{}, std::identity{}, false) ||
           (positive && (fits(log, log, true) || fits(OneTwoFiveRank, log, true) || fits(std::identity{}, log, false)));
}

// An axis leaves out a label that would run into its neighbour; the value labels of a row of stacked segments, each
// in the middle of its own, run into each other where the segments are short, though their values may fall in order.
bool RunsInto(std::vector<Label> line, Lying axis) {
    const auto along = [&](const Label& label) { return axis == Lying::Upright ? label.box.y : label.box.x; };
    std::ranges::sort(line, {}, along);
    for (size_t i = 1; i < line.size(); ++i) {
        if (Overlap(line[i - 1].box, line[i].box)) return true;
    }
    return false;
}

double Span(const std::vector<Label>& line, Lying axis) {
    const auto along = [&](const Label& label) { return CentreAlong(label, axis); };
    if (line.empty()) return 0;
    const auto [low, high] = std::ranges::minmax(line | std::views::transform(along));
    return high - low;
}

// An axis leaves out its label of 0 where the other axis' first tick is negative, or where a category's label stands
// in its way at the crossing, and a line crossing 0 then stands two steps apart there, or a step and a bound's label
// nearer 0 than a step: it is read with the label put back. Two ticks a step either side of the gap confirm it, or one
// tick a round step from 0 with the bound beyond 0 at one end of the line, and the other bound or a tick a step from
// it beyond.
std::vector<Label> WithZeroPutBack(std::vector<Label> line, Lying axis) {
    const auto along = [&](const Label& label) { return CentreAlong(label, axis); };
    if (std::ranges::any_of(line, [](const Label& label) { return label.value == 0; })) return line;
    std::ranges::sort(line, {}, along);
    const auto isStep = [&](size_t from, size_t to, double step) {
        return from < line.size() && to < line.size() &&
               std::abs(std::abs(line[to].value - line[from].value) - step) <= step * 1e-9;
    };
    const auto isEnd = [&](size_t at) { return at == 0 || at + 1 == line.size(); };
    for (size_t i = 1; i < line.size(); ++i) {
        const Label &before = line[i - 1], &after = line[i];
        if ((before.value < 0) == (after.value < 0)) continue;
        const bool tickAfter = std::abs(after.value) >= std::abs(before.value);
        const size_t tick = tickAfter ? i : i - 1, bound = tickAfter ? i - 1 : i;
        const size_t beyondTick = tickAfter ? i + 1 : i - 2;  // wraps past the start to no label
        const double step = std::abs(line[tick].value);
        if (step == 0) continue;
        const bool aroundZero = std::abs(before.value + after.value) <= step * 1e-9 &&
                                (isStep(i - 2, i - 1, step) || isStep(i, i + 1, step));
        const bool boundBeyondTick =
            beyondTick < line.size() && isEnd(beyondTick) && std::abs(line[beyondTick].value - line[tick].value) < step;
        const bool besideBound =
            isEnd(bound) && IsTickBetweenBounds(step, step) && (isStep(tick, beyondTick, step) || boundBeyondTick);
        if (!aroundZero && !besideBound) continue;
        // Where 0 stands between its neighbours, by their values. A bound so near 0 that their labels would run into
        // each other stands for the 0 itself.
        const double share = before.value / (before.value - after.value);
        const auto between = [&](double a, double b) { return a + (b - a) * share; };
        const RectF box{between(before.box.x, after.box.x), between(before.box.y, after.box.y),
                        (before.box.width + after.box.width) / 2, (before.box.height + after.box.height) / 2};
        if (Overlap(box, before.box) || Overlap(box, after.box)) continue;
        line.insert(line.begin() + static_cast<ptrdiff_t>(i), Label{0, box});
        break;
    }
    return line;
}

// The labels that share an edge or a middle along the axis, as an axis draws them: of all such lines, the longest;
// `inOrder`, of those whose values are in order and stand to a scale.
std::vector<Label> LongestLine(const std::vector<Label>& labels, Lying axis, bool inOrder = false) {
    std::vector<Label> longest;
    const auto keys = {+[](const RectF& box) { return box.x + box.width; }, +[](const RectF& box) { return box.x; },
                       +[](const RectF& box) { return box.x + box.width / 2; }};
    // Turned below the axis they share their top, turned above it their bottom.
    const auto across = {+[](const RectF& box) { return box.y + box.height / 2; },
                         +[](const RectF& box) { return box.y; }, +[](const RectF& box) { return box.y + box.height; }};
    for (auto key : axis == Lying::Upright ? std::vector(keys) : std::vector(across)) {
        std::map<long, std::vector<Label>> lines;
        for (const Label& label : labels) lines[std::lround(key(label.box))].push_back(label);
        for (const auto& [place, alone] : lines) {
            // A neighbour a pixel away belongs to the same line; but the other axis' label at the corner where the two
            // meet may end a pixel from this axis' labels too, and would put them out of scale: in order, the line is
            // read without it as well.
            std::vector<std::vector<Label>> readings{alone};
            if (const auto next = lines.find(place + 1); next != lines.end()) {
                readings.push_back(alone);
                readings.back().insert(readings.back().end(), next->second.begin(), next->second.end());
                if (!inOrder) readings.erase(readings.begin());
            }
            for (std::vector<Label> line : readings) {
                if (inOrder) line = WithZeroPutBack(std::move(line), axis);
                for (const auto& part : inOrder ? OrderedParts(line, axis) : std::vector<std::vector<Label>>{line}) {
                    if (inOrder && (!StandsToScale(part, axis) || RunsInto(part, axis))) continue;
                    // Of two lines in order as long, the one that reaches farther, as an axis across its plot does.
                    const bool longer = part.size() > longest.size() || (inOrder && part.size() == longest.size() &&
                                                                         Span(part, axis) > Span(longest, axis));
                    if (longer) longest = part;
                }
            }
        }
    }
    return longest;
}

// Where two texts part, with a little of each.
std::string WhereTheyDiffer(const std::string& a, const std::string& b) {
    const size_t at = std::ranges::mismatch(a, b).in1 - a.begin();
    const size_t from = at < 40 ? 0 : at - 40;
    return "\n  " + a.substr(from, 120) + "\n  " + b.substr(from, 120);
}

}  // namespace

std::string ValuesMoved(const Values& before, const Values& after, const std::set<int32_t>& fetched, bool sorted) {
    return ValuesDiffer(before, after, fetched, "values stay: ", sorted);
}

namespace {

// `how` begins a finding of the values or settings, `xml` one of the XML.
std::string StateDiffers(const State& before, const State& after, std::string_view how, std::string_view xml) {
    if (before.xml != after.xml) return std::string(xml) + WhereTheyDiffer(before.xml, after.xml);
    if (auto moved = ValuesDiffer(before.values, after.values, {}, how); !moved.empty()) return moved;
    return FirstDifference(before.settings, after.settings, how);
}

}  // namespace

std::string StateChanged(const State& before, const State& after) {
    return StateDiffers(before, after,
                        "a refused call changes nothing: ", "a refused call changes nothing: the XML changed:");
}

std::string SettingsLost(const Settings& set, const Settings& read) {
    return FirstDifference(set, read, "settings survive: ");
}

std::string NoEffect(const Image& before, const Image& after) {
    if (before.size.width != after.size.width || before.size.height != after.size.height) return {};
    return before.pixels == after.pixels ? "settings take effect: the drawing did not change" : "";
}

std::string OutsideRectangle(const std::vector<DrawnItem>& items, Size size) {
    for (const DrawnItem& item : items) {
        const RectF box = Visible(item);
        if (box.width <= 0 && box.height <= 0) continue;
        const double slack = 1 + item.penWidth / 2;
        if (box.x < -slack || box.y < -slack || box.x + box.width > size.width + slack ||
            box.y + box.height > size.height + slack) {
            return "the frame holds: " +
                   std::string(item.kind == DrawnItem::Kind::Text ? "the text " + Text(item.text)
                                                                  : std::string("a shape")) +
                   " reaches " + Number(box.x) + ", " + Number(box.y) + " to " + Number(box.x + box.width) + ", " +
                   Number(box.y + box.height) + ", outside " + std::to_string(size.width) + " x " +
                   std::to_string(size.height);
        }
    }
    return {};
}

Pixel BackgroundOf(const Image& picture) { return picture.At(0, 0); }

// A colour of a series or a category, not of the greys of walls, frames, axes and text.
bool IsColoured(Pixel pixel) {
    const int32_t red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
    return std::max({red, green, blue}) - std::min({red, green, blue}) > 48;
}

bool EveryShownShareSourced(const std::vector<double>& shares, const std::set<int32_t>& sourced, bool legend) {
    double whole = 0;
    for (const double share : shares) {
        if (std::isfinite(share)) whole += std::fabs(share);
    }
    constexpr double kTooSmallToShow = 1e-6;
    bool any = false;
    for (size_t at = 0; at < shares.size(); ++at) {
        const double share = shares[at];
        if (!std::isfinite(share) || share == 0) continue;
        if (!legend && std::fabs(share) < kTooSmallToShow * whole) continue;
        if (!sourced.contains(static_cast<int32_t>(at) + 1)) return false;
        any = true;
    }
    return any;
}

bool HasColour(const Image& picture) { return std::ranges::any_of(picture.pixels, IsColoured); }

namespace {

constexpr int32_t kTolerance = 24;  // of a channel: a smooth edge or a faint gradient is no mark

// Lit or in shadow, and smoothed into the background at its edges, a colour keeps its hue: the pixel is some of the
// colour and some of the background's, within the tolerance in each channel.
bool IsShadeOf(Pixel pixel, Colour colour, Pixel background) {
    const auto channel = [](uint32_t value, int shift) { return static_cast<double>(value >> shift & 0xFF); };
    // A pixel holds its red highest, a colour its blue.
    const std::array<double, 3> seen{channel(pixel, 16), channel(pixel, 8), channel(pixel, 0)};
    const std::array<double, 3> given{channel(colour, 0), channel(colour, 8), channel(colour, 16)};
    const std::array<double, 3> ground{channel(background, 16), channel(background, 8), channel(background, 0)};
    const auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    // The least squares of seen = of x given + in x ground.
    const double gg = dot(given, given), gb = dot(given, ground), bb = dot(ground, ground);
    const double determinant = gg * bb - gb * gb;
    double of = gg > 0 ? dot(given, seen) / gg : 0, in = 0;
    if (std::abs(determinant) > 1e-9) {
        of = (dot(given, seen) * bb - dot(ground, seen) * gb) / determinant;
        in = (dot(ground, seen) * gg - dot(given, seen) * gb) / determinant;
    }
    if (of <= 0 || in < 0) return false;
    for (size_t i = 0; i < seen.size(); ++i) {
        if (std::abs(seen[i] - of * given[i] - in * ground[i]) > kTolerance) return false;
    }
    return true;
}

}  // namespace

std::string CutAtEdge(const Image& picture, Edge edge, const std::vector<Colour>& scenery) {
    const Pixel background = BackgroundOf(picture);
    const int32_t width = picture.size.width, height = picture.size.height;
    const auto isScenery = [&](Pixel pixel) {
        return std::ranges::any_of(scenery, [&](Colour colour) { return IsShadeOf(pixel, colour, background); });
    };
    const auto isMark = [&](int32_t x, int32_t y) {
        const Pixel pixel = picture.At(x, y);
        return edge == Edge::MayHoldScenery ? IsColoured(pixel) && !isScenery(pixel)
                                            : Difference(pixel, background) > kTolerance;
    };
    std::vector<Point> ring;
    for (int32_t x = 0; x < width; ++x) ring.insert(ring.end(), {{x, 0}, {x, height - 1}});
    for (int32_t y = 0; y < height; ++y) ring.insert(ring.end(), {{0, y}, {width - 1, y}});
    for (const Point pixel : ring) {
        if (!isMark(pixel.x, pixel.y)) continue;
        return "the frame holds: a mark is cut by the picture's edge at " + std::to_string(pixel.x) + ", " +
               std::to_string(pixel.y);
    }
    return {};
}

std::string LabelOverData(const std::vector<DrawnItem>& items, const Image& picture, const std::vector<Colour>& scenery,
                          const std::optional<Rect>& legend) {
    const Pixel background = BackgroundOf(picture);
    const auto isMark = [&](Pixel pixel, Colour own) {
        if (!IsColoured(pixel) || Difference(pixel, background) <= kTolerance) return false;
        if (IsShadeOf(pixel, own, background)) return false;
        // A letter smoothed over a grid line or a wall holds some of that colour and some of its own.
        return std::ranges::none_of(scenery, [&](Colour colour) {
            return IsShadeOf(pixel, colour, background) || IsShadeOf(pixel, colour, devhost::PixelOf(own));
        });
    };
    for (const DrawnItem& text : items) {
        // A turned text's bounds hold more than its letters, but upright or on its side.
        if (text.kind != DrawnItem::Kind::Text || std::fmod(text.angle, 90) != 0) continue;
        const RectF box = Visible(text);
        const Point centre{static_cast<int32_t>(box.x + box.width / 2), static_cast<int32_t>(box.y + box.height / 2)};
        if (legend && legend->Contains(centre)) continue;
        // Less the pixel at the rim, which a neighbouring mark may touch.
        const int32_t left = std::max(static_cast<int32_t>(std::ceil(box.x)) + 1, 0);
        const int32_t top = std::max(static_cast<int32_t>(std::ceil(box.y)) + 1, 0);
        const int32_t right = std::min(static_cast<int32_t>(box.x + box.width) - 1, picture.size.width);
        const int32_t bottom = std::min(static_cast<int32_t>(box.y + box.height) - 1, picture.size.height);
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) {
                if (!isMark(picture.At(x, y), text.colour)) continue;
                return "the frame holds: the text " + Text(text.text) + " stands over a mark at " + std::to_string(x) +
                       ", " + std::to_string(y);
            }
        }
    }
    return {};
}

std::optional<double> NumberIn(const std::wstring& text) {
    std::string digits;
    for (const wchar_t c : text) {
        if (c == L' ' || c == 0xA0 || c == 0x202F || c == L'\'') continue;
        if (c == L',') {
            digits += '.';
        } else if (c == 0x2212) {
            digits += '-';
        } else if (c < 128 && (std::iswdigit(c) || c == L'.' || c == L'-' || c == L'+' || c == L'e' || c == L'E')) {
            digits += static_cast<char>(c);
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty() || std::ranges::count(digits, '.') > 1) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size()) return std::nullopt;
    return value;
}

namespace {

// The level texts that read as numbers. The legend's names may be numbers too, such as years, and may stand in line
// with an axis' numbers: they are no labels of it.
std::vector<Label> NumberLabels(const std::vector<DrawnItem>& items, Lying axis, const std::optional<Rect>& legend) {
    std::vector<Label> labels;
    // An axis lying across turns its labels where they would not stand side by side.
    const auto isReadable = [&](double angle) { return angle == 0 || (axis == Lying::Across && angle == 90); };
    const auto inLegend = [&](const RectF& box) {
        const Point centre{static_cast<int32_t>(box.x + box.width / 2), static_cast<int32_t>(box.y + box.height / 2)};
        return legend && legend->Contains(centre);
    };
    for (const DrawnItem& item : items) {
        if (item.kind != DrawnItem::Kind::Text || !isReadable(item.angle) || inLegend(Visible(item))) continue;
        if (const auto value = NumberIn(item.text)) labels.push_back({*value, Visible(item)});
    }
    return labels;
}

}  // namespace

std::string UnreadableAxis(const std::vector<DrawnItem>& items, Lying axis, const std::optional<Rect>& legend) {
    std::vector<Label> labels = NumberLabels(items, axis, legend);
    const auto along = [&](const Label& label) { return axis == Lying::Upright ? label.box.y : label.box.x; };
    // The end label of the other axis may stand in this line too, at the corner where the two meet: it belongs to
    // the column (or row) that the other axis' labels make. Not where it would put that column out of its order: it
    // then ends there only by chance, as a lying axis' first number, centred on the plot's edge, may end where the
    // upright axis' numbers beside its line do.
    const Lying other = axis == Lying::Upright ? Lying::Across : Lying::Upright;
    const std::vector<Label> crossing = LongestLine(NumberLabels(items, other, legend), other);
    const auto isSame = [](const Label& a, const Label& b) {
        return a.value == b.value && a.box.x == b.box.x && a.box.y == b.box.y;
    };
    const auto standsAcross = [&](const Label& label) {
        const auto same = [&](const Label& there) { return isSame(there, label); };
        if (crossing.size() < 3 || std::ranges::none_of(crossing, same)) return false;
        std::vector<Label> others = crossing;
        std::erase_if(others, same);
        return IsInOrder(crossing, other) || !IsInOrder(others, other);
    };
    std::vector<Label> across;
    const auto readLine = [&] {
        std::vector<Label> line = LongestLine(labels, axis);
        std::ranges::sort(line, {}, along);
        if (line.size() > 1 && standsAcross(line.back())) {
            across.push_back(line.back());
            line.pop_back();
        }
        if (line.size() > 1 && standsAcross(line.front())) {
            across.push_back(line.front());
            line.erase(line.begin());
        }
        // Where the other axis crosses this one between its ends, its end label at the crossing stands in this line
        // too: it is that row's last, where this axis' own number there is left out, and only it puts this line out
        // of its order.
        const auto endsTheRow = [&](const Label& label) {
            if (crossing.empty()) return false;
            const auto [first, last] = std::ranges::minmax(
                crossing, {}, [&](const Label& there) { return other == Lying::Upright ? there.box.y : there.box.x; });
            return isSame(first, label) || isSame(last, label);
        };
        if (line.size() > 3 && !IsInOrder(line, axis)) {
            for (auto inside = line.begin() + 1; inside + 1 != line.end(); ++inside) {
                if (!endsTheRow(*inside) || !standsAcross(*inside)) continue;
                std::vector<Label> without = line;
                without.erase(without.begin() + (inside - line.begin()));
                if (!IsInOrder(without, axis)) continue;
                across.push_back(*inside);
                line = std::move(without);
                break;
            }
        }
        return line;
    };
    std::vector<Label> line = readLine();
    // A label of the other axis that ends a pixel from one of this axis' may have made a line as long as the axis' own
    // column, and been found in its place: without it, that column is found.
    if (!across.empty()) {
        std::erase_if(labels, [&](const Label& label) {
            return std::ranges::any_of(across, [&](const Label& there) { return isSame(there, label); });
        });
        if (std::vector<Label> own = readLine(); own.size() > line.size()) line = std::move(own);
    }
    if (line.size() < 2) {
        return "axes can be read: the value axis shows " + std::to_string(line.size()) + " label" +
               (line.size() == 1 ? "" : "s");
    }
    const bool rising = line.back().value > line.front().value;
    for (size_t i = 1; i < line.size(); ++i) {
        const Label &previous = line[i - 1], &label = line[i];
        if (Overlap(previous.box, label.box)) {
            return "axes can be read: the labels " + Number(previous.value) + " and " + Number(label.value) +
                   " overlap";
        }
        if ((label.value > previous.value) != rising || label.value == previous.value) {
            return "axes can be read: the labels " + Number(previous.value) + " and " + Number(label.value) +
                   " are out of order";
        }
    }
    return {};
}

bool OneLabelLongerThanItsAxis(const std::vector<DrawnItem>& items, Lying axis, double length,
                               const std::optional<Rect>& legend) {
    const std::vector<Label> line = LongestLine(NumberLabels(items, axis, legend), axis);
    if (line.size() != 1) return false;
    return (axis == Lying::Upright ? line[0].box.height : line[0].box.width) > length;
}

namespace {

// A number along a lying axis: where its middle stands, how wide it is and how wide one of its digits.
struct WrittenNumber {
    double at = 0;
    double width = 0;
    double digit = 0;
};

// How many digits wide a number is. Its minus sign, its point and the marks that group its digits are narrower than a
// digit, from a third to three fifths of one in the numbers' font: each counts as two thirds, so that a doubt still
// counts as room for a second number.
double DigitsWide(std::wstring_view number) {
    constexpr std::wstring_view kNarrow = L"-., '\u00A0\u202F";
    constexpr double kNarrowPerDigit = 2.0 / 3;
    const auto narrow = static_cast<double>(
        std::ranges::count_if(number, [&](wchar_t c) { return kNarrow.find(c) != std::wstring_view::npos; }));
    return static_cast<double>(number.size()) - (1 - kNarrowPerDigit) * narrow;
}

// The number written is the one next to the axis line, over its length: not a name in the legend or a category
// beside the plot that reads as a number.
std::optional<WrittenNumber> NumberNextToTheAxis(const std::vector<DrawnItem>& items, const AcrossTheChart& chart) {
    const Rect& axis = chart.axisLine;
    const DrawnItem* written = nullptr;
    double nearest = HUGE_VAL;
    for (const DrawnItem& item : items) {
        if (item.kind != DrawnItem::Kind::Text || !(item.angle == 0 || item.angle == 90) || !NumberIn(item.text)) {
            continue;
        }
        const RectF box = Visible(item);
        const double at = box.x + box.width / 2;
        if (chart.legend &&
            chart.legend->Contains({static_cast<int32_t>(at), static_cast<int32_t>(box.y + box.height / 2)}))
            continue;
        if (at < axis.left - box.width / 2 || at > axis.right + box.width / 2) continue;
        const double gap = std::max(axis.top - (box.y + box.height), box.y - axis.bottom);
        if (gap < nearest) {
            nearest = gap;
            written = &item;
        }
    }
    if (!written) return std::nullopt;
    const RectF box = Visible(*written);
    const bool turned = written->angle == 90;
    return WrittenNumber{box.x + box.width / 2, box.width,
                         (turned ? box.height : box.width) / DigitsWide(written->text)};
}

// An axis that writes no number would write its 0 where the other axis crosses it, one digit wide. The names beside
// that other axis are written in the numbers' font, whose digits are about half as wide as its lines are high: a
// little less is taken, so that a doubt counts as room for a second number.
std::optional<WrittenNumber> ZeroAtTheCrossing(const std::vector<DrawnItem>& items, const AcrossTheChart& chart) {
    if (!chart.crossing) return std::nullopt;
    const Rect& line = *chart.crossing;
    double lineHeight = HUGE_VAL;
    for (const DrawnItem& item : items) {
        if (item.kind != DrawnItem::Kind::Text || item.angle != 0 || item.text.empty() || NumberIn(item.text)) continue;
        const RectF box = Visible(item);
        const Point middle{static_cast<int32_t>(box.x + box.width / 2), static_cast<int32_t>(box.y + box.height / 2)};
        const bool beside = box.x + box.width <= line.left || box.x >= line.right;
        if (!beside || middle.y < line.top || middle.y > line.bottom) continue;
        if (chart.legend && chart.legend->Contains(middle)) continue;
        lineHeight = std::min(lineHeight, box.height);
    }
    if (!std::isfinite(lineHeight)) return std::nullopt;
    constexpr double kDigitPerLineHeight = 0.45;
    const double digit = kDigitPerLineHeight * lineHeight;
    return WrittenNumber{(line.left + line.right) / 2.0, digit, digit};
}

}  // namespace

bool NoRoomForTwoNumbers(const std::vector<DrawnItem>& items, const AcrossTheChart& chart, int32_t digits) {
    if (LongestLine(NumberLabels(items, Lying::Across, chart.legend), Lying::Across).size() >= 2) return false;
    std::optional<WrittenNumber> written = NumberNextToTheAxis(items, chart);
    if (!written) written = ZeroAtTheCrossing(items, chart);
    if (!written) return false;
    const double longest = digits * written->digit;

    const bool above = chart.legend && !chart.legendBeside;
    const double height = chart.size.height - (above ? chart.legend->Height() : 0);
    if (2 * longest <= height) return false;

    // Lying, the longest stands on a tick of the axis, half of it on either side, and the written one at its end.
    const Rect& axis = chart.axisLine;
    const double at = written->at;
    const bool towardsRight = std::abs(at - axis.left) <= std::abs(at - axis.right);
    double edge = towardsRight ? chart.size.width : 0;
    if (const auto& legend = chart.legend; legend && chart.legendBeside) {
        if (towardsRight && legend->left > at) edge = std::min<double>(edge, legend->left);
        if (!towardsRight && legend->right < at) edge = std::max<double>(edge, legend->right);
    }
    return longest + written->width / 2 > std::abs(edge - at);
}

bool NoStrideForTwoNumbers(const std::vector<DrawnItem>& items, double length, double low, double high,
                           const std::optional<Rect>& legend) {
    const std::vector<Label> line = LongestLine(NumberLabels(items, Lying::Upright, legend), Lying::Upright);
    if (line.size() != 1 || !(high > low) || !(length > 0)) return false;
    constexpr double kSlack = 1e-9;
    const double pixelsPerDecade = length / (high - low);
    for (double power = 1; power <= high - low; power *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double stride = factor * power;
            const bool multiples = std::floor(high / stride + kSlack) - std::ceil(low / stride - kSlack) >= 1;
            if (multiples && stride * pixelsPerDecade >= line.front().box.height) return false;
        }
    }
    return true;
}

bool NoStrideForTwoLyingNumbers(const std::vector<DrawnItem>& items, const AcrossTheChart& chart, double low,
                                double high) {
    const std::vector<Label> line = LongestLine(NumberLabels(items, Lying::Across, chart.legend), Lying::Across);
    const double length = chart.axisLine.Width();
    if (line.size() != 1 || !(high > low) || !(length > 0)) return false;
    // The characters of the number written give the width of one; a number the sweep cannot count is no excuse.
    const auto written = std::ranges::find_if(items, [&](const DrawnItem& item) {
        const RectF box = Visible(item);
        return item.kind == DrawnItem::Kind::Text && NumberIn(item.text) && box.x == line[0].box.x &&
               box.y == line[0].box.y && box.width == line[0].box.width && box.height == line[0].box.height;
    });
    if (written == items.end() || written->text.empty() ||
        !std::ranges::all_of(written->text, [](wchar_t c) { return std::iswdigit(c) || c == L'.'; })) {
        return false;
    }
    const RectF& box = line[0].box;
    const bool turned = written->angle == 90;
    const double character = (turned ? box.height : box.width) / static_cast<double>(written->text.size());
    const double lineHeight = turned ? box.width : box.height;
    // The number of a decade has a digit for each decade above 1, or "0." and a digit for each decade below.
    const auto width = [&](double decade) { return character * (decade >= 0 ? decade + 1 : 2 - decade); };
    const bool above = chart.legend && !chart.legendBeside;
    const double height = chart.size.height - (above ? chart.legend->Height() : 0);
    // Laid along the axis, a number stands a line high across it. Where the written one stands turned and shorter
    // than that, laying the numbers would take the plot height it may not have to spare: only turned ones are weighed.
    const bool layable = lineHeight <= box.height;

    constexpr double kSlack = 1e-9;
    const double pixelsPerDecade = length / (high - low);
    for (double power = 1; power <= high - low; power *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double stride = factor * power, apart = stride * pixelsPerDecade;
            for (double decade = std::ceil(low / stride - kSlack) * stride; decade + stride <= high + kSlack;
                 decade += stride) {
                const double one = width(decade), next = width(decade + stride);
                const bool lying = layable && apart >= std::min((one + next) / 2, std::max(one, next));
                const bool upright = apart >= lineHeight && 2 * std::max(one, next) <= height;
                if (lying || upright) return false;
            }
        }
    }
    return true;
}

bool HoldsTextsOfTitleAndLegendAlone(const std::vector<DrawnItem>& items, const TitleAndLegend& zones) {
    return std::ranges::all_of(items, [&](const DrawnItem& item) {
        if (item.kind != DrawnItem::Kind::Text) return true;
        const RectF box = Visible(item);
        const Point centre{static_cast<int32_t>(box.x + box.width / 2), static_cast<int32_t>(box.y + box.height / 2)};
        return (zones.title && zones.title->Contains(centre)) || (zones.legend && zones.legend->Contains(centre));
    });
}

HitZone HitZoneOf(int32_t type, bool timeAxis) {
    constexpr int32_t kLine = 2, kScatter = 5, kArea = 24, kFunnel = 33, kRange = 41, kSingleColumn = 45;
    switch (type) {
        case kScatter: return HitZone::Point;
        case kLine:
        case kArea: return timeAxis ? HitZone::Step : HitZone::Category;
        case kRange: return HitZone::Column;
        case kFunnel:
        case kSingleColumn: return HitZone::Row;
        default: return HitZone::Near;
    }
}

namespace {

// The widest gap between neighbouring labels of a line: the label of a bound stands nearer its neighbour than a step,
// or farther where it stands for the label of the tick beside it too, which was left out. An end of the axis whose
// label gave way, to a category's label say, still bounds the room beside the outer label.
double WidestGap(std::vector<Label> line, Lying axis, std::optional<AxisEnds> ends) {
    const auto along = [&](const Label& label) { return CentreAlong(label, axis); };
    std::ranges::sort(line, {}, along);
    std::vector<double> gaps;
    for (size_t i = 1; i < line.size(); ++i) gaps.push_back(along(line[i]) - along(line[i - 1]));
    const auto standsForATick = [&](size_t bound, size_t inner, size_t next) {
        const double step = std::abs(line[next].value - line[inner].value);
        const auto onTick = [&](double value) { return std::abs(value / step - std::round(value / step)) < 1e-9; };
        const double beyond = std::abs(line[inner].value - line[bound].value);
        const bool oneTick = line.size() == 3 && IsTickBetweenBounds(line[1].value, std::max(beyond, step));
        if (step > 0 && beyond > step && !oneTick && onTick(line[inner].value) && onTick(line[next].value)) return true;
        // On a logarithmic axis the bound stands two decades beyond its neighbour, where those two are one apart.
        const auto decades = [&](size_t a, size_t b) {
            return line[a].value > 0 && line[b].value > 0 ? std::abs(std::log10(line[a].value / line[b].value)) : 0.0;
        };
        const double apart = decades(inner, next);
        return apart >= 1 && std::abs(apart - std::round(apart)) < 1e-9 &&
               std::abs(decades(bound, inner) - 2 * apart) < 1e-9;
    };
    const size_t n = line.size();
    if (n >= 3 && standsForATick(n - 1, n - 2, n - 3)) gaps.pop_back();
    if (n >= 3 && standsForATick(0, 1, 2)) gaps.erase(gaps.begin());
    if (ends && n >= 2) {
        const auto [from, to] = std::minmax(ends->from, ends->to);
        gaps.push_back(along(line.front()) - from);
        gaps.push_back(to - along(line.back()));
    }
    return gaps.empty() ? 0 : std::ranges::max(gaps);
}

}  // namespace

int32_t HalfValueStep(const std::vector<DrawnItem>& items, Lying axis, std::optional<AxisEnds> ends) {
    std::vector<Label> labels = NumberLabels(items, axis, {});
    // The other axis' end label may stand in this axis' row, at the corner where the two meet, and put it out of
    // scale: where that axis has a line of three or more and the row reads as a longer axis without it, it belongs to
    // the other axis' line.
    const Lying other = axis == Lying::Upright ? Lying::Across : Lying::Upright;
    if (const std::vector<Label> crossing = LongestLine(NumberLabels(items, other, {}), other, /*inOrder=*/true);
        crossing.size() >= 3) {
        std::vector<Label> without = labels;
        std::erase_if(without, [&](const Label& label) {
            return std::ranges::any_of(std::array{crossing.front(), crossing.back()}, [&](const Label& end) {
                return end.value == label.value && end.box.x == label.box.x && end.box.y == label.box.y;
            });
        });
        if (LongestLine(without, axis, true).size() > LongestLine(labels, axis, true).size()) labels = without;
    }
    const std::vector<Label> first = LongestLine(labels, axis, /*inOrder=*/true);
    // Fewer than two numbers along the axis show no step, which may then be as long as the axis' whole line.
    if (labels.size() < 2) return ends ? static_cast<int32_t>(std::ceil(std::abs(ends->to - ends->from) / 2.0)) : 0;
    // A series on the secondary axis is hit within half of that axis' step, which its own labels show on the other
    // side of the plot.
    std::vector<Label> rest;
    for (const Label& label : labels) {
        const bool inFirst = std::ranges::any_of(first, [&](const Label& taken) {
            return taken.value == label.value && taken.box.x == label.box.x && taken.box.y == label.box.y;
        });
        if (!inFirst) rest.push_back(label);
    }
    const std::vector<Label> second = LongestLine(rest, axis, /*inOrder=*/true);
    // Two numbers are an axis only when they are decades apart, as a logarithmic axis on a short side labels them.
    constexpr size_t kAxisLabels = 3;
    const auto decades = [](const std::vector<Label>& line) {
        if (line.size() != 2 || line[0].value <= 0 || line[1].value <= 0) return false;
        const double apart = std::abs(std::log10(line[0].value / line[1].value));
        return apart >= 1 && std::abs(apart - std::round(apart)) < 1e-9;
    };
    // The two sides of a two-sided chart meet at their labels of 0, in one row.
    const auto zeroOf = [&](const std::vector<Label>& line) -> std::optional<double> {
        const auto found = std::ranges::find(line, 0.0, &Label::value);
        if (found == line.end()) return std::nullopt;
        return axis == Lying::Across ? found->box.y : found->box.x;
    };
    const bool backToBack = zeroOf(first) && zeroOf(second) && std::abs(*zeroOf(first) - *zeroOf(second)) <= 1;
    // An axis whose step is longer than its bounds labels only them, one at each end of its line; or, where one tick
    // falls between them, a bound at its end and that tick, the other bound's label having given way to its length.
    const auto ofTheBounds = [&](const std::vector<Label>& line) {
        if (!ends || line.size() != 2) return false;
        constexpr double kSlack = 2;
        const auto [low, high] = std::minmax(CentreAlong(line[0], axis), CentreAlong(line[1], axis));
        const auto [from, to] = std::minmax(ends->from, ends->to);
        return std::abs(low - from) <= kSlack || std::abs(high - to) <= kSlack;
    };
    const bool secondIsAxis = second.size() >= kAxisLabels || decades(second) || backToBack || ofTheBounds(second);
    const double widest = std::max(WidestGap(first, axis, ends), secondIsAxis ? WidestGap(second, axis, ends) : 0);
    return static_cast<int32_t>(std::ceil(widest / 2));
}

namespace {

// A line of points without neighbours shows only their dots. A category reaches at most half way to the next dot, and
// a single one, whose axis runs from its category to the next, half across the plot that its series is clipped to.
// The legend's symbols are clipped to its box, which is smaller.
int32_t HalfCategoryOfLonePoints(const std::vector<DrawnItem>& items, Lying axis) {
    constexpr double kDot = 40;
    const auto isDot = [&](const DrawnItem& item) {
        return item.kind == DrawnItem::Kind::Fill && IsColoured(item.colour) && item.clip &&
               item.bounds.width <= kDot && item.bounds.height <= kDot;
    };
    const auto area = [](const RectF& clip) { return clip.width * clip.height; };
    std::optional<RectF> plotClip;
    for (const DrawnItem& item : items) {
        if (isDot(item) && (!plotClip || area(*item.clip) > area(*plotClip))) plotClip = item.clip;
    }
    std::vector<double> places;
    for (const DrawnItem& item : items) {
        if (isDot(item) && *item.clip == *plotClip)
            places.push_back(axis == Lying::Upright ? item.Centre().x : item.Centre().y);
    }
    const double plot = !plotClip ? 0 : axis == Lying::Upright ? plotClip->width : plotClip->height;
    std::ranges::sort(places);
    double nearest = plot;
    for (size_t i = 1; i < places.size(); ++i) {
        if (places[i] - places[i - 1] >= 3) nearest = std::min(nearest, places[i] - places[i - 1]);
    }
    return static_cast<int32_t>(std::ceil(nearest / 2));
}

// A bar's outline: four corners, its sides along the axes. A line's corners stand at categories one after the other,
// and never two of them on one category.
bool IsBoxOutline(const std::vector<PointF>& points) {
    if (points.size() != 4 && !(points.size() == 5 && points[4].x == points[0].x && points[4].y == points[0].y)) {
        return false;
    }
    const auto sidesAlong = [&](bool firstLevel) {
        for (size_t i = 0; i < 4; ++i) {
            const PointF& from = points[i];
            const PointF& to = points[(i + 1) % 4];
            if ((i % 2 == 0) == firstLevel ? from.y != to.y : from.x != to.x) return false;
        }
        return true;
    };
    return sidesAlong(true) || sidesAlong(false);
}

// A marker's outline closes on itself, going back along both axes, as a diamond's or a triangle's does; a line's
// corners go one way along its categories.
bool ClosesOnItself(const std::vector<PointF>& corners) {
    const auto turnsBack = [&](double PointF::*along) {
        bool forth = false, back = false;
        for (size_t i = 1; i < corners.size(); ++i) {
            forth |= corners[i].*along > corners[i - 1].*along;
            back |= corners[i].*along < corners[i - 1].*along;
        }
        return forth && back;
    };
    return turnsBack(&PointF::x) && turnsBack(&PointF::y);
}

}  // namespace

int32_t HalfXStep(const std::vector<DrawnItem>& items, Lying values) {
    // An axis of one number, as about a single X value, shows no step: a lone point then fills the plot along it.
    const int32_t labelled = HalfValueStep(items, values == Lying::Upright ? Lying::Across : Lying::Upright);
    return labelled > 0 ? labelled : HalfCategoryOfLonePoints(items, values);
}

int32_t HalfCategoryGap(const std::vector<DrawnItem>& items, Lying axis) {
    constexpr double kSymbol = 40;
    // A series' line has a corner at every category: the gap between two corners that occurs most often is theirs,
    // not that of a legend's short line.
    std::map<long, int32_t> gaps;
    for (const DrawnItem& item : items) {
        if (item.kind != DrawnItem::Kind::Stroke || !IsColoured(item.colour)) continue;
        // A legend's symbol is clipped to its small box; a series' line to the plot.
        if (item.clip && item.clip->width <= kSymbol && item.clip->height <= kSymbol) continue;
        // Bars outlined in their series' colour stand at categories too, but their corners are a bar's width apart.
        if (IsBoxOutline(item.points)) continue;
        // A smoothed line comes flattened into short pieces: only its points on whole pixels stand at categories.
        std::vector<PointF> corners;
        std::ranges::copy_if(item.points, std::back_inserter(corners), [](const PointF& point) {
            return point.x == std::round(point.x) && point.y == std::round(point.y);
        });
        if (ClosesOnItself(corners)) continue;
        for (size_t i = 1; i < corners.size(); ++i) {
            const double gap =
                axis == Lying::Upright ? corners[i].x - corners[i - 1].x : corners[i].y - corners[i - 1].y;
            if (std::abs(gap) >= 3) ++gaps[std::lround(std::abs(gap))];
        }
    }
    // A line may come as a stroke for each segment, a pixel longer or shorter than the next; of gaps as frequent, the
    // longer is the series', as the legend draws one short line for each.
    const auto near = [&](long gap) {
        int32_t count = 0;
        for (long by = -1; by <= 1; ++by) count += gaps.contains(gap + by) ? gaps.at(gap + by) : 0;
        return count;
    };
    long most = 0;
    for (const auto& [gap, count] : gaps) {
        if (near(gap) >= near(most)) most = gap;
    }
    return gaps.empty() ? HalfCategoryOfLonePoints(items, axis) : static_cast<int32_t>((most + 1) / 2);
}

namespace {

// Paler than a series' colour, as the lit side of a gradient is, but not a grey.
bool IsTinted(Pixel pixel, Pixel background) {
    constexpr int32_t kTint = 16;
    const int32_t red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
    return pixel != background && std::max({red, green, blue}) - std::min({red, green, blue}) > kTint;
}

}  // namespace

bool IsTintedNear(const Image& picture, Point pixel) {
    // The smoothed edge of a disc, and the axis line that a bound's disc is cut at.
    constexpr int32_t kEdge = 3;
    const Pixel background = BackgroundOf(picture);
    for (int32_t y = std::max(pixel.y - kEdge, 0); y <= std::min(pixel.y + kEdge, picture.size.height - 1); ++y) {
        for (int32_t x = std::max(pixel.x - kEdge, 0); x <= std::min(pixel.x + kEdge, picture.size.width - 1); ++x) {
            if (IsTinted(picture.At(x, y), background)) return true;
        }
    }
    return false;
}

namespace {

// A point's hit zone reaches beyond its mark: a line's point is hit across its category and half a value step, which
// where the axis' labels stand far apart is more than these few pixels.
constexpr int32_t kNear = 24;

Size NearReach(int32_t halfStep, Lying axis) {
    const int32_t alongValues = std::max(kNear, halfStep + 2);
    return {axis == Lying::Across ? alongValues : kNear, axis == Lying::Upright ? alongValues : kNear};
}

bool Covers(const RectF& outer, const RectF& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

bool IsCellUnderTheGrid(const std::vector<DrawnItem>& items, const Image& picture, Point pixel) {
    // As thin as a grid line of a few pixels' width; a larger cell would show beside the line.
    constexpr double kThin = 3;
    const Colour background = devhost::ColourOf(BackgroundOf(picture));
    // The cell's hit test takes in its edges: the pixel past its far edge too.
    const RectF under{1.0 * pixel.x - 1, 1.0 * pixel.y - 1, 2, 2};
    for (auto cell = items.begin(); cell != items.end(); ++cell) {
        // A scale may end in a colour as pale as a tint, which still shows where no line covers it; a cell of the
        // background's own colour shows nowhere, grid or not.
        if (cell->kind != DrawnItem::Kind::Fill || cell->colour == background) continue;
        if (std::min(cell->bounds.width, cell->bounds.height) > kThin || !Overlap(cell->bounds, under)) continue;
        // A grid line is straight; an outline around the cell would be a frame.
        const bool covered = std::any_of(cell + 1, items.end(), [&](const DrawnItem& line) {
            return line.kind == DrawnItem::Kind::Stroke && line.points.size() == 2 && line.colour == background &&
                   line.alpha == kOpaque && Covers(devhost::Inflated(line.bounds, line.penWidth / 2 + 1), cell->bounds);
        });
        if (covered) return true;
    }
    return false;
}

PictureMarks::PictureMarks(const Image& picture) : size_(picture.size) {
    // Untouched pixels keep the background exactly; the palest part of a gradient does not.
    const Pixel background = BackgroundOf(picture);
    const std::array<std::function<bool(Pixel)>, 3> marks = {
        [&](Pixel at) { return at != background; },
        IsColoured,
        [&](Pixel at) { return IsTinted(at, background); },
    };
    const auto width = static_cast<size_t>(size_.width) + 1;
    for (size_t mark = 0; mark < marks.size(); ++mark) {
        std::vector<uint32_t>& sums = sums_[mark];
        sums.assign(width * (static_cast<size_t>(size_.height) + 1), 0);
        for (int32_t y = 0; y < size_.height; ++y) {
            uint32_t row = 0;
            for (int32_t x = 0; x < size_.width; ++x) {
                row += marks[mark](picture.At(x, y));
                sums[(y + 1) * width + x + 1] = sums[y * width + x + 1] + row;
            }
        }
    }
}

bool IsLabelledWhereItStarts(const std::vector<DrawnItem>& items, const PictureMarks& marks, Point pixel,
                             const std::wstring& tooltip, int32_t halfStep, Lying axis) {
    const std::wstring_view lines(tooltip);
    const auto inTooltip = [&](const std::wstring& text) {
        return std::ranges::any_of(std::views::split(lines, L'\n'), [&](const auto line) {
            return std::wstring_view(line.begin(), line.end()) == text;
        });
    };
    const int32_t alongValues = std::max(kNear, halfStep + 2);
    const bool across = axis == Lying::Across;
    return std::ranges::any_of(items, [&](const DrawnItem& item) {
        const std::optional<double> number = item.kind == DrawnItem::Kind::Text ? NumberIn(item.text) : std::nullopt;
        if (!number || (*number != 0 && !inTooltip(item.text))) return false;
        const RectF& box = item.bounds;
        const double from = across ? box.x : box.y, to = from + (across ? box.width : box.height);
        const int32_t at = across ? pixel.x : pixel.y;
        if (at < from - alongValues || at > to + alongValues) return false;
        const auto inside = [](double edge) { return static_cast<int32_t>(std::floor(edge)); };
        return marks.AnyIn(PictureMarks::Mark::Drawn, inside(box.x), inside(box.y), inside(box.x + box.width),
                           inside(box.y + box.height));
    });
}

bool IsTintedBesideAnAxis(const PictureMarks& marks, Point pixel, const std::vector<Rect>& axisZones, int32_t halfStep,
                          Lying axis, int32_t halfCategory) {
    const int32_t alongValues = std::max(kNear, halfStep + 2), alongCategories = std::max(kNear, halfCategory + 2);
    const int32_t x = axis == Lying::Upright ? alongCategories : alongValues;
    const int32_t y = axis == Lying::Upright ? alongValues : alongCategories;
    return std::ranges::any_of(axisZones, [&](const Rect& zone) {
        return marks.AnyIn(PictureMarks::Mark::Tinted, std::max(pixel.x - x, zone.left),
                           std::max(pixel.y - y, zone.top), std::min(pixel.x + x, zone.right),
                           std::min(pixel.y + y, zone.bottom));
    });
}

namespace {

// Where the axis' labels put the value, and whether the pixel is within a line point's reach of it there.
bool IsUnderTheReliefAt(const PictureMarks& marks, Point pixel, double value, const std::vector<Label>& labels,
                        const Rect& valueAxis, int32_t halfStep, Lying axis, int32_t halfCategory, bool logarithmic) {
    const Label &first = labels.front(), &last = labels.back();
    // A logarithmic axis spaces its labels by their decades.
    const auto scaled = [&](double number) { return logarithmic ? std::log10(number) : number; };
    if (logarithmic && !(value > 0 && first.value > 0 && last.value > 0)) return false;
    const double along = CentreAlong(first, axis) + (scaled(value) - scaled(first.value)) /
                                                        (scaled(last.value) - scaled(first.value)) *
                                                        (CentreAlong(last, axis) - CentreAlong(first, axis));
    const bool upright = axis == Lying::Upright;
    const int32_t line = upright ? (valueAxis.left + valueAxis.right) / 2 : (valueAxis.top + valueAxis.bottom) / 2;
    const int32_t alongValues = std::max(kNear, halfStep + 2), alongCategories = std::max(kNear, halfCategory + 2);
    const double pixelAlong = upright ? pixel.y : pixel.x;
    const int32_t pixelAcross = upright ? pixel.x : pixel.y;
    if (std::abs(pixelAlong - along) > alongValues || std::abs(pixelAcross - line) > alongCategories) return false;
    // The relief beside the line, on either side of it, at the point's height; and the series leaving it.
    constexpr int32_t kBeside = 3;
    const auto at = static_cast<int32_t>(std::lround(along));
    const auto anyIn = [&](PictureMarks::Mark mark, int32_t acrossFrom, int32_t acrossTo, int32_t alongFrom,
                           int32_t alongTo) {
        return upright ? marks.AnyIn(mark, acrossFrom, alongFrom, acrossTo, alongTo)
                       : marks.AnyIn(mark, alongFrom, acrossFrom, alongTo, acrossTo);
    };
    const bool covered = anyIn(PictureMarks::Mark::Drawn, line + kBeside, line + kBeside, at, at) ||
                         anyIn(PictureMarks::Mark::Drawn, line - kBeside, line - kBeside, at, at);
    const int32_t end = upright ? marks.GetSize().height : marks.GetSize().width;
    return covered && anyIn(PictureMarks::Mark::Coloured, line - alongCategories, line + alongCategories, 0, end - 1);
}

}  // namespace

bool IsUnderTheRelief(const std::vector<DrawnItem>& items, const PictureMarks& marks, Point pixel,
                      const std::wstring& tooltip, const Rect& valueAxis, int32_t halfStep, Lying axis,
                      int32_t halfCategory, bool logarithmic) {
    // The tooltip may group its number's digits with commas, which read as a decimal comma where there is only one.
    std::vector<double> values;
    for (const auto line : std::views::split(std::wstring_view(tooltip), L'\n')) {
        std::wstring text(line.begin(), line.end());
        if (const auto number = NumberIn(text)) values.push_back(*number);
        std::erase(text, L',');
        if (const auto number = NumberIn(text)) values.push_back(*number);
    }
    const std::vector<Label> labels = LongestLine(NumberLabels(items, axis, {}), axis, /*inOrder=*/true);
    if (labels.size() < 2 || labels.front().value == labels.back().value) return false;
    return std::ranges::any_of(values, [&](double value) {
        return IsUnderTheReliefAt(marks, pixel, value, labels, valueAxis, halfStep, axis, halfCategory, logarithmic);
    });
}

bool PictureMarks::AnyIn(Mark mark, int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, size_.width - 1);
    bottom = std::min(bottom, size_.height - 1);
    if (left > right || top > bottom) return false;
    const std::vector<uint32_t>& sums = sums_[static_cast<size_t>(mark)];
    const auto width = static_cast<size_t>(size_.width) + 1;
    const auto at = [&](int32_t x, int32_t y) { return sums[static_cast<size_t>(y) * width + x]; };
    return at(right + 1, bottom + 1) - at(left, bottom + 1) - at(right + 1, top) + at(left, top) > 0;
}

std::optional<Point> FlatRangePlace(Point pixel, double start, double end, double here, double right, double below) {
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(here)) return std::nullopt;
    const double acrossX = right - here, downY = below - here;
    const bool alongX = std::abs(acrossX) > std::abs(downY);
    const double perPixel = alongX ? acrossX : downY;
    if (!std::isfinite(perPixel) || perPixel == 0 || std::abs(end - start) >= std::abs(perPixel)) return std::nullopt;
    const double offset = std::round((start - here) / perPixel);
    // A place far beyond the picture is no place in it.
    if (std::abs(offset) > 1e6) return std::nullopt;
    const auto moved = static_cast<int32_t>(offset);
    return alongX ? Point{pixel.x + moved, pixel.y} : Point{pixel.x, pixel.y + moved};
}

std::string HitOnNothing(const Image& picture, Point pixel, const std::wstring& tooltip, HitZone zone, int32_t halfStep,
                         Lying axis, int32_t halfCategory) {
    if (tooltip.empty()) return {};
    return HitOnNothing(PictureMarks(picture), pixel, tooltip, zone, halfStep, axis, halfCategory);
}

std::string HitOnNothing(const PictureMarks& marks, Point pixel, const std::wstring& tooltip, HitZone zone,
                         int32_t halfStep, Lying axis, int32_t halfCategory) {
    using enum PictureMarks::Mark;
    if (tooltip.empty()) return {};
    const int32_t alongValues = std::max(kNear, halfStep + 2);
    const auto [reachX, reachY] = NearReach(halfStep, axis);
    const auto anyIn = [&](int32_t left, int32_t top, int32_t right, int32_t bottom, PictureMarks::Mark mark) {
        return marks.AnyIn(mark, left, top, right, bottom);
    };
    if (anyIn(pixel.x - reachX, pixel.y - reachY, pixel.x + reachX, pixel.y + reachY, Drawn)) return {};
    // A zone that spans the plot: a series' colour along it will do. A range's strip runs along the value axis, across
    // the picture when the categories stand one above the other, and is as wide as its category.
    const int32_t w = marks.GetSize().width - 1, h = marks.GetSize().height - 1;
    const int32_t strip = std::max(kNear, halfCategory + 2);
    const auto stripFound = [&] {
        return axis == Lying::Upright ? anyIn(pixel.x - strip, 0, pixel.x + strip, h, Coloured)
                                      : anyIn(0, pixel.y - strip, w, pixel.y + strip, Coloured);
    };
    if (zone == HitZone::Column && stripFound()) {
        Excuse("a range's column");
        return {};
    }
    // A bar of 0 stands where the others start, in a category of its own: a bar's colour across the categories, within
    // the reach along the values, will do, and so will a tint, as pale as a gradient leaves a bar at its lit end.
    const auto baselineFound = [&] {
        return axis == Lying::Upright ? anyIn(0, pixel.y - alongValues, w, pixel.y + alongValues, Tinted)
                                      : anyIn(pixel.x - alongValues, 0, pixel.x + alongValues, h, Tinted);
    };
    if (zone == HitZone::Baseline && baselineFound()) {
        Excuse("a bar of 0");
        return {};
    }
    // A stage's fill may be as pale as a tint: any tint along the row will do, though grey text will not.
    if (zone == HitZone::Row && anyIn(0, pixel.y - kNear, w, pixel.y + kNear, Tinted)) {
        Excuse("a segment's box");
        return {};
    }
    // Along the categories a line's point reaches half way to its neighbours, on a time axis no farther, and a scatter
    // point half a step of its X axis; only a series' colour there will do, as the axes and their labels would be found
    // near every point.
    const int32_t wholeStep = std::max(kNear, 2 * halfStep + 2);
    const bool reachesAcross = zone == HitZone::Category || zone == HitZone::Point || zone == HitZone::Step;
    if (reachesAcross && halfCategory + 2 > kNear) {
        const int32_t alongCategories = halfCategory + 2;
        const int32_t values = zone == HitZone::Step ? wholeStep : alongValues;
        const int32_t x = axis == Lying::Upright ? alongCategories : values;
        const int32_t y = axis == Lying::Upright ? values : alongCategories;
        if (anyIn(pixel.x - x, pixel.y - y, pixel.x + x, pixel.y + y, Coloured)) {
            Excuse(zone == HitZone::Point  ? "a scatter point's step"
                   : zone == HitZone::Step ? "a line's point on a time axis"
                                           : "a line's category");
            return {};
        }
    }
    const int32_t stepX = axis == Lying::Across ? wholeStep : kNear, stepY = axis == Lying::Upright ? wholeStep : kNear;
    if (zone == HitZone::Step && anyIn(pixel.x - stepX, pixel.y - stepY, pixel.x + stepX, pixel.y + stepY, Drawn)) {
        Excuse("a line's point on a time axis");
        return {};
    }
    return "hits agree with the picture: the tooltip " + Text(tooltip) + " at " + std::to_string(pixel.x) + ", " +
           std::to_string(pixel.y) + " names a point where nothing is drawn";
}

std::string NotRepeated(const Drawing& first, const Drawing& second, bool direct3D) {
    if (first.picture.pixels != second.picture.pixels) {
        size_t differ = 0;
        for (size_t i = 0; i < std::min(first.picture.pixels.size(), second.picture.pixels.size()); ++i) {
            differ += first.picture.pixels[i] != second.picture.pixels[i];
        }
        if (direct3D && differ * 2000 < first.picture.pixels.size()) {
            Excuse("Direct3D device made anew");
            return {};
        }
        return "drawing repeats: drawn again, " + std::to_string(differ) + " pixels differ";
    }
    if (first.warnings != second.warnings) return "drawing repeats: drawn again, it gives other warnings";
    return {};
}

std::string WarnedTwice(const std::vector<Status>& warnings) {
    std::map<Status, int> counts;
    for (const Status warning : warnings) {
        if (++counts[warning] == 2) {
            return "drawing repeats: one drawing reports warning " + std::to_string(static_cast<uint32_t>(warning)) +
                   " more than once";
        }
    }
    return {};
}

std::string CopyDiffers(const State& original, const State& copy) {
    return StateDiffers(original, copy, "round trips: in the copy, ", "round trips: the copy's XML differs:");
}

}  // namespace qelmar::sweeps
