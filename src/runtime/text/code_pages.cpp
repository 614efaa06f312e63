#include "runtime/text/code_pages.h"

#include <windows.h>

#include <algorithm>
#include <bit>

#include "runtime/numeric.h"

namespace qelmar {
namespace {

using namespace code_page;

constexpr uint32_t kUnicodeCharset = 10;

constexpr struct {
    uint32_t charset;
    uint32_t codePage;
} kCodePages[] = {
    {ANSI_CHARSET, kWestern},
    {SYMBOL_CHARSET, CP_SYMBOL},
    {kUnicodeCharset, kUtf16},
    {SHIFTJIS_CHARSET, 932},
    {HANGUL_CHARSET, 949},
    {JOHAB_CHARSET, 1361},
    {GB2312_CHARSET, 936},
    {CHINESEBIG5_CHARSET, 950},
    {GREEK_CHARSET, 1253},
    {TURKISH_CHARSET, 1254},
    {VIETNAMESE_CHARSET, 1258},
    {HEBREW_CHARSET, 1255},
    {ARABIC_CHARSET, 1256},
    {BALTIC_CHARSET, 1257},
    {RUSSIAN_CHARSET, 1251},
    {THAI_CHARSET, 874},
    {EASTEUROPE_CHARSET, 1250},
    {OEM_CHARSET, kWestern},
    {kUtf16, kUtf16},
    {kUtf16BigEndian, kUtf16BigEndian},
    {kUtf32, kUtf32},
    {kUtf32BigEndian, kUtf32BigEndian},
    {kUtf8, kUtf8},
};

// The bytes in which Windows-1252 differs from the first 256 code points. The five unassigned ones stand for
// themselves.
constexpr uint8_t kFirstSpecialByte = 0x80;
constexpr std::wstring_view kSpecialUnits = L"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecialUnits.size() == 32);

constexpr bool IsSpecial(uint32_t code) { return code - kFirstSpecialByte < kSpecialUnits.size(); }

void AppendCodePoint(std::wstring& text, uint32_t code) {
    constexpr uint32_t kFirstPair = 0x10000;
    constexpr uint32_t kLastCodePoint = 0x10FFFF;
    if (code < kFirstPair) {
        text += static_cast<wchar_t>(code);
    } else if (code > kLastCodePoint) {
        text += L'\uFFFD';
    } else {
        text += static_cast<wchar_t>(HIGH_SURROGATE_START + ((code - kFirstPair) >> 10));
        text += static_cast<wchar_t>(LOW_SURROGATE_START + ((code - kFirstPair) & 0x3FF));
    }
}

std::wstring FromUnicodeUnits(std::string_view bytes, size_t unitSize, std::endian order) {
    std::wstring text;
    for (; bytes.size() >= unitSize; bytes.remove_prefix(unitSize)) {
        uint32_t code = 0;
        for (size_t i = 0; i < unitSize; ++i) {
            code = code << 8 | static_cast<uint8_t>(bytes[order == std::endian::big ? i : unitSize - 1 - i]);
        }
        AppendCodePoint(text, code);
    }
    return text;
}

std::wstring FromWestern(std::string_view bytes) {
    std::wstring text(bytes.size(), L'\0');
    std::ranges::transform(bytes, text.begin(), nCp1252ToWide);
    return text;
}

// `convert` takes a buffer and its size, and answers the size it needs when it is given none.
template <class Text, class Convert>
Text MeasureAndConvert(Convert convert) {
    Text text(convert(nullptr, 0), 0);
    if (!text.empty()) text.resize(convert(text.data(), Saturate(text.size())));
    return text;
}

}  // namespace

uint32_t nCharsetToCodePage(uint32_t charset) {
    for (const auto& row : kCodePages) {
        if (row.charset == charset) return row.codePage;
    }
    return kSystem;
}

wchar_t nCp1252ToWide(char byte) {
    const auto code = static_cast<uint8_t>(byte);
    return IsSpecial(code) ? kSpecialUnits[code - kFirstSpecialByte] : code;
}

std::optional<char> nWideToCp1252(wchar_t unit) {
    if (IsSpecial(unit)) return std::nullopt;
    if (unit <= UINT8_MAX) return static_cast<char>(unit);
    const size_t index = kSpecialUnits.find(unit);
    if (index == kSpecialUnits.npos) return std::nullopt;
    return static_cast<char>(kFirstSpecialByte + index);
}

bool bIsCp1252Text(std::wstring_view text) { return std::ranges::all_of(text, bIsCp1252Char); }

std::wstring MultiByteToWide(std::string_view bytes, uint32_t codePage) {
    switch (codePage) {
        case kWestern: return FromWestern(bytes);
        case kUtf16: return FromUnicodeUnits(bytes, sizeof(char16_t), std::endian::little);
        case kUtf16BigEndian: return FromUnicodeUnits(bytes, sizeof(char16_t), std::endian::big);
        case kUtf32: return FromUnicodeUnits(bytes, sizeof(char32_t), std::endian::little);
        case kUtf32BigEndian: return FromUnicodeUnits(bytes, sizeof(char32_t), std::endian::big);
    }
    return MeasureAndConvert<std::wstring>([&](wchar_t* buffer, int size) {
        return MultiByteToWideChar(codePage, 0, bytes.data(), Saturate(bytes.size()), buffer, size);
    });
}

std::string WideToMultiByte(std::wstring_view text, uint32_t codePage) {
    return MeasureAndConvert<std::string>([&](char* buffer, int size) {
        return WideCharToMultiByte(codePage, 0, text.data(), Saturate(text.size()), buffer, size, nullptr, nullptr);
    });
}

ERuntimeStatus nHostStrFromAnsi(CHostString& out, std::string_view bytes, uint32_t codePage) {
    const std::wstring text = MultiByteToWide(bytes, codePage);
    out.vEmpty();
    return text.empty() && !bytes.empty() ? ERuntimeStatus::WrongType : out.nAssign(text);
}

}  // namespace qelmar
