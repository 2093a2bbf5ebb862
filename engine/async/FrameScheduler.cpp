/*
 * Holds the waits of suspended coroutines in one list per phase and resumes those that are due.
 * Add appends an entry, Run checks and packs the list in one pass, and Remove finds an entry by
 * ticket and empties it. BeginFrame or BeginFixedStep must come before Run, which checks only
 * waits older than the mark they set. Resumed coroutines may add or remove waits, so a pass works
 * by index and the list shrinks only in EndPass.
 */
#include "engine/async/FrameScheduler.h"

#include <algorithm>

namespace engine {
namespace {
// How many entries ahead a pass prefetches the waits it is about to resume.
constexpr std::size_t kPrefetchAhead = 8;
}  // namespace

// A coroutine frame can be freed while it waits; leaving the token and the list here keeps both
// from reaching a dead wait.
PendingWait::~PendingWait() {
    if (immediate) immediateRegistration.Dispose();
    if (registered && owner != nullptr) owner->Remove(this);
}

void FrameScheduler::Add(PendingWait* wait, WaitPhase phase, bool cancelImmediately, WaitCondition condition) {
    wait->owner = this;
    wait->phase = phase;
    wait->registered = true;
    wait->ticket = _nextTicket++;
    // Appending with a rising ticket keeps the list sorted, which the binary search in Find needs.
    List(phase).entries.push_back(
        Entry{wait, wait->ticket, wait->token.CancelledFlag(), 0.0, condition.amount, condition.kind});
    if (cancelImmediately && wait->token.CanBeCanceled()) {
        wait->immediate = true;
        wait->immediateRegistration = wait->token.Register([this, wait] {
            if (!wait->registered) return;
            // The entry is emptied before resuming, so a pass in progress skips this wait.
            Remove(wait);
            wait->canceled = true;
            Resume(wait);
        });
    }
}

FrameScheduler::Entry* FrameScheduler::Find(WaitList& list, std::uint64_t ticket) {
    auto byTicket = [](const Entry& e, std::uint64_t t) { return e.ticket < t; };
    auto begin = list.entries.begin();
    // The emptied places between the two ranges are left out, as they can still carry the ticket
    // of a wait that moved down. With no pass running both bounds are 0 and the second range is
    // the whole list.
    for (auto [from, to] : {std::pair{begin, begin + static_cast<std::ptrdiff_t>(list.kept)},
                            std::pair{begin + static_cast<std::ptrdiff_t>(list.next), list.entries.end()}}) {
        auto it = std::lower_bound(from, to, ticket, byTicket);
        if (it != to && it->ticket == ticket) return &*it;
    }
    return nullptr;
}

void FrameScheduler::Remove(PendingWait* wait) {
    if (!wait->registered) return;
    wait->registered = false;
    if (Entry* e = Find(List(wait->phase), wait->ticket); e != nullptr && e->wait == wait) e->wait = nullptr;
}

void FrameScheduler::Resume(PendingWait* wait) {
    // All bookkeeping is done before the resume, because the coroutine may destroy the wait;
    // nothing touches it afterwards.
    wait->registered = false;
    if (wait->immediate) wait->immediateRegistration.Dispose();
    wait->handle.resume();
}

bool FrameScheduler::Due(Entry& e, PendingWait* wait, float deltaTime, float unscaledDeltaTime) {
    using Kind = WaitCondition::Kind;
    switch (e.kind) {
        case Kind::NextStep:
            return true;
        case Kind::Frames:
            // Counts before comparing: an amount of 3 is due at the third check, and 0 is due at
            // the first, just like 1.
            e.elapsed += 1.0;
            break;
        // Summed in double so sixty 1/60 s frames make a full second.
        case Kind::Seconds:
            e.elapsed += deltaTime;
            break;
        case Kind::UnscaledSeconds:
            e.elapsed += unscaledDeltaTime;
            break;
        case Kind::Predicate:
            try {
                // Returns without reading e again, since the predicate may have moved the entries.
                return (*wait->predicate)();
            } catch (...) {
                wait->failure = std::current_exception();
                return true;
            }
    }
    return e.elapsed >= e.amount;
}

void FrameScheduler::Run(WaitPhase phase, float deltaTime, float unscaledDeltaTime) {
    WaitList& list = List(phase);
    auto& entries = list.entries;
    const std::size_t count = entries.size();
    // Packed in the same pass, keeping registration order: a wait that stays
    // moves down to `kept`, its old place emptied. Waits registered meanwhile
    // are at the end and follow after the pass.
    for (list.next = 0; list.next < count;) {
        const std::size_t i = list.next++;
        // A wait due every step is resumed: ask for it well ahead, and for
        // the start of its coroutine's frame (where a resume jumps from) once
        // the wait is at hand.
        if (i + 2 * kPrefetchAhead < count) {
            const Entry& far = entries[i + 2 * kPrefetchAhead];
            if (far.kind == WaitCondition::Kind::NextStep && far.wait != nullptr) __builtin_prefetch(far.wait);
        }
        if (i + kPrefetchAhead < count) {
            const Entry& ahead = entries[i + kPrefetchAhead];
            if (ahead.kind == WaitCondition::Kind::NextStep && ahead.wait != nullptr)
                __builtin_prefetch(ahead.wait->handle.address());
        }
        PendingWait* wait = entries[i].wait;
        if (wait == nullptr) continue;
        bool over = false;
        if (entries[i].ticket < list.firstOfStep) {
            // Tested before the condition, so cancellation wins over a wait due in the same step
            // and its predicate is not called.
            if (entries[i].cancelled != nullptr && *entries[i].cancelled) {
                wait->canceled = true;
                over = true;
            } else {
                // A predicate may register waits, moving the entries.
                over = Due(entries[i], wait, deltaTime, unscaledDeltaTime);
            }
        }
        if (over) {
            entries[i].wait = nullptr;
            Resume(wait);
            continue;
        }
        // From A B C D with B due, A stays at 0, C moves to 1 and D to 2, leaving kept at 3.
        if (list.kept != i) {
            entries[list.kept] = entries[i];
            entries[i].wait = nullptr;
        }
        ++list.kept;
    }
    EndPass(list, count);
}

void FrameScheduler::EndPass(WaitList& list, std::size_t count) {
    auto& entries = list.entries;
    std::size_t packed = list.kept;
    // If B had registered E at index 4, E moves to 3 and the list is cut to four entries.
    for (std::size_t i = count; i < entries.size(); ++i) {
        if (entries[i].wait == nullptr) continue;
        entries[packed++] = entries[i];
    }
    entries.resize(packed);
    list.kept = 0;
    list.next = 0;
}

int FrameScheduler::CancelAll() {
    int total = 0;
    for (WaitPhase phase : {WaitPhase::Update, WaitPhase::FixedUpdate}) {
        WaitList& list = List(phase);
        // The fixed list is counted after the update waits have ended, so a fixed wait registered
        // by one of those coroutines is cancelled in this call too.
        const std::size_t count = list.entries.size();
        // Those registered meanwhile stay for the next call.
        for (list.next = 0; list.next < count;) {
            Entry& e = list.entries[list.next++];
            PendingWait* wait = e.wait;
            if (wait == nullptr) continue;
            // Emptied now because resuming may reallocate the list and leave e dangling.
            e.wait = nullptr;
            wait->canceled = true;
            ++total;
            Resume(wait);
        }
        EndPass(list, count);
    }
    return total;
}

int FrameScheduler::PendingCount() const {
    auto live = [](const WaitList& l) {
        return static_cast<int>(
            std::count_if(l.entries.begin(), l.entries.end(), [](const Entry& e) { return e.wait != nullptr; }));
    };
    return live(_update) + live(_fixed);
}

}  // namespace engine
