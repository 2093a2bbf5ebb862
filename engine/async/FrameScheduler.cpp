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
    long long step = CurrentStep(phase);
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Waits live in their coroutines' frames, apart in memory: ask for the next ones early.
        if (i + kPrefetchAhead < count) __builtin_prefetch(List(phase)[i + kPrefetchAhead]);
        PendingWait* wait = List(phase)[i];
        if (wait == nullptr || wait->registeredAt >= step) continue;
        if (wait->token.IsCancellationRequested()) {
            wait->canceled = true;
        } else if (!CheckGuarded(wait)) {
            continue;
        }
        Remove(wait);
        Resume(wait);
    }
    // Packed once per pass, keeping the order waits were registered in.
    auto& after = List(phase);
    std::size_t packed = 0;
    for (PendingWait* wait : after) {
        if (wait == nullptr) continue;
        wait->slot = packed;
        after[packed++] = wait;
    }
    after.resize(packed);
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
