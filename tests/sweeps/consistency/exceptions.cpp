/*
 * Keeps the table of deliberate departures from the promises and looks entries up by name. A check
 * that finds a departure it should tolerate calls Excuse with the entry's name and then reports
 * nothing, as HitOnNothing and NotRepeated do. The name is the only link between a check and its
 * entry, so the two spellings must change together. A name that is missing here stops the process,
 * but only when a run reaches that check. The table is constant and private to this source; other
 * code reaches it through the two end pointers or through Excuse.
 */
#include "tests/sweeps/consistency/exceptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace qelmar::sweeps {
namespace {

// Each entry gives the name that checks use, the number of the promise it loosens, and the reason
// in words. Names must be unique, since the search stops at the first match and a second entry of
// the same name would never be found. The order carries no meaning, so a new entry may go
// anywhere. An entry that no check names goes unnoticed here; only the opposite case is caught.
// Reasons are split into literals that the language joins as they stand, so a piece that goes on
// in the next needs its space at the end.
constexpr Exception kExceptions[] = {
    {"linked series", 1,
     "the series of a linked chart are copied afresh at every drawing: a value written into a copy goes"},
    {"points without a date first", 1,
     "a time axis sorts its points by date and puts those without one first: each point keeps its label and its "
     "values, but its place moves"},
    {"fetched series", 1, "a series bound to a source with refresh on takes the source's values at every drawing"},
    {"camera of a flat chart", 3, "View3D answers only for a Direct3D chart; any other answers 0"},
    {"level view", 3,
     "seen from the front, a Direct3D chart that fits itself sets its elevation so that the eye is level with the "
     "scene's centre"},
    {"Direct3D fallback", 3, "a Direct3D chart that cannot be drawn takes its 2D type for good, and reports 60014"},
    {"the form of a flat pie", 3,
     "a flat pie, donut or half pie is drawn as the mesh or multi-level form its options ask"},
    {"gradient of a type without one", 3, "ParameterGradient reads false for a type that has no gradient"},
    {"the end user's changes", 3,
     "what the end user chooses from the menu is saved, and loaded over the program's settings at each drawing"},
    {"values of the stream", 9,
     "a series' description holds its source and settings, not its values or its categories"},
    {"a copy without the link", 9,
     "the link is no setting: the series a linked chart copies come back empty, and the series that follow them "
     "change places with them at each drawing"},
    {"fetched values unsorted", 9,
     "without the categories, a copy cannot sort a fetched series by date: its values come back, in delivery order"},
    {"scenery at the edge", 5,
     "a 3D scene fills its picture: its walls and floor may reach the edge, its marks may not"},
    {"a legend that takes the room", 6,
     "a docked legend is as wide or as high as its entries measure: a long name may leave the axes no room"},
    {"an axis too short for its numbers", 6,
     "numbers of a large font on a short axis: where one is longer than the axis, or the longest fits turned in half "
     "the chart's height and along the axis beside the first neither, no second one has room; where the first is a 0 "
     "that gives way to a name at the corner, none is written"},
    {"decades too close for their numbers", 6,
     "a logarithmic axis writes its numbers on whole decades, every 1, 2 or 5 times a power of ten of them from the "
     "decade of 1: where each such stride is shorter than a number's height or holds one decade alone, or, lying, "
     "leaves no two numbers clear of each other along the axis nor room to turn them, one number is all it can "
     "write"},
    {"no room for a plot", 6,
     "a chart whose title, legend and axes' labels in their fonts leave the plot no room draws its title and legend "
     "alone"},
    {"no margin", 5, "a chart too small for its margins is drawn without them, and says so with warning 60100"},
    {"Direct3D device made anew", 8,
     "a new Direct3D device may shade a few edge pixels otherwise: up to 1 in 2000 may differ"},
    {"Direct3D without data", 4,
     "a Direct3D chart with nothing its type can show draws nothing at all, its title and legend neither"},
    {"nothing in the palette's colours", 4,
     "a chart with nothing coloured to show (no values, or a multi-level pie refusing a negative one) shows no "
     "palette"},
    {"a slice in its series' own colour", 4,
     "a slice takes the colour of the series of its category's number, and a series made on a source has one of its "
     "own: the palette shows nowhere when every slice has such a colour"},
    {"a heat map's colour scale", 4,
     "a heat map colours its cells and its legend from its colour scale: the palette shows nowhere in it"},
    {"a waterfall's own colours", 4,
     "a waterfall colours its steps, and their legend, by their kinds from its own colours: the palette shows only "
     "for a kind without one"},
    {"a surface's colour scale", 4,
     "a surface with colour stops colours its mesh from them, by height: the palette shows nowhere in it"},
    {"Direct3D points", 7, "a Direct3D chart tells nothing about its points (60027): the tooltip is its own"},
    {"a range's column", 7,
     "a range is hit anywhere above or below its category, however far from its band: a click there selects it"},
    {"a range flatter than a pixel", 7,
     "a range whose ends lie within a pixel of each other is hit over its category as every range, but has no band "
     "there: it shows where its ends lie, maybe under an axis line, with its value labels"},
    {"a stock point's category", 7,
     "a stock point is hit anywhere across its category within its values' reach, though its candle or its bar and "
     "ticks stand over the middle of the category only: a click beside them selects it"},
    {"a segment's box", 7,
     "a funnel segment is hit across its box at its top width, and the single column across its picture's "
     "rectangle: beside the narrowing body or the picture's transparent parts too"},
    {"a bar of 0", 7,
     "a bar or a stack of 0 or of less than a pixel, or a waterfall's step of no value or of less than a pixel, has no "
     "length and shows nothing; it is hit within half a value step of where the bars beside it start, of its own value "
     "label or of the value axis' 0 where no bar beside it is drawn, or of the level where the step before it ends"},
    {"a line's category", 7,
     "a line's point is hit over its whole category, half way to its neighbours and as far beyond the first and last "
     "point, where no line is drawn"},
    {"a line's point under an axis line", 7,
     "the axis lines are drawn again over the series: a line's point on one is covered by it, and a line leaving it "
     "along that axis line shows beside it only as a pale tint, though the point is drawn and hit there"},
    {"a line's point under the relief", 7,
     "a value axis' relief is drawn over the series beside its line: a line's or an area's point on that axis lies "
     "under it, at its value's height, and its series shows only beyond the relief, though the point is drawn and hit "
     "there"},
    {"a scatter point's step", 7,
     "a scatter point is the nearest within half a step of both its axes: beside it along X as far as half the X "
     "axis' step"},
    {"a line's point on a time axis", 7,
     "on a time axis a line's point is hit up to a whole value step away from it, not half a step as elsewhere, and "
     "along the axis within an eighth of its step of the point's time, where no line need be drawn"},
    {"a cell under the grid", 7,
     "a heat map draws its grid over its cells: in the background's colour, a grid line hides a cell no wider than "
     "itself, which is drawn and hit all the same"},
    {"a minimum above its maximum", 7,
     "a minimum-maximum pair whose minimum is the greater is drawn as no bar, and hit between its two values all the "
     "same"},
    {"a bubble's disc", 7,
     "a bubble whose point lies beyond a bound shows the part of its disc that reaches into the plot, in relief as "
     "far as its back wall beside it, and is hit there"},
    {"places on a time axis", 7,
     "a time axis places its points by their dates, not by their numbers: a point's number says nothing of whether the "
     "category bounds hide it"},
};

}  // namespace

