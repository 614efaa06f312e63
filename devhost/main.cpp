// qelmar-host.exe: the stand-in for a host program.

#include "devhost/crash_report.h"
#include "devhost/painter/test_card.h"

int wmain(int argc, wchar_t** argv) {
    qelmar::devhost::InstallCrashReport();
    if (argc == 3 && std::wstring_view(argv[1]) == L"--test-card")
        return qelmar::devhost::WriteTestCards(argv[2]) ? 0 : 1;
    return 0;
}
