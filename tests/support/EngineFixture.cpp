/*
 * Builds the engine and its scene anew for each test, taking the data directory from
 * ZOREZ_DATA_DIR when that is set.
 */
#include "tests/support/EngineFixture.h"

#include <cstdlib>

namespace zorez::testing {

namespace {
engine::EngineOptions TestOptions() {
    engine::EngineOptions o;
    if (const char* dir = std::getenv("ZOREZ_DATA_DIR")) o.dataDir = dir;
    return o;
}
}  // namespace

EngineTest::EngineTest() {
    // Set before the engine is built, so messages from its construction obey it too.
    engine::Log::SetConsoleEnabled(std::getenv("ZOREZ_TEST_LOG") != nullptr);
    _engine = std::make_unique<engine::Engine>(TestOptions());
    _scene = _engine->CreateScene("Test", 0);
}

EngineTest::~EngineTest() { _engine.reset(); }

}  // namespace zorez::testing
