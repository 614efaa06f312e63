// A chart of a scene in a control, the steps that vary it, and the promises checked after each step.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/sweeps/consistency/promises.h"
#include "tests/sweeps/scene_run.h"

namespace qelmar::sweeps {

// A setting with a getter.
struct Knob {
    std::string_view function;  // called as FUNCTION(chart, code, value), read as FUNCTION(chart, code)
    int32_t code;
    std::vector<devhost::Value> choices;
    bool direct3DOnly = false;
    bool visible = false;  // every chart shows it
    std::string Key() const { return std::string(function) + ' ' + std::to_string(code); }
};

const std::vector<Knob>& Knobs();

class Checker {
public:
    Checker(devhost::Host& host, Round& round, bool direct3D);

    // Plays the scene and puts its chart into a control of that size, in a window if Direct3D may draw.
    void SetUp(const Scene& scene, Size size);

    // Draws through the control, then paints once more on a recorder; checks what every drawing must hold.
    Drawing Observe(std::string what = "DrawChart");

    // A step that writes no value: values stay.
    void WithoutWriting(const std::string& what, const std::function<void()>& step);
    // Saves the chart as a picture, which draws it where the sweep does not look.
    void Export();
    // Gives the control another size, which draws the chart again where the sweep does not look.
    void Resize(Size to);
    // A call that may be refused: if it is, nothing has changed.
    void MayRefuse(const std::string& what, const std::function<devhost::Outcome()>& call);
    // Sets a knob, and remembers what it must read back.
    void Set(const Knob& knob, const devhost::Value& value);  // once the end user has chosen, for the record only
    // A change that every drawing shows: the next drawing must differ from the last.
    void ExpectChange(const std::string& what) { pendingChange_ = what; }
    // Gives the chart a title; only one unlike the last changes the drawing.
    void GiveTitle(const std::wstring& text);
    // Draws twice more, and compares.
    void DrawAgain();
    // Hovers over a grid of pixels; each tooltip must stand where something is drawn, and name no point that the
    // bounds hide.
    void HoverEverywhere(int32_t step);
    // The XML back into this chart, and with the stream into a new one. A test may break the chart between the
    // saving and the loading.
    void RoundTrip(const std::function<void()>& betweenSaveAndLoad = {});
    // The end user changes settings, which then win over the program's at each drawing request.
    void TakeSettingsAsTheyAre() { endUserChanged_ = true; }
    // The end user chooses a command from the chart's menu, and the settings are then theirs. Going back to the first
    // zoom takes the bounds of both axes away, and every category and value shows again.
    void Choose(MenuId command);

    devhost::Outcome Call(std::string_view function, const auto&... arguments) {
        return run.host.program->Call(function, run.lastChart, arguments...);
    }
    devhost::Outcome CallWith(std::string_view function, std::vector<devhost::Value> arguments);

    Values ReadValues();
    Settings ReadSettings();
    State ReadState();
    int32_t DrawnType();
    bool IsDirect3D(int32_t type) const { return type >= 11 && type <= 22; }
    devhost::ChartControl& Control() { return **run.control; }

    // Each promise reports its first finding in a round: what follows would mostly repeat it.
    void Report(const std::string& finding);

    Round& round;
    SceneRun run;
    const bool direct3D;

    // What the sweep knows of the chart.
    int32_t sceneType = 2;
    Size size = {400, 260};
    std::set<int32_t> fetched;      // series bound to a source that is fetched at each drawing
    std::set<int32_t> fetchedOnce;  // of those, the ones whose source fetches at its first drawing only
    std::set<int32_t> sourced;      // series made on a source, which have a colour of their own from the start
    Settings set;                   // by Knob::Key
    std::wstring title;             // the last one given; the end user changes its font only
    std::optional<int32_t> typeSet;
    std::optional<std::pair<double, double>> categoryBounds;
    std::optional<std::pair<double, double>> valueBounds;
    bool linked = false, ownColours = false, timeAxis = false, logarithmic = false, swapped = false, labelsOff = false,
         ownAxisTexts = false, colourStops = false;
    std::optional<Drawing> last;
    std::vector<std::string> findings;

private:
    void NoteTheRecordedLayout(Drawing& drawing);
    void CheckDrawing(const Drawing& drawing);
    void CheckAxes(const Drawing& drawing, int32_t type);
    void CheckLabelsClear(const Drawing& drawing, int32_t type);
    std::optional<std::pair<double, double>> HeldValueBounds() const;
    int32_t LongestNumberDigits();
    std::pair<double, double> LogarithmicDecades();
    int32_t ExpectedType(int32_t set, int32_t drawn);
    bool CategoriesStandUpright();
    int32_t ReliefDepth();
    bool StepsHaveOwnColours();
    bool SlicesInSourcedColours(int32_t type, bool legend);
    bool LegendStandsBeside(const Rect& legend);
    bool IsReversedPair(int32_t type, Point pixel);
    bool IsBarOfZero(int32_t type, Point pixel, int32_t halfStep);
    bool IsPlacedByItsX(Point pixel);
    std::optional<Point> FlatRangeAt(int32_t type, Point pixel);
    std::optional<Point> QuoteMiddleAt(int32_t type, Point pixel);
    void FollowTheLevelView(int32_t type);

    std::optional<std::string> pendingChange_;
    std::map<std::string, std::string> drawnSettings_;  // each visible setting changed since the last drawing, as drawn
    bool endUserChanged_ = false;
    std::set<std::string> reported_;
};

}  // namespace qelmar::sweeps
