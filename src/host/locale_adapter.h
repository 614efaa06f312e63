#pragma once

#include "qelmar/host_services.h"

namespace qelmar {

// The services themselves when they are null or of version 5 or later; else the one adapter, now in front of them.
ILocaleServices* pAdaptLocaleServices(ILocaleServices* services);

}  // namespace qelmar
