// The example scripts, as the charts that the sweeps start from.
#pragma once

#include <string>
#include <vector>

#include "devhost/script/script.h"
#include "tests/sweeps/round.h"

namespace qelmar::sweeps {

struct Scene {
    std::string name;  // "02-line"
    std::string text;
};

// In the order of their names.
const std::vector<Scene>& Scenes();

// Consecutive seeds go through all the scenes.
const Scene& SceneOf(const Round& round);

// Runs the scene, as one step; an error in it is a finding. Its chart is then script.lastChart.
void Play(const Scene& scene, devhost::Script& script, Round& round);

// A script's output that goes nowhere.
inline void Discard(const std::string&) {}

}  // namespace qelmar::sweeps
