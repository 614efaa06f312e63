/*
 * Reads the example scripts once, at the first call of Scenes(), and lets a round's seed pick one
 * to run.
 */
#include "tests/sweeps/scenes.h"

#include <algorithm>

#include "devhost/files.h"

namespace qelmar::sweeps {
namespace {

std::vector<Scene> ReadScenes() {
    std::vector<Scene> scenes;
    for (const auto& entry : std::filesystem::directory_iterator(L"examples")) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == L".chart")
            scenes.push_back({file.stem().string(), devhost::ReadWholeFile(file).value()});
    }
    // A directory is listed in no guaranteed order, and a seed picks by index, so replaying a seed
    // depends on this sort.
    std::ranges::sort(scenes, {}, &Scene::name);
    return scenes;
}

}  // namespace

const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes = ReadScenes();
    return scenes;
}

// With 10 scenes, seeds 20 and 21 give the first and the second.
const Scene& SceneOf(const Round& round) { return Scenes()[round.seed % Scenes().size()]; }

void Play(const Scene& scene, devhost::Script& script, Round& round) {
    round.Step("the scene " + scene.name);
    if (script.RunText(scene.text, scene.name) != devhost::ExitStatus::Success) round.Report("the scene has an error");
}

}  // namespace qelmar::sweeps
