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

    // Ends the program and stops the engine, then starts both again. The library stays loaded.
    void Restart();

    Services services;
    WindowEngine windows{*this};
    Library library;
    std::optional<Program> program;  // resetting it destroys the component instance

private:
    void Start();
    void Stop();
};

}  // namespace qelmar::devhost
