#pragma once

namespace qelmar {

class CDataSequence;

// Gives a new series or category list the tables through which the host calls it.
void InstallHostFaces(CDataSequence& object);

}  // namespace qelmar
