// Each damages one input, has the engine read it, and uses what was read.
#pragma once

#include "tests/sweeps/scene_run.h"

namespace qelmar::sweeps {

// Through the DLL, into the chart of a scene that has been set up.
void ReadDescription(SceneRun& run, Round& round, Random& random);
void ReadXml(SceneRun& run, Round& round, Random& random);

// The host cannot hand these in as they are, so they go to the engine that is linked into the driver.
void ReadStream(Round& round, Random& random);
void ReadCompressedBlock(Round& round, Random& random);
void ReadMask(Round& round, Random& random);

}  // namespace qelmar::sweeps
