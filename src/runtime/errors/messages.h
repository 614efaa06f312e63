// The texts that users read, by message id: the host's when it has one, else from the module's own table.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "qelmar/error_record.h"
#include "runtime/errors/error_definitions.h"
#include "runtime/text/inserts.h"

namespace qelmar {

// The ids that code asks for by name. Those of the statuses are in their definitions, those of the menu in its table.
namespace message {
inline constexpr uint32_t kSaveAsTitle = 2081;
inline constexpr uint32_t kDirect3DUnavailable = 4031;
inline constexpr uint32_t kDirect3DNeedsWindow = 4032;
inline constexpr uint32_t kDirect3DDeviceFailed = 4033;
// Inserts: the category, and a line break if there is one. It has a line each for the minimum, the maximum, the opening
// and the closing value.
inline constexpr uint32_t kStockTooltip = 5636;
inline constexpr uint32_t kSampleSeriesName = 6103;     // insert: the number
inline constexpr uint32_t kRangeTooltip = 10740;        // insert: the series' name followed by " = ", or nothing
inline constexpr uint32_t kSampleCategoryName = 11398;  // insert: the number
inline constexpr uint32_t kSizeUnits = 25202;           // six, separated by ";"
inline constexpr uint32_t kJanuary = 28192;             // the other months follow
inline constexpr uint32_t kMonday = 28204;              // the other days follow, up to Sunday
inline constexpr uint32_t kSunday = 28210;
inline constexpr uint32_t kDayLetter = 28577;
inline constexpr uint32_t kHourLetter = 28578;
inline constexpr uint32_t kMinuteLetter = 28579;
inline constexpr uint32_t kSecondLetter = 28580;
inline constexpr uint32_t kMillisecondLetter = 28581;
}  // namespace message

// The message in the current language; empty for an unknown id. One that takes no inserts, such as a menu item or the
// name of a day, is shown as it stands: a percent sign in it is not doubled.
std::wstring MessageText(uint32_t messageId);
std::wstring MessageText(uint32_t messageId, Inserts inserts, const CModuleIdentity& module = kModuleIdentity);

// The message as it is stored, inserts unfilled. It is asked of the host's callback, then of `source`, then of the
// module's table.
std::optional<std::wstring> bLoadMessage(uint32_t messageId, CLanguagePair pair = {},
                                         const CModuleIdentity& module = kModuleIdentity,
                                         ComponentCommandFunction source = nullptr);

// Copies what fits of the stored message, terminated. Answers the length; 0 for an unknown id.
int32_t nCopyMessageText(uint32_t messageId, std::span<wchar_t> buffer, CLanguagePair pair = {});

// The body of the export CommandeComposante.
intptr_t RunComponentCommand(ComponentCommand command, intptr_t data);

}  // namespace qelmar
