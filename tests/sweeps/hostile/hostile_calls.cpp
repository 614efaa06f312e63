#include "tests/sweeps/scenes.h"
#include "tests/sweeps/sweeps.h"

namespace qelmar::sweeps {

void MakeHostileCalls(Round& round) {
    devhost::Host host;
    devhost::Script script(host, Discard);
    Play(SceneOf(round), script, round);
    round.Step("a draw");
    script.SaveUnlessSaved();
}

}  // namespace qelmar::sweeps
