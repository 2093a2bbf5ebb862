/*
 * Buffers touches so that input given during one frame is read in the next. Each finger has a
 * shown state for the current frame and a pending one that Begin, Move and End edit. Every read or
 * edit first calls Advance, which promotes due states and ages old ones, so no separate per-frame
 * update is needed.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>
#include <optional>

#include "engine/runtime/Engine.h"

namespace engine {
namespace {

// Each frame number tells when its state takes effect, or for a shown one, the frame it was last
// brought up to.
struct Finger {
    int id = 0;
    std::optional<Touch> shown;
    int shownFrame = 0;
    std::optional<Touch> pending;
    int pendingFrame = 0;
};

std::vector<Finger>& Fingers() {
    static std::vector<Finger> fingers;
    return fingers;
}

int CurrentFrame() {
    Engine* e = Engine::TryCurrent();
    return e ? e->frameCount() : 0;
}

bool IsOver(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

// Brings every finger to what the frame sees.
void Advance(int frame) {
    // Promotion must come before aging. A state pending for frame 5 but first read at frame 8 is
    // promoted with frame 5, then aged at once: it turns Stationary, or is dropped if it had
    // ended. A second call in the same frame changes nothing.
    auto& fingers = Fingers();
    for (auto& f : fingers) {
        if (f.pending && f.pendingFrame <= frame) {
            f.shown = f.pending;
            f.shownFrame = f.pendingFrame;
            f.pending.reset();
        }
        if (f.shown && f.shownFrame < frame) {
            if (IsOver(f.shown->phase)) {
                f.shown.reset();
            } else {
                f.shown->phase = TouchPhase::Stationary;
                f.shown->deltaPosition = Vector2::Zero();
                f.shownFrame = frame;
            }
        }
    }
    fingers.erase(std::remove_if(fingers.begin(), fingers.end(),
                                 [](const Finger& f) { return !f.shown && !f.pending; }),
                  fingers.end());
}

// The pointer is good only until the list grows or Advance erases from it, so callers advance
// first.
Finger* Find(int id) {
    for (auto& f : Fingers())
        if (f.id == id)
            return &f;
    return nullptr;
}

// The state the finger will show next frame, to change.
Touch* Next(Finger& f, int frame) {
    if (!f.pending) {
        if (!f.shown)
            return nullptr;
        // The first edit of a frame starts from the shown touch at rest; later edits in that frame
        // add to the same pending state.
        f.pending = f.shown;
        f.pending->deltaPosition = Vector2::Zero();
        f.pending->phase = TouchPhase::Stationary;
        f.pendingFrame = frame + 1;
    }
    return &*f.pending;
}

}  // namespace

std::vector<Touch> Touchscreen::touches() {
    int frame = CurrentFrame();
    Advance(frame);
    std::vector<Touch> out;
    for (const auto& f : Fingers())
        if (f.shown)
            out.push_back(*f.shown);
    return out;
}

int Touchscreen::touchCount() {
    return static_cast<int>(touches().size());
}

Touch Touchscreen::GetTouch(int index) {
    auto all = touches();
    if (index < 0 || index >= static_cast<int>(all.size()))
        return {};
    return all[static_cast<std::size_t>(index)];
}

void Touchscreen::Begin(int fingerId, Vector2 position) {
    int frame = CurrentFrame();
    Advance(frame);
    Finger* f = Find(fingerId);
    if (f) {
        // The pending state is the newer one, so it decides whether the finger is still down. A
        // finger whose latest state is over may begin again in its existing entry.
        const Touch* latest = f->pending ? &*f->pending : f->shown ? &*f->shown : nullptr;
        if (latest && !IsOver(latest->phase))
            return;
    } else {
        Fingers().push_back(Finger{fingerId, std::nullopt, 0, std::nullopt, 0});
        f = &Fingers().back();
    }
    f->pending = Touch{fingerId, position, Vector2::Zero(), TouchPhase::Began};
    f->pendingFrame = frame + 1;
}

void Touchscreen::Move(int fingerId, Vector2 delta) {
    int frame = CurrentFrame();
    Advance(frame);
    Finger* f = Find(fingerId);
    if (!f)
        return;
    Touch* next = Next(*f, frame);
    if (!next || IsOver(next->phase))
        return;
    // Movement adds up: moves of (3, 0) and (2, 0) in one frame show as a delta of (5, 0).
    next->position += delta;
    next->deltaPosition += delta;
    // A finger that has not been shown yet keeps Began, so readers do not miss its start.
    if (next->phase != TouchPhase::Began)
        next->phase = TouchPhase::Moved;
}

void Touchscreen::End(int fingerId) {
    int frame = CurrentFrame();
    Advance(frame);
    Finger* f = Find(fingerId);
    if (!f)
        return;
    Touch* next = Next(*f, frame);
    if (!next || IsOver(next->phase))
        return;
    next->phase = TouchPhase::Ended;
}

void Touchscreen::Clear() {
    Fingers().clear();
}

}  // namespace engine
