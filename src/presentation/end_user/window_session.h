// The module's own session of the host's engine: one for the process, without a lock.
#pragma once

#include <string>

#include "qelmar/window_session.h"

namespace qelmar {

// What the operations below answer when there is no session, or the host lacks their entry point. Any other answer is
// the engine's.
inline constexpr int32_t kNoEntryPoint = 9;

// Starts the engine and opens the module's library in it. After a failure, the next call tries afresh.
void OpenModuleSessionOnce();
void CloseModuleSession();

int32_t nSessionSetParent(HWND__* window);
// Closes the window.
int32_t nSessionPushAndCall(const std::wstring& window);
// Gives the window its title.
int32_t nSessionWriteElementValue(const std::wstring& window, const std::wstring& title);
int32_t SessionWriteElementProperty(const std::wstring& window, WindowPropertyId property, int16_t value);

}  // namespace qelmar
