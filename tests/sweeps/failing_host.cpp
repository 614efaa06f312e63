// Every allocation, and every call of the host that can fail, is an attempt in the ledger. A round makes every
// kStride-th attempt of each action fail in turn; kStride rounds for each scene reach them all.

#include <algorithm>
#include <map>

#include "devhost/painter/recorder.h"
#include "tests/sweeps/holdings.h"
#include "tests/sweeps/scene_run.h"
#include "tests/sweeps/sweeps.h"

namespace qelmar::sweeps {
namespace {

using namespace devhost;
using enum SceneAction::Kind;

// An action is tried again on the chart that its failure has left: only its first try is sure to find it untouched.
constexpr int64_t kStride = 32;

using Drawing = std::vector<DrawnItem>;

// None when the chart cannot be drawn. Of a Direct3D chart, only the legend goes through the painter.
std::optional<Drawing> DrawingOf(SceneRun& run) {
    const Recorder recorder;
    return run.Draw() ? std::optional(recorder.Items()) : std::nullopt;
}

std::string Difference(const Drawing& drawn, const Drawing& expected) {
    const auto look = [](const DrawnItem& item) {
        return std::tie(item.colour, item.bounds.x, item.bounds.y, item.text);
    };
    const auto [is, was] = std::ranges::mismatch(drawn, expected, {}, look, look);
    if (is == drawn.end() && was == expected.end()) return "";
    return "the chart looks different from its item " + std::to_string(is - drawn.begin()) + " on";
}

// How an action has gone.
struct Course {
    SceneAction::Answer answer;
    int64_t attempts = 0;
    bool lackedMemory = false;
    size_t itemsDrawn = 0;
    Drawing drawingAfter;
};

// How a scene goes when nothing fails.
struct Rehearsal {
    std::vector<Course> setUp;
    std::vector<Course> uses;
};

Course Take(const SceneAction& action, SceneRun& run, int64_t failingAttempt = 0) {
    const Recorder recorder;
    Ledger& ledger = TheLedger();
    ledger.FailAttempt(failingAttempt);
    Course course = {action.take(run), ledger.Attempts(), ledger.HasRefusedMemory(), recorder.Items().size()};
    ledger.FailAttempt(0);
    if (run.TakeLateFailure()) course.answer.reset();
    if (!course.answer) run.BindAgain();
    return course;
}

// What is wrong with an action that has reported no failure. A chart does without a font or a picture that the host
// refuses it, but not without memory.
std::string Shortfall(const Course& course, const Course& rehearsed) {
    if (course.answer != rehearsed.answer) return "no failure is reported, and it answers " + *course.answer;
    const bool cutShort = course.lackedMemory && course.itemsDrawn < rehearsed.itemsDrawn;
    return cutShort ? "no failure is reported, and less is drawn" : "";
}

const Rehearsal& Rehearse(const Scene& scene, Round& round) {
    static std::map<std::string, Rehearsal> known;
    Rehearsal& rehearsal = known[scene.name];
    if (!rehearsal.setUp.empty()) return rehearsal;

    Host host;
    SceneRun run(host);
    for (const SceneAction& action : SetUpOf(scene, host.program->language)) {
        rehearsal.setUp.push_back(Take(action, run));
    }
    for (const SceneAction& use : Uses()) {
        round.Watch(scene.name + ", without a failure: " + use.name);
        rehearsal.uses.push_back(Take(use, run));
        rehearsal.uses.back().drawingAfter = DrawingOf(run).value_or(Drawing());
    }
    return rehearsal;
}

class FailingRun {
public:
    explicit FailingRun(Round& round)
        : round_(round),
          scene_(SceneOf(round)),
          rehearsal_(Rehearse(scene_, round)),
          firstAttempt_(1 + (round.seed / Scenes().size() + round.seed % Scenes().size()) % kStride) {}

    // A start that has failed can be made again.
    void Start(Host& host) {
        round_.Watch("attempt " + std::to_string(firstAttempt_) + " fails in the start");
        TheLedger().FailAttempt(firstAttempt_);
        try {
            host.Restart();
        } catch (const std::runtime_error&) {
            round_.Count();
            host.Restart();
        }
        TheLedger().FailAttempt(0);
    }

    // A program that tries each failed call again must end with the very chart that it asked for.
    void Insist(Host& host) {
        SceneRun run(host);
        const std::vector<SceneAction> setUp = SetUpOf(scene_, host.program->language);
        for (size_t i = 0; i < setUp.size(); ++i) FailInTurn(setUp[i], rehearsal_.setUp[i], run);

        for (size_t i = 0; i < Uses().size(); ++i) {
            const SceneAction& use = Uses()[i];
            const Course& course = rehearsal_.uses[i];
            if (!round_.NextChoice()) continue;
            FailInTurn(use, course, run);
            if (course.attempts < firstAttempt_) continue;
            round_.Watch(scene_.name + ": drawing after " + use.name);
            const auto drawing = DrawingOf(run);
            if (!drawing) return round_.Report("the chart cannot be drawn");
            if (use.kind != Gesture) round_.Report(Difference(*drawing, course.drawingAfter));
            if (round_.Failed()) return;
        }
        FailInTurn(kDeletion, {.answer = "", .attempts = kStride}, run);
    }

    // One that takes no notice of failures is left with some other chart, which it can draw and delete.
    void Ignore(Host& host) {
        SceneRun run(host);
        for (const SceneAction& action : SetUpOf(scene_, host.program->language, /*mayOpenWindow=*/false)) {
            const bool done = Try(action, run, firstAttempt_).answer.has_value();
            if (!done && action.essential) Take(action, run);
        }
        round_.Watch(scene_.name + ": drawing and deleting after failures that were ignored");
        if (!run.DrawSomehow()) round_.Report("the chart cannot be drawn");
        if (!run.Delete()) round_.Report("the chart cannot be deleted");
    }

private:
    Course Try(const SceneAction& action, SceneRun& run, int64_t attempt) {
        round_.Watch(scene_.name + ": attempt " + std::to_string(attempt) + " fails in: " + action.name);
        const Course course = Take(action, run, attempt);
        if (course.attempts >= attempt) round_.Count();
        return course;
    }

    // Ends with the action done.
    void FailInTurn(const SceneAction& action, const Course& rehearsed, SceneRun& run) {
        for (int64_t attempt = firstAttempt_; attempt <= rehearsed.attempts; attempt += kStride) {
            const Course course = Try(action, run, attempt);
            if (!course.answer) continue;
            if (action.kind != Gesture) round_.Report(Shortfall(course, rehearsed));
            if (action.kind == Once) return;
        }
        round_.Watch(scene_.name + ": after the failures: " + action.name);
        const SceneAction::Answer answer = Take(action, run).answer;
        if (answer == rehearsed.answer || action.kind == Forfeit) return;
        round_.Report("it answers " + answer.value_or("a failure") + "\nin place of " +
                      rehearsed.answer.value_or("a failure"));
    }

    Round& round_;
    const Scene& scene_;
    const Rehearsal& rehearsal_;
    const int64_t firstAttempt_;
};

}  // namespace

void FailEachAttempt(Round& round) {
    const Recorder drawsNothing(Recorder::Log::Off);
    FailingRun failing(round);
    round.Report(WhatIsKeptBy([&] {
        Host host;
        failing.Start(host);
        failing.Insist(host);
        failing.Ignore(host);
    }));
}

}  // namespace qelmar::sweeps
