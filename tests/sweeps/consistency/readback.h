// What the host can read of a chart: its values, its settings, its XML and its drawing.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devhost/call_interface.h"
#include "devhost/painter/image.h"
#include "devhost/painter/recorder.h"
#include "devhost/program.h"

namespace qelmar::sweeps {

// Every value of the chart's series, by point, with the label of the point's category.
struct Values {
    std::vector<std::wstring> labels;           // by point, from 1
    std::vector<std::vector<double>> bySeries;  // by series, from 1; each as long as labels
    bool operator==(const Values&) const = default;
};

// The settings that the sweep has set, by a name such as "ChartParameter 15", as the getters answer them.
using Settings = std::map<std::string, std::string>;

// All that a refused call must leave as it was.
struct State {
    std::string xml;
    Values values;
    Settings settings;
    bool operator==(const State&) const = default;
};

// One drawing, as the host received it.
struct Drawing {
    devhost::Image picture;
    std::vector<devhost::DrawnItem> items;  // from a second painting of the same chart, recorded
    bool categoriesUpright = false;         // in that painting
    int32_t paintedType = -1;               // as it began
    std::optional<Rect> legend;             // docked there, as it measured
    std::optional<Rect> title;
    bool legendBeside = false;
    std::optional<Rect> horizontalAxis, verticalAxis;  // the hit zones of the axis lines there
    std::vector<Status> warnings;                      // of the drawing request
    bool failed = false;
    Status error = Status::Ok;
};

// Reads up to a bound of series and points, so that a huge chart stays cheap.
Values ReadValues(devhost::Program& program, const std::wstring& chart, int32_t series, int32_t points);

// A getter's answer as a text that compares as the value does: booleans and integers alike.
std::string Normalised(const devhost::Value& value);
std::string Normalised(const devhost::Outcome& outcome);

}  // namespace qelmar::sweeps
