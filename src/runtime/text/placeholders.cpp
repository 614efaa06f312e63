/*
 * Tests masks for placeholders and fills them in a copy, where a missing second spelling is an
 * empty text that matches nothing.
 */
#include "runtime/text/placeholders.h"

#include "runtime/text/text_helpers.h"

namespace qelmar {

std::wstring FillPlaceholders(std::wstring_view mask, std::initializer_list<PlaceholderValue> values) {
    std::wstring text(mask);
    for (const PlaceholderValue& value : values) {
        ReplaceAll(text, value.placeholder.spelling, value.text);
        ReplaceAll(text, value.placeholder.otherSpelling, value.text);
    }
    return text;
}

bool HasPlaceholder(std::wstring_view mask, const Placeholder& placeholder) {
    const auto occurs = [&](std::wstring_view spelling) {
        // find places an empty text at 0, so a placeholder with one spelling would seem present in
        // any mask.
        return !spelling.empty() && mask.find(spelling) != mask.npos;
    };
    return occurs(placeholder.spelling) || occurs(placeholder.otherSpelling);
}

}  // namespace qelmar
