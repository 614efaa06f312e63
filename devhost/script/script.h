// The driver that stands in for a host's language: one call on a line (line.h), no variables and no loops.
//
// A result is written as "= VALUE", an error as "! STATUS MESSAGE" and a warning as "~ STATUS MESSAGE".
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "devhost/control/chart_control.h"
#include "devhost/host.h"

namespace qelmar::devhost {

enum class ExitStatus { Success = 0, CallFailed = 1, Unreadable = 2 };

class Script {
public:
    // Takes each line of output, without its line break.
    using Output = std::function<void(const std::string&)>;

    Script(Host& host, Output output) : host(host), print(std::move(output)) {}

    // A failed call does not end the script. A line that cannot be read does, with "NAME:LINE: REASON".
    ExitStatus RunText(std::string_view text, std::string_view name);
    ExitStatus RunFile(const std::wstring& path);
    // Saves the chart that was created last, unless the script has saved its picture itself.
    void SaveUnlessSaved();
    // Puts that chart into a window of its own size, unless the script has opened one. False when there is none.
    bool ShowUnlessShown();

    // Makes a call as a line would, and prints its outcome.
    Outcome Call(std::string_view function, std::span<const Value> arguments);

    Host& host;
    const Output print;
    std::wstring lastChart;    // the name that CreateChart was last given
    std::wstring pictureFile;  // where ":save" writes when it names no file; empty: it only draws
    bool savedPicture = false;
    bool forUser = false;                  // a person will use its control
    std::wstring persistenceBase;          // of its controls, in the key of what their users change
    std::optional<PlacedControl> control;  // where ":control" last put a chart

private:
    void RunLine(std::string_view text);
    void Print(char mark, const Report& report) const;

    ExitStatus status_ = ExitStatus::Success;
    Size lastSize_ = {800, 500};
};

}  // namespace qelmar::devhost
