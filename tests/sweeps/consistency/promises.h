// The promises that hold for any chart, as checks over what the host has read. Each answers a finding, or an empty
// text when the promise holds.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "qelmar/colour.h"
#include "qelmar/geometry.h"
#include "tests/sweeps/consistency/readback.h"

namespace qelmar::sweeps {

// 1. A step that wrote no value leaves each value at its point and series, and the point with its label. Series whose
// values are fetched from a source at each drawing are left out. On a time axis, that sorts its dates, whole points may
// change places.
std::string ValuesMoved(const Values& before, const Values& after, const std::set<int32_t>& fetched = {},
                        bool sorted = false);

// 2. A call that reported an error has changed nothing.
std::string StateChanged(const State& before, const State& after);

// 3. Each setting reads back as it was set.
std::string SettingsLost(const Settings& set, const Settings& read);

// 4. The drawing after a visible change differs from the one before it.
std::string NoEffect(const devhost::Image& before, const devhost::Image& after);

// 5. Nothing is drawn outside the chart's rectangle: not by the painter, and no mark is cut by the picture's edge,
// whose outermost pixels all have the background's colour. A scene without a margin may have its walls and floor
// there, in greys, but no mark in a colour of its own.
std::string OutsideRectangle(const std::vector<devhost::DrawnItem>& items, Size size);
enum class Edge { Clear, MayHoldScenery };
// The walls and floor of a scene are in greys, or in the grid and wall colours the chart was given: in a shade of
// those, lit or in shadow, they are scenery too.
std::string CutAtEdge(const devhost::Image& picture, Edge edge = Edge::Clear, const std::vector<Colour>& scenery = {});

// The labels of a line's or an area's axes stand clear of its lines and fills, wherever the axes cross: the box of a
// text holds no pixel of a colour of its own, but those of the background, of the text itself, and of the scenery (the
// chart's colours of axes, grids and walls). The texts of the legend stand beside the series' symbols, and are left
// out.
std::string LabelOverData(const std::vector<devhost::DrawnItem>& items, const devhost::Image& picture,
                          const std::vector<Colour>& scenery, const std::optional<Rect>& legend);

// 6. An axis shows at least two labels, in order, apart. Its labels are the numbers that stand in a column (or, for
// an axis that lies across, in a row), outside the docked legend.
enum class Lying { Upright, Across };
std::string UnreadableAxis(const std::vector<devhost::DrawnItem>& items, Lying axis,
                           const std::optional<Rect>& legend = {});
// Whether the axis shows one number, longer along it than the whole line of the axis: so short a line, for numbers of
// that font, has no room for a second one beside it.
bool OneLabelLongerThanItsAxis(const std::vector<devhost::DrawnItem>& items, Lying axis, double length,
                               const std::optional<Rect>& legend = {});
// Where an axis lies across the chart, and fewer than two of its numbers are written: whether two of them would fit
// neither way. Its longest number, of `digits` characters as wide as the digits of the one written, would be turned
// longer than half the height that a legend above or below leaves, which the plot keeps; and lying along the axis it
// would not stand clear of the number written at the axis' end and still end within the chart, short of a legend beside
// it. Where none is written, a 0 of one digit, as wide as about half the height of the names beside the other axis'
// `crossing` line (in the same font), stands in its place at that line.
struct AcrossTheChart {
    Size size;
    Rect axisLine;
    std::optional<Rect> legend;
    bool legendBeside = false;
    std::optional<Rect> crossing;
};
bool NoRoomForTwoNumbers(const std::vector<devhost::DrawnItem>& items, const AcrossTheChart& chart, int32_t digits);

// Where an upright logarithmic axis of `length` pixels, over the decades `low` to `high`, writes a single number:
// whether no stride of its numbers has two of them within the axis and each its height apart. Its numbers stand on
// whole decades every 1, 2 or 5 times a power of ten of them, counted from the decade of 1.
bool NoStrideForTwoNumbers(const std::vector<devhost::DrawnItem>& items, double length, double low, double high,
                           const std::optional<Rect>& legend = {});
// The same for a lying logarithmic axis along `chart.axisLine`, whose numbers grow a digit a decade either way from
// 1: whether no stride has two numbers that stand clear of each other lying along the axis (weighed only where the
// number written already stands a line high across it), nor two the height of a line apart whose longer one, turned,
// takes at most half the height that a legend above or below leaves.
bool NoStrideForTwoLyingNumbers(const std::vector<devhost::DrawnItem>& items, const AcrossTheChart& chart, double low,
                                double high);
// Whether every text drawn stands in the title or in the legend: where those and the axes' names and numbers in their
// fonts leave the plot no room, no axis is drawn.
struct TitleAndLegend {
    std::optional<Rect> title;
    std::optional<Rect> legend;
};
bool HoldsTextsOfTitleAndLegendAlone(const std::vector<devhost::DrawnItem>& items, const TitleAndLegend& zones);

// 7. A tooltip at a pixel stands where something is drawn.
// How far from its mark a point of the type is hit, by its renderer's own rule.
enum class HitZone {
    Near,      // within a few steps of a pixel: the mark, or a line's reach of half a value step
    Column,    // anywhere over its category along the value axis, as a range is
    Row,       // anywhere across its box, as a funnel segment or a section of the single column are
    Step,      // a whole value step away, as a line's point is on a time axis
    Category,  // half way to the neighbouring categories, as a line's point is
    Point,     // half a step of either axis, as a scatter point is
    Baseline,  // half a value step of where the bars beside it start, as a bar of 0 is, which shows nothing
};
HitZone HitZoneOf(int32_t type, bool timeAxis = false);
// Where an axis' line begins and ends along its values, in pixels.
struct AxisEnds {
    int32_t from = 0;
    int32_t to = 0;
};
// Half a step of the value axis as drawn: half the widest gap between two neighbouring labels, or between the outer
// label and the end of the axis' line, where the label of that end gave way. Where there are not two labels, half the
// axis' line, or 0 without one.
int32_t HalfValueStep(const std::vector<devhost::DrawnItem>& items, Lying axis,
                      std::optional<AxisEnds> ends = std::nullopt);
// Half the step of a scatter chart's X axis, whose values lie as `values` says: as its labels show it, or where they
// show no step, as its lone points' dots reach (see `HalfCategoryGap`).
int32_t HalfXStep(const std::vector<devhost::DrawnItem>& items, Lying values);
// Half the gap between two neighbouring categories, as a series' line has its corners; 0 where there is no line.
int32_t HalfCategoryGap(const std::vector<devhost::DrawnItem>& items, Lying axis);
// Which pixels of a picture are drawn, coloured or tinted, summed so that a box of any size is asked at once: a hover
// may look across the whole picture, and a step hovers thousands of times over one picture.
class PictureMarks {
public:
    enum class Mark { Drawn, Coloured, Tinted };
    explicit PictureMarks(const devhost::Image& picture);
    // The box holds its edges; what lies outside the picture holds no mark.
    bool AnyIn(Mark mark, int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    Size GetSize() const { return size_; }

private:
    Size size_;
    // Per mark, the count of marked pixels above and left of each corner, (width + 1) x (height + 1).
    std::array<std::vector<uint32_t>, 3> sums_;
};
// `halfStep` widens the reach along the value axis, which lies as `axis` says, and `halfCategory` that of a line's
// or a scatter point along the categories.
std::string HitOnNothing(const PictureMarks& marks, Point pixel, const std::wstring& tooltip,
                         HitZone zone = HitZone::Near, int32_t halfStep = 0, Lying axis = Lying::Upright,
                         int32_t halfCategory = 0);
std::string HitOnNothing(const devhost::Image& picture, Point pixel, const std::wstring& tooltip,
                         HitZone zone = HitZone::Near, int32_t halfStep = 0, Lying axis = Lying::Upright,
                         int32_t halfCategory = 0);
// A bar too short for a pixel, with no bar beside it drawn to show where the bars start, is shown there by its value
// label, or by the value axis' 0, where they all start: the tooltip's number or 0, written and seen in the picture
// within the reach along the values.
bool IsLabelledWhereItStarts(const std::vector<devhost::DrawnItem>& items, const PictureMarks& marks, Point pixel,
                             const std::wstring& tooltip, int32_t halfStep, Lying axis);
// A range hit anywhere over its category whose two ends lie within a pixel of each other has no band to show in that
// column: it is drawn where its ends are, a line that an axis may cover, with its value labels. Where that is, from
// the hovered pixel, the start value and the values under the pixel and under its neighbours one to the right and one
// below; none when the range spans a pixel or more, or the values under the pixel do not change.
std::optional<Point> FlatRangePlace(Point pixel, double start, double end, double here, double right, double below);
// A heat map draws its grid over its cells: a cell narrower than a grid line in the background's colour lies wholly
// under it, and is drawn, and hit, though the picture shows nothing of it. Whether the painting holds such a cell
// under the pixel, or just before it.
bool IsCellUnderTheGrid(const std::vector<devhost::DrawnItem>& items, const devhost::Image& picture, Point pixel);
// A line's point on an axis line is covered by it, the axes being drawn again over the series: what shows of it is the
// line that leaves it, which may run along that axis line and show beside it as no more than a tint. Whether such a
// tint lies within an axis line's zone and within a line point's reach from the pixel (see `HitOnNothing`).
bool IsTintedBesideAnAxis(const PictureMarks& marks, Point pixel, const std::vector<Rect>& axisZones, int32_t halfStep,
                          Lying axis, int32_t halfCategory);
// A value axis' relief is drawn over the series beside its line, and covers a line's or an area's point on that axis:
// the point lies under it, where the axis' labels put the tooltip's value, and its series shows only beyond the relief.
// Whether the pixel lies within a line point's reach of such a covered point (see `HitOnNothing`), with the series'
// colour within that reach across.
bool IsUnderTheRelief(const std::vector<devhost::DrawnItem>& items, const PictureMarks& marks, Point pixel,
                      const std::wstring& tooltip, const Rect& valueAxis, int32_t halfStep, Lying axis,
                      int32_t halfCategory, bool logarithmic);
// A bubble is a disc about its point: where the bounds hide the point, the part of the disc that reaches into the plot
// still shows, and is hit. It shows at a pixel where a tint lies within its smoothed edge of it.
bool IsTintedNear(const devhost::Image& picture, Point pixel);

// 8. Drawing again gives the same drawing, and each warning once.
// Direct3D may shade a few edge pixels otherwise on a device made anew.
std::string NotRepeated(const Drawing& first, const Drawing& second, bool direct3D = false);
std::string WarnedTwice(const std::vector<Status>& warnings);

// 9. What was read back from a copy is what the original answers.
std::string CopyDiffers(const State& original, const State& copy);

// Whether every share that shows is of a series made on a source, whose colour is its own and not the palette's. A
// share too small for a pixel of its own (a millionth of the whole) shows nothing, unless a legend shows its key.
bool EveryShownShareSourced(const std::vector<double>& shares, const std::set<int32_t>& sourced, bool legend);

// Whether any pixel has a colour of a series or a category, not a grey of walls, frames, axes or text.
bool HasColour(const devhost::Image& picture);

// The colour that surrounds the drawing.
devhost::Pixel BackgroundOf(const devhost::Image& picture);
// The numbers among a drawing's texts.
std::optional<double> NumberIn(const std::wstring& text);

}  // namespace qelmar::sweeps
