#pragma once
// Waits resumed by the frame loop: next frames, fixed steps, delays and
// wait-untils. A wait is checked from the frame (or fixed step) after the one
// it was registered in; a cancelled token ends it at its next check, or inside
// the Cancel call when it was made with cancelImmediately.
//
// The scheduler keeps what a check reads (the countdown, the token's flag)
// in its own list beside each wait, so a wait that is not due is checked
// without reading the coroutine frame it lives in.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace engine {

enum class WaitPhase { Update, FixedUpdate };

// What a wait waits for.
struct WaitCondition {
    enum class Kind : std::uint8_t { NextStep, Frames, Seconds, UnscaledSeconds, Predicate };
    Kind kind = Kind::NextStep;
    // Frames or seconds to wait.
    float amount = 0.f;
};

class PendingWait {
public:
    ~PendingWait();
    PendingWait() = default;
    PendingWait(const PendingWait&) = delete;
    PendingWait& operator=(const PendingWait&) = delete;

    std::coroutine_handle<> handle;
    CancellationToken token;
    // Checked once per check for a Predicate wait; a throw ends the wait with that failure.
    const std::function<bool()>* predicate = nullptr;
    std::exception_ptr failure;
    // Its place in registration order while registered.
    std::uint64_t ticket = 0;
    class FrameScheduler* owner = nullptr;
    CancellationTokenRegistration immediateRegistration;
    bool canceled = false;
    bool registered = false;
    bool immediate = false;
    WaitPhase phase = WaitPhase::Update;
};

class FrameScheduler {
public:
    void Add(PendingWait* wait, WaitPhase phase, bool cancelImmediately, WaitCondition condition = {});
    void Remove(PendingWait* wait);
    // Checks every wait of the phase registered before the current step.
    void Run(WaitPhase phase, float deltaTime, float unscaledDeltaTime);
    // Ends every pending wait as cancelled; gives how many there were.
    int CancelAll();
    int PendingCount() const;

    void BeginFrame() { _update.firstOfStep = _nextTicket; }
    void BeginFixedStep() { _fixed.firstOfStep = _nextTicket; }

private:
    struct Entry {
        // nullptr once the wait has left.
        PendingWait* wait;
        std::uint64_t ticket;
        // The token's flag; nullptr when it can never be cancelled.
        const bool* cancelled;
        double elapsed;
        float amount;
        WaitCondition::Kind kind;
    };
    struct WaitList {
        // In registration order (rising tickets).
        std::vector<Entry> entries;
        // While a pass runs, [kept, next) are emptied places between the
        // waits it kept and those it has still to check; else both are 0.
        std::size_t kept = 0;
        std::size_t next = 0;
        // Waits with this ticket or later were registered in the current step.
        std::uint64_t firstOfStep = 0;
    };

    static void Resume(PendingWait* wait);
    static bool Due(Entry& e, PendingWait* wait, float deltaTime, float unscaledDeltaTime);
    static Entry* Find(WaitList& list, std::uint64_t ticket);
    // Moves the waits registered during a pass over the first `count` entries down behind the kept ones.
    static void EndPass(WaitList& list, std::size_t count);
    WaitList& List(WaitPhase phase) { return phase == WaitPhase::Update ? _update : _fixed; }
    WaitList _update;
    WaitList _fixed;
    std::uint64_t _nextTicket = 1;
};

}  // namespace engine
