// qelmar-host.exe: the stand-in for a host program.

#include "devhost/crash_report.h"

int wmain() {
    qelmar::devhost::InstallCrashReport();
    return 0;
}
