// The host's XML service, for the flat documents that hold a chart's settings.
//
// An element holds either text or other elements. Attributes, comments and document types are refused like any other
// text that is not well formed.
#pragma once

#include "qelmar/host_ref.h"
#include "qelmar/xml.h"

namespace qelmar::devhost {

HostRef<IXmlService> MakeXmlService();

}  // namespace qelmar::devhost
