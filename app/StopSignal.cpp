/*
 * Turns SIGINT and SIGTERM into a flag that can be polled, and passes the request on to the game
 * runner.
 */
#include "app/StopSignal.h"

#include <atomic>
#include <csignal>

#include "game/GameRunner.h"

namespace zorez::app {
namespace {

std::atomic<bool> g_requested{false};
// A signal handler may only use atomics that are lock-free, so other platforms fail to compile
// here.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnStopSignal(int) {
    g_requested.store(true);
    game::GameRunner::RequestStop();
}

}  // namespace

void StopSignal::Install() {
    // Cleared before the handlers go in, so a signal that arrives during installation is kept.
    g_requested.store(false);
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopSignal::Requested() { return g_requested.load(); }

}  // namespace zorez::app
