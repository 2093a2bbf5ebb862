/*
 * Holds the parts of a task that do not depend on its result type: its outcome, its continuations
 * and the registry of live coroutine frames. Setting an outcome only records it; RunContinuations
 * must follow to wake awaiters, as the final awaiter does once the frame is freed. Awaiters are
 * woken through MakeResume, which pairs a frame's address with its serial.
 */
#include "engine/async/Task.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {
std::string Describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown failure";
    }
}
}  // namespace

TaskStateBase::~TaskStateBase() {
    // Cancellation passes silently; only a failure nobody looked at is logged, when the last owner
    // lets go.
    if (status == TaskStatus::Faulted && !observed) Log::Error("Unobserved task failure: " + Describe(error));
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
    if (IsDone()) {
        callback();
        return;
    }
    _continuations.push_back(std::move(callback));
}

void TaskStateBase::SetCanceled() {
    // The first outcome wins; later ones are ignored.
    if (IsDone()) return;
    status = TaskStatus::Canceled;
}

void TaskStateBase::SetFaulted(std::exception_ptr e) {
    if (IsDone()) return;
    status = TaskStatus::Faulted;
    error = std::move(e);
}

void TaskStateBase::ThrowIfNotSucceeded() {
    // Marked before throwing, so a failure passed on to an awaiter is not logged again by the
    // destructor.
    observed = true;
    if (status == TaskStatus::Canceled) throw OperationCanceledException();
    if (status == TaskStatus::Faulted) std::rethrow_exception(error);
}

void TaskStateBase::RunContinuations() {
    auto continuations = std::move(_continuations);
    _continuations.clear();
    for (auto& c : continuations) {
        try {
            c();
        } catch (...) {
            Log::Error("A task's completion callback failed: " + Describe(std::current_exception()));
        }
    }
}

namespace {
struct Registry {
    std::unordered_map<void*, std::uint64_t> frames;
    std::uint64_t nextSerial = 0;
};
Registry& Frames() {
    static Registry r;
    return r;
}
}  // namespace

// The serial tells apart frames that reuse an address: if serial 5 is freed and a new frame there
// gets 9, a resume holding 5 is refused.
std::uint64_t CoroutineRegistry::Add(void* frame) {
    auto& r = Frames();
    std::uint64_t serial = ++r.nextSerial;
    r.frames[frame] = serial;
    return serial;
}

void CoroutineRegistry::Remove(void* frame) { Frames().frames.erase(frame); }

bool CoroutineRegistry::IsLive(void* frame, std::uint64_t serial) {
    auto& f = Frames().frames;
    auto it = f.find(frame);
    return it != f.end() && it->second == serial;
}

int CoroutineRegistry::DestroyAll() {
    int count = 0;
    // Freeing one frame can free others (through the tasks it held), so take one at a time.
    while (!Frames().frames.empty()) {
        void* frame = Frames().frames.begin()->first;
        // Erased before destroying, so the promise's own Remove finds nothing and the loop always
        // advances.
        Frames().frames.erase(frame);
        std::coroutine_handle<>::from_address(frame).destroy();
        ++count;
    }
    return count;
}

int CoroutineRegistry::Count() { return static_cast<int>(Frames().frames.size()); }

void ResumeIfLive::operator()() const {
    if (CoroutineRegistry::IsLive(handle.address(), serial)) handle.resume();
}

ResumeIfLive MakeResume(std::coroutine_handle<> h) {
    auto& f = Frames().frames;
    auto it = f.find(h.address());
    // Serials start at 1, so the 0 given to an unregistered frame never matches a live one.
    return ResumeIfLive{h, it == f.end() ? 0 : it->second};
}

void ReportForgotten(TaskStateBase& state) {
    if (state.status == TaskStatus::Faulted) Log::Error(Describe(state.error));
}

}  // namespace engine::detail
