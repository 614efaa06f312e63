#include "runtime/masks/number_writer.h"

#include <algorithm>
#include <utility>

#include "runtime/text/scanning.h"

namespace qelmar {
namespace {

bool IsDigitPosition(wchar_t unit) { return unit == L'0' || unit == L'9'; }

class NumberWriter {
public:
    NumberWriter(const DecimalNumber& number, std::wstring_view section, const NumberStyle& style)
        : number_(number),
          style_(style),
          section_(section),
          rest_(section),
          digits_(number.integer),
          spare_(CountIntegerPositions(section) - number.integer.size()),
          lastNine_(section.rfind(L'9')),
          lastDigitPosition_(section.find_last_of(L"09")),
          lastBeforeSign_(section.find_last_not_of(L" )+-")) {}

    std::wstring Write() {
        while (!rest_.empty()) WriteMark(Take(rest_));
        return number_.negative && !signShown_ ? L'-' + out_ : out_;
    }

private:
    static wchar_t Take(std::wstring_view& text) {
        const wchar_t first = text.front();
        text.remove_prefix(1);
        return first;
    }

    bool TakeRepeat(wchar_t mark) { return rest_.starts_with(mark) && Take(rest_); }

    void WriteMark(wchar_t mark) {
        switch (mark) {
            case L'0':
            case L'9': return WriteDigit(mark == L'0');
            case L',': return WriteDecimalSeparator();
            case L' ':
            case L'.': return started_ ? WriteGroupMark(mark) : Put(mark);
            case L'$': return TakeRepeat(mark) ? Put(mark) : Put(style_.currencySymbol);
            case L'%': TakeRepeat(mark); return Put(mark);
            case L'(':
            case L')': return style_.parenthesesAreSign ? WriteSign(mark) : Put(mark);
            case L'-': return TakeRepeat(mark) ? Put(mark) : WriteSign(mark);
            case L'+':
                if (!style_.hasSections) return WriteSign(L'-');
                signShown_ = true;
                return Put(mark);
            default: return Put(mark);
        }
    }

    void Put(auto text) { out_ += text; }

    void PutDigit(wchar_t digit) {
        out_ += digit;
        digitWritten_ = true;
    }

    void WriteSign(wchar_t sign) {
        if (!number_.negative) return;
        Put(sign);
        signShown_ = true;
    }

    // A "0" pads in front of the number, a "9" behind it.
    void WriteDigit(bool padsInFront) {
        started_ = true;
        if (spare_ > 0) {
            --spare_;
            if (padsInFront) PutDigit(L'0');
        } else if (!digits_.empty()) {
            PutDigit(Take(digits_));
        } else if (!padsInFront && !decimalsDropped_) {
            PutDigit(L'0');
        }
    }

    void WriteDecimalSeparator() {
        if (rest_.starts_with(L'0') && number_.fraction.empty()) {
            decimalsDropped_ = true;
        } else {
            Put(style_.decimalSeparator);
        }
        if (!std::exchange(inFraction_, true)) digits_ = number_.fraction;
    }

    // Whether the rest of the section holds a unit at `last`, one of the section's last units of some kind. Asking the
    // rest itself would read the section again for every group mark.
    bool RestHolds(size_t last) const { return last != section_.npos && last >= section_.size() - rest_.size(); }

    void WriteGroupMark(wchar_t mark) {
        const bool onlySignFollows = !RestHolds(lastBeforeSign_);
        if (onlySignFollows && !number_.negative) return;
        if (mark == L'.' && !RestHolds(lastDigitPosition_)) return Put(mark);
        if (digitWritten_) Put(RestHolds(lastNine_) ? style_.thousandsSeparator : L' ');
    }

    const DecimalNumber& number_;
    const NumberStyle& style_;
    std::wstring_view section_;
    std::wstring_view rest_;
    std::wstring_view digits_;
    size_t spare_;
    // Where the section has its last "9", its last digit position, and its last unit that is no sign or space.
    size_t lastNine_;
    size_t lastDigitPosition_;
    size_t lastBeforeSign_;
    std::wstring out_;
    bool started_ = false;
    bool digitWritten_ = false;
    bool inFraction_ = false;
    bool decimalsDropped_ = false;
    bool signShown_ = false;
};

}  // namespace

std::optional<DecimalNumber> DecimalNumber::Parse(std::wstring_view text) {
    const std::wstring bare = Without(std::wstring(text), L"-()");
    std::wstring_view rest = bare;
    DecimalNumber number = {.negative = Contains(text, L"-"), .integer = std::wstring(TakeDigits(rest))};
    if (rest.starts_with(L'.')) number.fraction = TakeDigits(rest = rest.substr(1));
    if (!rest.empty()) return {};
    if (number.integer.empty() && number.fraction.empty()) number.integer = L"0";
    return number;
}

bool DecimalNumber::IsZero() const {
    return integer.find_first_not_of(L'0') == integer.npos && fraction.find_first_not_of(L'0') == fraction.npos;
}

void DecimalNumber::MovePoint(int places) {
    const std::wstring padding(std::abs(places), L'0');
    std::wstring digits = padding + integer + fraction;
    const size_t point = padding.size() + integer.size() + places;
    digits.resize(std::max(digits.size(), point), L'0');

    integer = digits.substr(0, point);
    integer.erase(0, integer.find_first_not_of(L'0'));
    if (integer.empty()) integer = L"0";
    fraction = digits.substr(point);
    if (places < 0) fraction.erase(fraction.find_last_not_of(L'0') + 1);
}

size_t CountIntegerPositions(std::wstring_view section) {
    return std::ranges::count_if(section.substr(0, section.find(L',')), IsDigitPosition);
}

std::wstring WriteNumber(const DecimalNumber& number, std::wstring_view section, const NumberStyle& style) {
    return NumberWriter(number, section, style).Write();
}

}  // namespace qelmar
