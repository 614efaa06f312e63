/*
 * Builds, replaces and frees the heap texts of an error. The functions that change a text work out
 * the whole new one first and hand it to AssignText, which puts it into the slot and frees the old
 * block last.
 */
#include "runtime/errors/error_texts.h"

#include <memory>
#include <string>
#include <utility>

#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

// An empty text on either side leaves out the line break, so the first line of a slot does not
// start behind a blank one.
std::wstring JoinLines(std::wstring_view first, std::wstring_view second) {
    return std::wstring(first).append(first.empty() || second.empty() ? L"" : L"\r\n").append(second);
}

}  // namespace

wchar_t* NewText(std::wstring_view text) {
    // The array is zero-filled, so the extra unit is the terminator. An empty text still gets a
    // block of one unit, not null.
    auto block = std::make_unique<wchar_t[]>(text.size() + 1);
    text.copy(block.get(), text.size());
    return block.release();
}

// The slot is null before the block goes, so a second call deletes null, which does nothing.
void FreeText(wchar_t*& slot) noexcept { delete[] std::exchange(slot, nullptr); }

wchar_t* AssignText(wchar_t*& slot, std::wstring_view text) {
    // The new block exists before the slot changes. If the allocation throws, the old text is
    // still in place, and `text` may point into the old block, which is freed only after the copy.
    wchar_t* old = std::exchange(slot, NewText(text));
    FreeText(old);
    return slot;
}

wchar_t* AppendText(wchar_t*& slot, std::wstring_view text) {
    return AssignText(slot, std::wstring(TextOrEmpty(slot)).append(text));
}

wchar_t* ResizeText(wchar_t*& slot, size_t length) {
    std::wstring text(TextOrEmpty(slot));
    // A longer length is filled up with zeros, a shorter one cuts the end off: "abcd" resized to 2
    // becomes "ab" in a block of 3 units.
    text.resize(length);
    return AssignText(slot, text);
}

void AppendLine(wchar_t*& slot, std::wstring_view line) {
    if (!line.empty()) AssignText(slot, JoinLines(TextOrEmpty(slot), line));
}

void PrependLine(wchar_t*& slot, std::wstring_view line) {
    if (!line.empty()) AssignText(slot, JoinLines(line, TextOrEmpty(slot)));
}

}  // namespace qelmar
