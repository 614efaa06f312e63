// The time that a thread has spent working, not waiting: a busy machine hardly changes it.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>

namespace qelmar::devhost {

using WorkTime = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

inline WorkTime WorkOf(HANDLE thread) {
    FILETIME created, ended, kernel, user;
    GetThreadTimes(thread, &created, &ended, &kernel, &user);
    const auto ticks = [](FILETIME time) { return int64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime; };
    return WorkTime(ticks(kernel) + ticks(user));
}

// What the calling thread spends on an action.
inline std::chrono::milliseconds WorkOn(const auto& action) {
    const WorkTime before = WorkOf(GetCurrentThread());
    action();
    return std::chrono::duration_cast<std::chrono::milliseconds>(WorkOf(GetCurrentThread()) - before);
}

}  // namespace qelmar::devhost
