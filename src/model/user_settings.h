// What the end user has changed in a chart, kept in the host's store from one run to the next.
//
// It is saved with a checksum of the settings that the program gave, and applies only while the program gives the same.
// Neither a failure of the store nor a damaged text is reported.
#pragma once

#include <cstdint>

namespace qelmar {

class CGraph;

// A running program's chart gets the option only if the host opens its store.
void SetPersistence(CGraph& graph, bool on);

// Before a drawing: applies the saved settings to the stored ones.
void LoadUserSettings(CGraph& graph);
// After the user has changed the chart and it has been drawn.
void SaveUserSettings(CGraph& graph);
// The stored settings are now the user's doing, so they must not be taken for the program's.
void NoteUserSettings(CGraph& graph);

uint32_t nSettingsChecksum(const CGraph& graph);

}  // namespace qelmar
