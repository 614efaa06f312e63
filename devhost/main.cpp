// qelmar-host.exe: the stand-in for a host program.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "devhost/control/control_window.h"
#include "devhost/crash_report.h"
#include "devhost/gallery.h"
#include "devhost/painter/test_card.h"
#include "devhost/script/commands.h"

namespace qelmar::devhost {
namespace {

void PrintLine(const std::string& line) {
    std::puts(line.c_str());
    // Flushed at each line, so that a crash later in the script does not lose what was printed
    // before it.
    std::fflush(stdout);
}

ExitStatus Run(const std::filesystem::path& file) {
    // The host is declared before the script that uses it, and so is destroyed after it.
    Host host;
    Script script(host, PrintLine);
    // A script charts/pie.txt is saved as out/pie.png, relative to the working folder.
    script.pictureFile = L"out/" + file.stem().native() + L".png";
    // As in the gallery, a script that saves no picture of its own has its last chart saved.
    const ExitStatus status = script.RunFile(file);
    // A script that stopped at a failed call still has its last chart saved; only an unreadable
    // one is skipped.
    if (status != ExitStatus::Unreadable) script.SaveUnlessSaved();
    if (script.savedPicture) PrintLine("saved " + ToUtf8(script.pictureFile));
    return status;
}

// What the user changes is there again the next time.
ExitStatus Show(const std::filesystem::path& file) {
    Host host({.settingsFile = L"out/user-settings.txt"});
    Script script(host, PrintLine);
    script.forUser = true;
    script.persistenceBase = file.stem();
    const ExitStatus status = script.RunFile(file);
    if (status == ExitStatus::Unreadable) return status;
    // wmain catches this, prints it and ends with the status Unreadable.
    if (!script.ShowUnlessShown()) throw BadCall("the script makes no chart");
    RunWindows();
    return status;
}

// A known command with the wrong number of words falls through to the usage text. Only gallery
// takes a variable number, and none at all will do.
ExitStatus Dispatch(std::span<const std::wstring> words) {
    if (words.size() == 2 && words[0] == L"run") return Run(words[1]);
    if (words.size() == 2 && words[0] == L"--test-card") {
        return WriteTestCards(words[1]) ? ExitStatus::Success : ExitStatus::CallFailed;
    }
    if (words.size() == 2 && words[0] == L"show") return Show(words[1]);
    if (!words.empty() && words[0] == L"gallery") {
        return DrawGallery(words.subspan(1)) ? ExitStatus::Success : ExitStatus::CallFailed;
    }
    std::fprintf(stderr,
                 "usage: qelmar-host run FILE | show FILE | gallery [PREFIX...] | --test-card FOLDER\nthe commands of "
                 "a script:\n%s",
                 DescribeCommands().c_str());
    return ExitStatus::Unreadable;
}

}  // namespace
}  // namespace qelmar::devhost

int wmain(int argc, wchar_t** argv) {
    using namespace qelmar::devhost;
    InstallCrashReport();
    // In text mode the C runtime would write each line feed as a carriage return and a line feed.
    _setmode(_fileno(stdout), _O_BINARY);
    try {
        // Skips the program's own name. The vector is a temporary that lives until Dispatch
        // returns, so the span over it stays valid throughout.
        return static_cast<int>(Dispatch(std::vector<std::wstring>(argv + 1, argv + argc)));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qelmar-host: %s\n", failure.what());
        return static_cast<int>(ExitStatus::Unreadable);
    }
}
