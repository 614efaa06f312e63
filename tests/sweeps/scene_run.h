// A scene as a list of single actions, and all that a program and its user can do with the scene's chart.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/sweeps/scenes.h"

namespace qelmar::sweeps {

// Where the actions are taken: a script on a host that has a printer, and data for a chart's sources.
class SceneRun : public devhost::Script {
public:
    explicit SceneRun(devhost::Host& host);

    // Has the chart's control draw it. False when that reports an error.
    bool Draw();
    // Without a window, the first drawing of a Direct3D chart reports that it has turned to 2D.
    bool DrawSomehow() { return Draw() || Draw(); }
    // Some failures only leave a status in the chart, which the next checking function reports. True when one has.
    bool TakeLateFailure();
    // A chart forgets a control that it could not paint on.
    void BindAgain();
    // Closes the control and deletes the chart. False when it is still there.
    bool Delete();
};

// Direct3D is slow to start, and ends with its last chart: this makes one that stays.
void KeepDirect3DStarted(devhost::Host& host);

struct SceneAction {
    enum class Kind {
        Once,        // not to be repeated when it has succeeded
        Repeatable,  // a second time changes nothing
        Forfeit,     // the same, but one failure may be for good
        Gesture,     // a second time may go further, and there is no telling whether it has failed
    };
    // What the host has got, as a text to compare. None when it was told of a failure.
    using Answer = std::optional<std::string>;

    std::string name;
    Kind kind;
    std::function<Answer(SceneRun&)> take;
    bool essential = false;  // without it there is no chart, or nowhere to draw it
};

inline SceneAction::Answer Done(bool done) { return done ? SceneAction::Answer("") : std::nullopt; }

// The scene's lines, which end with its chart in a control. That has a window only if the scene asks for one.
std::vector<SceneAction> SetUpOf(const Scene& scene, const devhost::Language& language, bool mayOpenWindow = true);

SceneAction::Answer PutInControl(SceneRun& run);
SceneAction::Answer Hover(SceneRun& run);
extern const SceneAction kDeletion;

// For a scene that has been set up. The gestures come last.
const std::vector<SceneAction>& Uses();

}  // namespace qelmar::sweeps
