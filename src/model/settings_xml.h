// The settings that an end user can change, as an XML text in UTF-8. The host's XML service writes and parses it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qelmar {

class CGraph;
class CXError;

// The settings as last drawn. None on failure, which sets `error`.
std::optional<std::string> bSaveSettingsXml(const CGraph& graph, CXError& error);

// Applies the values that the text has to the stored settings. A text that is no chart's changes nothing.
bool bLoadSettingsXml(CGraph& graph, std::string_view text, CXError& error);

}  // namespace qelmar
