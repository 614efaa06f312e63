// The typed parameters of an error. The id decides what the payload holds, and so how it is kept and let go.
#pragma once

#include "qelmar/error_record.h"

namespace qelmar {

bool IsKnownParameter(uint32_t id);

// An object of one module is not handed to an error of another.
bool StaysInItsModule(uint32_t id);

// Copies the text or the number at `value`, or takes a reference to the object there.
ErrorParameter MakeParameter(uint32_t id, const void* value);
void ReleaseParameter(const ErrorParameter& parameter) noexcept;

// The value from which MakeParameter makes an equal parameter.
const void* ValueOf(const ErrorParameter& parameter);

}  // namespace qelmar
