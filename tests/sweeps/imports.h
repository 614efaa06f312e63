// Other answers for some of the DLL's calls into Windows, put into its table of imports. They last until it is
// unloaded.
#pragma once

#include "devhost/library.h"

namespace qelmar::sweeps {

// Each modal dialog answers at once: a font is chosen, a file in the scratch folder, and no printer.
void AnswerDialogs(const devhost::Library& library);

// As on a machine without it: its charts fall back to 2D.
void WithholdDirect3D(const devhost::Library& library);

}  // namespace qelmar::sweeps
