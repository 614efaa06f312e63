#pragma once

#include <optional>

#include "devhost/library.h"
#include "devhost/program.h"
#include "devhost/services.h"
#include "devhost/window_engine.h"

namespace qelmar::devhost {

// A whole host: it offers its services, loads and starts the engine, and runs one program on it. When it has gone,
// TheLedger().Settle() tells what the engine did not give back.
class Host {
public:
    explicit Host(const HostSettings& settings = {});
    ~Host();

    Services services;
    WindowEngine windows{*this};
    Library library;
    std::optional<Program> program;  // resetting it destroys the component instance
};

}  // namespace qelmar::devhost
