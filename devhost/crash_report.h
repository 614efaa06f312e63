#pragma once

namespace qelmar::devhost {

// From now on a crash or a trap prints its call stack and ends the process, instead of waiting for a debugger.
// Each line of the stack is "  at MODULE ADDRESS", which `./dev` turns into a file and a line.
// `printContext` may say first what the program was doing.
void InstallCrashReport(void (*printContext)() = nullptr);

}  // namespace qelmar::devhost
