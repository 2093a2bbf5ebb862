#include "engine/async/FrameScheduler.h"

#include <algorithm>

namespace engine {
namespace {
// How many waits ahead a pass prefetches.
constexpr std::size_t kPrefetchAhead = 8;
}  // namespace

PendingWait::~PendingWait() {
    immediateRegistration.Dispose();
    if (registered && owner != nullptr) owner->Remove(this);
}

void FrameScheduler::Add(PendingWait* wait, WaitPhase phase, bool cancelImmediately) {
    wait->owner = this;
    wait->phase = phase;
    wait->registered = true;
    wait->registeredAt = CurrentStep(phase);
    wait->slot = List(phase).size();
    List(phase).push_back(wait);
    if (cancelImmediately && wait->token.CanBeCanceled()) {
        wait->immediateRegistration = wait->token.Register([this, wait] {
            if (!wait->registered) return;
            Remove(wait);
            wait->canceled = true;
            Resume(wait);
        });
    }
}

void FrameScheduler::Remove(PendingWait* wait) {
    if (!wait->registered) return;
    wait->registered = false;
    auto& list = List(wait->phase);
    if (wait->slot < list.size() && list[wait->slot] == wait) list[wait->slot] = nullptr;
}

void FrameScheduler::Resume(PendingWait* wait) {
    wait->immediateRegistration.Dispose();
    wait->handle.resume();
}

bool FrameScheduler::CheckGuarded(PendingWait* wait) {
    try {
        return wait->Check();
    } catch (...) {
        wait->failure = std::current_exception();
        return true;
    }
}

void FrameScheduler::Run(WaitPhase phase) {
    auto& list = List(phase);
    const long long step = CurrentStep(phase);
    const std::size_t count = list.size();
    // Packed in the same pass, while each wait is at hand, keeping the order
    // waits were registered in: a wait that stays moves down to `packed` (its
    // old place emptied, so the list always holds each wait once). Waits
    // registered meanwhile are at the end and follow after the pass.
    std::size_t packed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Waits live in their coroutines' frames, apart in memory: ask for the next ones early.
        if (i + kPrefetchAhead < count) __builtin_prefetch(list[i + kPrefetchAhead]);
        PendingWait* wait = list[i];
        if (wait == nullptr) continue;
        bool over = false;
        if (wait->registeredAt < step) {
            if (wait->token.IsCancellationRequested()) {
                wait->canceled = true;
                over = true;
            } else {
                over = CheckGuarded(wait);
            }
        }
        if (over) {
            Remove(wait);
            Resume(wait);
            continue;
        }
        if (packed != i) {
            list[i] = nullptr;
            list[packed] = wait;
            wait->slot = packed;
        }
        ++packed;
    }
    for (std::size_t i = count; i < list.size(); ++i) {
        PendingWait* wait = list[i];
        if (wait == nullptr) continue;
        list[i] = nullptr;
        list[packed] = wait;
        wait->slot = packed++;
    }
    list.resize(packed);
}

int FrameScheduler::CancelAll() {
    int total = 0;
    for (WaitPhase phase : {WaitPhase::Update, WaitPhase::FixedUpdate}) {
        auto waits = List(phase);
        List(phase).clear();
        for (PendingWait* wait : waits) {
            if (wait == nullptr || !wait->registered) continue;
            wait->registered = false;
            wait->canceled = true;
            ++total;
            Resume(wait);
        }
    }
    return total;
}

int FrameScheduler::PendingCount() const {
    auto live = [](const std::vector<PendingWait*>& l) {
        return static_cast<int>(std::count_if(l.begin(), l.end(), [](PendingWait* w) { return w != nullptr; }));
    };
    return live(_update) + live(_fixed);
}

}  // namespace engine
