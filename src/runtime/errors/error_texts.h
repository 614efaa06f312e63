// The text slots of an error of ours. A slot is null or owns its block, as the record's layout demands.
// A text may lie in the slot that it is put into. Refused memory throws std::bad_alloc and keeps the slot.
#pragma once

#include <string_view>

namespace qelmar {

[[nodiscard]] wchar_t* NewText(std::wstring_view text);
void FreeText(wchar_t*& slot) noexcept;

// These answer the slot's new text.
wchar_t* AssignText(wchar_t*& slot, std::wstring_view text);
wchar_t* AppendText(wchar_t*& slot, std::wstring_view text);
// Room for `length` units and a terminator; what fits of the text is kept.
wchar_t* ResizeText(wchar_t*& slot, size_t length);

// With a line break between the two texts. An empty line is not added.
void AppendLine(wchar_t*& slot, std::wstring_view line);
void PrependLine(wchar_t*& slot, std::wstring_view line);

}  // namespace qelmar
