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
        // Each unit of the section writes at most one unit, but for the currency sign.
        out_.reserve(section_.size() + style_.currencySymbol.size() + 1);
        while (!rest_.empty()) {
            const wchar_t mark = rest_.front();
            if (IsDigitPosition(mark)) {
                WriteDigits(mark == L'0', TakeRun(mark));
            } else {
                WriteMark(Take(rest_));
            }
        }
        if (number_.negative && !signShown_) out_.insert(out_.begin(), L'-');
        return std::move(out_);
    }

private:
    static wchar_t Take(std::wstring_view& text) {
        const wchar_t first = text.front();
        text.remove_prefix(1);
        return first;
    }

    bool TakeRepeat(wchar_t mark) { return rest_.starts_with(mark) && Take(rest_); }

    // How many of the same unit the rest starts with, now taken. A mask may hold hundreds of digit positions in a row,
    // and they are written a run at a time.
    size_t TakeRun(wchar_t mark) {
        const wchar_t* const begin = rest_.data();
        const wchar_t* const end = begin + rest_.size();
        const wchar_t* past = begin;
        while (past != end && *past == mark) ++past;
        const auto length = static_cast<size_t>(past - begin);
        rest_.remove_prefix(length);
        return length;
    }

    void WriteMark(wchar_t mark) {
        switch (mark) {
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

    void PutDigits(size_t count, wchar_t digit) {
        if (count == 0) return;
        out_.append(count, digit);
        digitWritten_ = true;
    }

    void WriteSign(wchar_t sign) {
        if (!number_.negative) return;
        Put(sign);
        signShown_ = true;
    }

    // A run of positions: those the number leaves spare come first, then its digits, then those past its last digit.
    // A "0" pads in front of the number, a "9" behind it.
    void WriteDigits(bool padsInFront, size_t positions) {
        started_ = true;
        const size_t spare = std::min(spare_, positions);
        spare_ -= spare;
        if (padsInFront) PutDigits(spare, L'0');
        const size_t taken = std::min(positions - spare, digits_.size());
        if (taken > 0) {
            out_.append(digits_.substr(0, taken));
            digits_.remove_prefix(taken);
            digitWritten_ = true;
        }
        if (!padsInFront && !decimalsDropped_) PutDigits(positions - spare - taken, L'0');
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

// Signs and parentheses may stand anywhere; they only tell a negative number.
std::optional<DecimalNumber> DecimalNumber::Parse(std::wstring_view text) {
    DecimalNumber number;
    std::wstring* digits = &number.integer;
    const wchar_t* const end = text.data() + text.size();
    for (const wchar_t* unit = text.data(); unit != end; ++unit) {
        if (IsDigit(*unit)) {
            const wchar_t* run = unit;
            while (unit + 1 != end && IsDigit(unit[1])) ++unit;
            digits->append(run, unit + 1);
        } else if (*unit == L'.' && digits == &number.integer) {
            digits = &number.fraction;
        } else if (*unit == L'-') {
            number.negative = true;
        } else if (*unit != L'(' && *unit != L')') {
            return {};
        }
    }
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
