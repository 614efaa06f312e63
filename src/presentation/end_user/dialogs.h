// The dialogs of the context menu. The chart may be replaced or deleted while one is open.
#pragma once

#include "qelmar/settings.h"
#include "qelmar/status.h"

struct HWND__;

namespace qelmar {

class CGraphSlot;

// Stores the font and the colour that the user chooses. False when they cancel.
bool bChooseFont(CGraphSlot& slot, HWND__* owner, FontRole role);

// Exports the chart to the file that the user chooses, and tells them when that fails.
void SaveAsDialog(CGraphSlot& slot, HWND__* owner);

void ShowError(HWND__* owner, Status status);

}  // namespace qelmar
