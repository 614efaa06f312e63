// One round of each sweep. The table in main.cpp names them.
#pragma once

#include "tests/sweeps/round.h"

namespace qelmar::sweeps {

void MakeHostileCalls(Round& round);
void ReadDamagedInput(Round& round);
void FailEachAttempt(Round& round);
void KeepNothing(Round& round);
void CheckConsistency(Round& round);

}  // namespace qelmar::sweeps
