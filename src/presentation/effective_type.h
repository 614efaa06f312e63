#pragma once

namespace qelmar {

class CGraphSlot;

// Gives the slot a graph of the class that the stored settings call for, with its series ready to be drawn as that.
void SettleEffectiveType(CGraphSlot& slot);

}  // namespace qelmar