// Together with ExceptionsEnd this gives a half-open range: start here, and stop on reaching the
// end pointer without reading it. The table's length stays unknown outside, so adding an entry
// changes no caller.
const Exception* ExceptionsBegin() { return std::begin(kExceptions); }
// One past the last entry, never an entry itself. Its distance from ExceptionsBegin is the number
// of entries.
const Exception* ExceptionsEnd() { return std::end(kExceptions); }

// The result refers into the table, which lives as long as the process, so a caller may keep it.
// The checks in promises.cpp drop it and call this only to prove that the entry exists.
// HitOnNothing, for example, calls it with "a bar of 0" once it has found a bar's colour along the
// baseline, and then returns an empty finding.
const Exception& Excuse(std::string_view name) {
    // Compares the text of the names, not their addresses, so a literal in another source matches.
    // Case and spaces count: "direct3D points" would not find "Direct3D points".
    const auto* found = std::ranges::find(kExceptions, name, &Exception::name);
    // The end pointer means that no name matched. It must be caught before the return below, which
    // would otherwise read past the table.
    if (found == std::end(kExceptions)) {
        // A string_view need not end in a null character, so the length is passed along with the
        // text; printf expects it as an int, hence the cast.
        std::printf("the sweep passes over a check with no exception named \"%.*s\"\n", static_cast<int>(name.size()),
                    name.data());
        // There is no entry to return a reference to, and a wrong name is a mistake in the sweep
        // rather than a finding about a chart, so it is not reported as one. Unlike an assert,
        // this also stops a build with NDEBUG defined.
        std::abort();
    }
    // Found points at an entry here, as the branch above does not return.
    return *found;
}

}  // namespace qelmar::sweeps
