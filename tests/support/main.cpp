#include <gtest/gtest.h>

#include "devhost/crash_report.h"

int main(int argc, char** argv) {
    // GoogleTest would swallow a crash and carry on in a damaged process.
    GTEST_FLAG_SET(catch_exceptions, false);
    testing::InitGoogleTest(&argc, argv);
    qelmar::devhost::InstallCrashReport();
    return RUN_ALL_TESTS();
}
