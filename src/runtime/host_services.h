// What the host answered at start-up. The module's entry fills it in; everything else only reads it.
#pragma once

#include <cstdint>

#include "qelmar/host_services.h"

struct HINSTANCE__;

namespace qelmar {

struct IApplication;
struct IObjectFactory;

using ModuleHandle = HINSTANCE__*;  // Windows' HMODULE

namespace host_kind {
inline constexpr uint32_t kDesktop = 0;     // leaves it to the module to load the common controls
inline constexpr uint32_t kSimplified = 6;  // also a host mode
inline constexpr uint32_t kNoEndUser = 30;  // no menu, tooltip, window or saved settings; also a host mode
}  // namespace host_kind

namespace host_flag {
inline constexpr uint64_t kMaySimplify = 0x4;      // the simplified display, at design time in the simplified mode
inline constexpr uint64_t kMultiLevelPies = 0x80;  // for pies with labelled categories; also picks a font hook mode
inline constexpr uint64_t kAlwaysSimplified = 0x200;
inline constexpr uint64_t kFontHook = 0x1000;
}  // namespace host_flag

struct HostServices {
    // Null until the host has started the module, and whenever it does not offer one.
    IAllocator* allocator = nullptr;
    ILocaleServices* locale = nullptr;
    IObjectFactory* objectFactory = nullptr;
    IApplication* application = nullptr;

    ModuleHandle hostModule = nullptr;
    ModuleHandle thisModule = nullptr;

    uint32_t kind = host_kind::kDesktop;
    uint32_t mode = host_kind::kDesktop;
    uint64_t flags = 0;
    int32_t level = 30;  // the host can only raise it

    bool HasAnyFlag(uint64_t mask) const { return (flags & mask) != 0; }
    bool HasEndUser() const { return kind != host_kind::kNoEndUser; }
};

// There is no lock: the host starts and stops the module while nothing else runs in it.
inline HostServices& Host() {
    static constinit HostServices services;
    return services;
}

// The language of messages when the host has no locale services.
constexpr uint32_t nGetDefaultLanguage() { return language::kEnglish; }

}  // namespace qelmar
