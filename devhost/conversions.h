// The two functions through which the engine has the host convert a dynamic value.
//
// Numbers, durations and the texts that spell a number convert into each other; a real loses its fraction, and what
// does not fit is refused. Dates and times convert through their digits. Everything but an object converts to text.
#pragma once

#include "qelmar/dynamic_value.h"

namespace qelmar::devhost {

extern "C" __declspec(dllexport) ConvertFunction nConversionDepassementExt;
extern "C" __declspec(dllexport) EndConversionFunction FinConversion;

// The same conversion for the stand-in's own use: the ledger does not make it fail.
bool ConvertPayload(const void* payload, ValueType source, ConversionResult& result, ValueType target);

}  // namespace qelmar::devhost
