#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "devhost/ledger.h"
#include "devhost/services.h"

namespace qelmar {

// For tests of the statically linked engine: binds it to the stand-in's services, and checks at the end that all they
// handed out has come back. The members of a derived fixture are destroyed before that check.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const devhost::HostSettings& settings = {});
    ~EngineTest() override;

    // Plays another kind of host from here on.
    void Rebind(const devhost::HostSettings& settings);

    std::optional<devhost::Services> services;
};

}  // namespace qelmar
