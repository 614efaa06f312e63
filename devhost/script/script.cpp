/*
 * Runs a script line by line and reports through print. RunText cuts the text into lines; RunLine
 * parses one and sends it to RunCommand or, after the picture check, to Call. Call keeps the chart
 * name and size that SaveUnlessSaved and ShowUnlessShown use later. status_ starts afresh with
 * each RunText, and a failed call marks it for the rest of the run.
 */
#include "devhost/script/script.h"

#include <algorithm>

#include "devhost/control/control_window.h"
#include "devhost/files.h"
#include "devhost/script/commands.h"
#include "devhost/script/line.h"

namespace qelmar::devhost {
namespace {

// A picture is the only object that a script can write, and the language takes any object for any other.
void CheckPictures(const Line& line, const Language& language) {
    const auto parameters = ParametersOf(language.Resolve(line.name, line.arguments));
    // Arguments are indexed by parameter, which needs Resolve to have settled on a function with
    // no more parameters than the line has arguments.
    for (size_t i = 0; i < parameters.size(); ++i) {
        const TypeCode wanted = type_code::Base(parameters[i]);
        if (line.arguments[i].Type() != ValueType::Object) continue;
        if (wanted != type_code::kPicture && wanted != type_code::kDynamic) {
            throw BadCall(line.name + " takes no picture as argument " + std::to_string(i + 1));
        }
    }
}

}  // namespace

ExitStatus Script::RunText(std::string_view text, std::string_view name) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    status_ = ExitStatus::Success;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The extra one drops the line break, and min covers a last line without one. For "A\nB"
        // the first step removes 2 characters and the second 1.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        try {
            RunLine(line);
        } catch (const BadCall& fault) {
            print(std::string(name) + ':' + std::to_string(number) + ": " + fault.what());
            return status_ = ExitStatus::Unreadable;
        }
    }
    return status_;
}

ExitStatus Script::RunFile(const std::wstring& path) {
    if (const auto text = ReadWholeFile(path)) return RunText(*text, ToUtf8(path));
    print(ToUtf8(path) + ": cannot be opened");
    return status_ = ExitStatus::Unreadable;
}

void Script::SaveUnlessSaved() {
    const Value chart = lastChart;
    // A BadCall from the command reaches the caller, since RunText alone catches it.
    if (!savedPicture && !lastChart.empty()) RunCommand(*this, ":save", {&chart, 1});
}

bool Script::ShowUnlessShown() {
    if (!AnyWindowIsOpen() && !lastChart.empty()) {
        const Value arguments[] = {lastChart, lastSize_.width, lastSize_.height};
        RunCommand(*this, ":control", arguments);
    }
    // Asked again, because the command may have opened a window just now.
    return AnyWindowIsOpen();
}

Outcome Script::Call(std::string_view function, std::span<const Value> arguments) {
    const Outcome outcome = host.program->CallWith(function, arguments);
    // Noted before the outcome is looked at, so a CreateChart that failed sets it too.
    if (function == "CreateChart") lastChart = arguments.front().AsText();
    if (function == "ChartRectangle") {
        const Rect rect = {arguments[1].AsInteger(), arguments[2].AsInteger(), arguments[3].AsInteger(),
                           arguments[4].AsInteger()};
        // A size that IsBitmapSize refuses leaves the earlier one in place, at first 800 by 500.
        if (IsBitmapSize({rect.Width(), rect.Height()})) lastSize_ = {rect.Width(), rect.Height()};
    }

    for (const Report& warning : outcome.warnings) Print('~', warning);
    if (outcome.level != ErrorLevel::None) {
        Print('!', outcome);
        status_ = ExitStatus::CallFailed;
    }
    if (outcome.type != type_code::kNone) print("= " + Literal(outcome.value));
    return outcome;
}

void Script::RunLine(std::string_view text) {
    const Line line = ReadLine(text, host.program->language);
    if (line.name.starts_with(':')) {
        RunCommand(*this, line.name, line.arguments);
    } else if (!line.name.empty()) {
        CheckPictures(line, host.program->language);
        Call(line.name, line.arguments);
    }
}

void Script::Print(char mark, const Report& report) const {
    std::string message = ToUtf8(report.message);
    // Keeps a report on one line: "a\r\nb" comes out as "a b".
    std::erase(message, '\r');
    std::ranges::replace(message, '\n', ' ');
    print(std::string{mark, ' '} + std::to_string(static_cast<uint32_t>(report.status)) + ' ' + message);
}

}  // namespace qelmar::devhost
