#pragma once

#include "devhost/library.h"

namespace qelmar::sweeps {

// Redirects the DLL's imports of Windows' modal dialogs, so that each answers at once: a font is chosen, a file in
// the scratch folder, and no printer.
void AnswerDialogs(const devhost::Library& library);

}  // namespace qelmar::sweeps
