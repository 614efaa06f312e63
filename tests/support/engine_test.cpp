/*
 * Binds the engine linked into the test program to fresh services, and releases them before the
 * ledger is checked.
 */
#include "tests/support/engine_test.h"

#include <windows.h>

#include "host/service_binding.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {

EngineTest::EngineTest(const devhost::HostSettings& settings) {
    devhost::TheLedger().Settle();
    Rebind(settings);
}

EngineTest::~EngineTest() {
    // The placeholder and the services go first, or the ledger would still count what they hold.
    vFreeOverflowPlaceholder();
    services.reset();
    Host() = {};
    EXPECT_EQ(devhost::TheLedger().Settle(), "");
}

void EngineTest::Rebind(const devhost::HostSettings& settings) {
    const HMODULE self = GetModuleHandleW(nullptr);
    services.emplace(settings);
    Host() = {.thisModule = self};
    EXPECT_TRUE(bBindHostServices(self, nullptr));
    BindConversions(self, kConversionVersion, kConversionVersion);
}

}  // namespace qelmar
