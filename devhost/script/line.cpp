/*
 * Turns a script line into a name and typed values, and a value back into script text. ReadLine
 * drives a Reader, which eats the line from the front: AtEnd skips blanks, then Word or Argument
 * takes the next piece. Argument looks at the opening characters first, then tries number, time
 * and constant in turn. What fits none of these ends in BadCall, so the caller gets a whole Line
 * or none.
 */
#include "devhost/script/line.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "devhost/files.h"
#include "devhost/host_image.h"
#include "devhost/program.h"
#include "devhost/script/time_literals.h"
#include "devhost/utf8.h"

namespace qelmar::devhost {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// Runs in parallel with kEscapeLetters: the letter at an index there stands for the character at
// the same index here. Escape and Quoted both depend on that order.
constexpr std::string_view kEscaped = "\n\r\t\"\\";
constexpr std::string_view kEscapeLetters = "nrt\"\\";

template <class Number>
std::optional<Number> ReadWhole(std::string_view word, auto... base) {
    Number number;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, base...);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return number;
}

std::optional<Value> ReadNumber(std::string_view word) {
    if (word.starts_with("0x")) {
        // Hex digits give the bit pattern, so 0xFFFFFFFF becomes -1 and 0xFF8000 stays 16744448.
        const auto bits = ReadWhole<uint32_t>(word.substr(2), 16);
        return bits ? std::optional<Value>(static_cast<int32_t>(*bits)) : std::nullopt;
    }
    // Integers come first, so 12 is an Int32, while 3000000000 does not fit one and becomes a
    // real.
    if (const auto integer = ReadWhole<int32_t>(word)) return *integer;
    if (const auto real = ReadWhole<double>(word)) return *real;
    return std::nullopt;
}

Value PictureFile(const std::wstring& path) {
    const auto content = ReadWholeFile(path);
    if (!content) throw BadCall("cannot open " + ToUtf8(path));
    return ToValue(MakeCounted<HostImage>(std::vector<uint8_t>(content->begin(), content->end())).Get());
}

class Reader {
public:
    Reader(std::string_view text, const Language& language) : rest_(text), language_(language) {}

    // Must return false before Word or Argument is called, or a blank or "#" in front would give
    // an empty word.
    bool AtEnd() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
        return rest_.empty() || rest_.front() == '#';
    }

    std::string_view Word() { return Take(rest_.find_first_of(" \t\r#")); }

    Value Argument() {
        if (Skip("\"")) return QuotedText();
        if (Skip("@\"")) return PictureFile(QuotedText());
        const std::string_view word = Word();
        if (word == "true" || word == "false") return word == "true";
        if (const auto number = ReadNumber(word)) return *number;
        if (const auto time = ReadTimeLiteral(word)) return *time;
        if (const auto constant = language_.Constant(word)) return *constant;
        throw BadCall("cannot read " + std::string(word));
    }

private:
    std::string_view Take(size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // The prefix must not be empty, since the result tells whether anything was taken.
    bool Skip(std::string_view prefix) { return rest_.starts_with(prefix) && !Take(prefix.size()).empty(); }

    std::wstring QuotedText() {
        std::wstring text;
        while (true) {
            // Cutting at an ASCII quote or backslash never splits a UTF-8 sequence, so the pieces
            // can be converted one by one.
            text += FromUtf8(Take(rest_.find_first_of("\"\\")));
            if (Skip("\"")) return text;
            if (!Skip("\\")) throw BadCall("a text has no closing quote");
            text += Escape();
        }
    }

    wchar_t Escape() {
        if (Skip("u")) {
            // Four hex digits give one UTF-16 unit; a character beyond U+FFFF takes two such
            // escapes.
            if (const auto unit = ReadWhole<uint16_t>(Take(4), 16)) return *unit;
        } else if (const size_t known = kEscapeLetters.find(Take(1)); known != kEscapeLetters.npos) {
            return kEscaped[known];
        }
        throw BadCall("a text has an unknown escape");
    }

    std::string_view rest_;
    const Language& language_;
};

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const size_t special = kEscaped.find(c);
        quoted += special == kEscaped.npos ? std::string{c} : std::string{'\\', kEscapeLetters[special]};
    }
    return quoted + '"';
}

std::string Shortest(double number) {
    char digits[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same number:
    // 3.0 gives 3, which a script would read as an integer.
    return {digits, std::to_chars(digits, std::end(digits), number).ptr};
}

}  // namespace

Line ReadLine(std::string_view text, const Language& language) {
    Reader reader(text, language);
    Line line;
    if (!reader.AtEnd()) line.name = reader.Word();
    while (!reader.AtEnd()) line.arguments.push_back(reader.Argument());
    return line;
}

std::string Literal(const Value& value) {
    switch (value.Type()) {
        case ValueType::None: return "(empty)";
        case ValueType::Boolean: return value.AsBool() ? "true" : "false";
        case ValueType::Int32: return std::to_string(value.AsInteger());
        case ValueType::Real: return Shortest(value.AsReal());
        case ValueType::Object: return value.impl.Load<void*>() ? "(object)" : "(null)";
        // Types without a case of their own, such as dates, come out as their text in quotes.
        default: return Quoted(ToUtf8(value.AsText()));
    }
}

}  // namespace qelmar::devhost
