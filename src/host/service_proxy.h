#pragma once

#include "qelmar/manager.h"

namespace qelmar {

// The host owns it, and ends it with service_proxy::Destroy.
IServiceProxy* NewServiceProxy();

}  // namespace qelmar
