#include "runtime/text/inserts.h"

#include <algorithm>

#include "runtime/text/number_text.h"
#include "runtime/text/scanning.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

constexpr int32_t kMaxWidth = 1024;

// A printf type such as "-8.3s". The host may supply it, so it only shapes an insert and never says what one is.
struct Conversion {
    bool alignLeft = false;
    bool padWithZeros = false;
    size_t width = 0;
    size_t precision = std::wstring::npos;
    wchar_t letter = L's';
};

std::wstring_view TakeWhile(std::wstring_view& text, std::wstring_view units, size_t limit = std::wstring::npos) {
    const std::wstring_view taken = text.substr(0, std::min(text.find_first_not_of(units), limit));
    text.remove_prefix(taken.size());
    return taken;
}

size_t TakeWidth(std::wstring_view& text) { return std::min(ParseInteger(TakeDigits(text)), kMaxWidth); }

// Takes "!type!" from the front of the format, if it is there.
Conversion TakeConversion(std::wstring_view& format) {
    const size_t end = format.find(L'!', 1);
    if (!format.starts_with(L'!') || end == format.npos) return {};
    std::wstring_view type = format.substr(1, end - 1);
    format.remove_prefix(end + 1);

    Conversion conversion;
    const std::wstring_view flags = TakeWhile(type, L"-+ #0");
    conversion.alignLeft = flags.find(L'-') != flags.npos;
    conversion.padWithZeros = !conversion.alignLeft && flags.find(L'0') != flags.npos;
    conversion.width = TakeWidth(type);
    if (!TakeWhile(type, L".").empty()) conversion.precision = TakeWidth(type);
    if (!type.empty()) conversion.letter = type.back();
    return conversion;
}

std::wstring NumberText(int64_t number, const Conversion& conversion) {
    const size_t paddedDigits = conversion.padWithZeros ? conversion.width - (number < 0 && conversion.width > 0) : 1;
    const size_t digits = conversion.precision == std::wstring::npos ? paddedDigits : conversion.precision;
    switch (conversion.letter) {
        case L'c': return std::wstring(1, static_cast<wchar_t>(number));
        case L'x': return FormatText(L"%.*x", static_cast<int>(digits), static_cast<uint32_t>(number));
        case L'X': return FormatText(L"%.*X", static_cast<int>(digits), static_cast<uint32_t>(number));
        default: return IntegerText(number, digits);
    }
}

std::wstring InsertText(const Insert& insert, const Conversion& conversion) {
    const auto* given = std::get_if<std::wstring_view>(&insert.value);
    std::wstring text = given ? std::wstring(given->substr(0, conversion.precision))
                              : NumberText(std::get<int64_t>(insert.value), conversion);
    if (text.size() < conversion.width) {
        text.insert(conversion.alignLeft ? text.size() : 0, conversion.width - text.size(), L' ');
    }
    return text;
}

std::wstring_view Escaped(std::wstring_view unit) {
    if (unit == L"n") return L"\r\n";
    if (unit == L"r") return L"\r";
    if (unit == L"t") return L"\t";
    return unit;
}

}  // namespace

std::wstring FillInserts(std::wstring_view format, Inserts inserts) {
    std::wstring text;
    for (size_t percent = 0; (percent = format.find(L'%')) != format.npos && percent + 1 < format.size();) {
        text += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        if (format.front() == L'0') return text;

        if (const size_t number = ParseInteger(TakeWhile(format, kDigits, 2)); number > 0) {
            const Conversion conversion = TakeConversion(format);
            if (number <= inserts.size()) {
                text += InsertText(inserts.begin()[number - 1], conversion);
            } else if (text.ends_with(L' ') && format.starts_with(L' ')) {
                text.pop_back();
            }
        } else {
            text += Escaped(format.substr(0, 1));
            format.remove_prefix(1);
        }
    }
    return text += format;
}

}  // namespace qelmar
