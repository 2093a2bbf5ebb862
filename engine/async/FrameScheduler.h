#pragma once
// Waits resumed by the frame loop: next frames, fixed steps, delays and
// wait-untils. A wait is checked from the frame (or fixed step) after the one
// it was registered in; a cancelled token ends it at its next check, or inside
// the Cancel call when it was made with cancelImmediately.
#include <coroutine>
#include <exception>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace engine {

enum class WaitPhase { Update, FixedUpdate };

class PendingWait {
public:
    virtual ~PendingWait();
    PendingWait() = default;
    PendingWait(const PendingWait&) = delete;
    PendingWait& operator=(const PendingWait&) = delete;

    // True when the wait is over; called once per check. A throw ends the
    // wait with that failure.
    virtual bool Check() = 0;

    std::coroutine_handle<> handle;
    CancellationToken token;
    bool canceled = false;
    std::exception_ptr failure;
    bool registered = false;
    // Where the wait stands in its phase's list while registered.
    std::size_t slot = 0;
    long long registeredAt = 0;
    WaitPhase phase = WaitPhase::Update;
    CancellationTokenRegistration immediateRegistration;
    class FrameScheduler* owner = nullptr;
};

class FrameScheduler {
public:
    void Add(PendingWait* wait, WaitPhase phase, bool cancelImmediately);
    void Remove(PendingWait* wait);
    // Checks every wait of the phase registered before the current step.
    void Run(WaitPhase phase);
    // Ends every pending wait as cancelled; gives how many there were.
    int CancelAll();
    int PendingCount() const;

    long long CurrentStep(WaitPhase phase) const { return phase == WaitPhase::Update ? _frame : _fixedStep; }
    void BeginFrame() { ++_frame; }
    void BeginFixedStep() { ++_fixedStep; }

private:
    static void Resume(PendingWait* wait);
    static bool CheckGuarded(PendingWait* wait);
    std::vector<PendingWait*>& List(WaitPhase phase) { return phase == WaitPhase::Update ? _update : _fixed; }
    std::vector<PendingWait*> _update;
    std::vector<PendingWait*> _fixed;
    long long _frame = 0;
    long long _fixedStep = 0;
};

}  // namespace engine
