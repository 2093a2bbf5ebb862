/*
 * Drives a tween from its options to its end. Advance spends the delay and hands the new time to
 * MoveTo, which starts the tween on first use, renders the loops crossed through Apply and reports
 * updates; Finish then ends it. A tween with a parent refuses direct control and takes its alive
 * and playing state from the root. A global silence depth mutes callbacks while loops are rewound.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// A depth rather than a flag, so an inner scope that ends does not lift the silence of an outer
// one.
int g_silentDepth = 0;

class SilentScope {
public:
    SilentScope() { ++g_silentDepth; }
    ~SilentScope() { --g_silentDepth; }
    SilentScope(const SilentScope&) = delete;
    SilentScope& operator=(const SilentScope&) = delete;
};

// Lifts the silence for code outside the tweens (the awaits a finish resumes).
class LoudScope {
public:
    // Saves the whole depth: 2 becomes 0 here and 2 again in the destructor.
    LoudScope() : _saved(std::exchange(g_silentDepth, 0)) {}
    ~LoudScope() { g_silentDepth = _saved; }
    LoudScope(const LoudScope&) = delete;
    LoudScope& operator=(const LoudScope&) = delete;

private:
    int _saved;
};

void WarnNested(const char* what) {
    Log::Warning(std::string("[Tween] ") + what + " is ignored: a tween inside a sequence is controlled by its sequence");
}
}  // namespace

Tween::Tween(float duration) : _duration(std::max(0.f, duration)) {}

Tween::~Tween() = default;

bool Tween::Silent() { return g_silentDepth > 0; }

void Tween::Invoke(const std::function<void()>& callback) {
    if (!callback || Silent()) return;
    // The callback may replace the stored function while it runs, so a copy is called.
    auto copy = callback;
    try {
        copy();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Tween] A tween callback failed: ") + e.what());
    }
}

// ---- options ----

void Tween::SetId(TweenId id) {
    TweenManager* manager = _manager;
    // Leaves the index while the old id is still set, then enters it again with the new one.
    if (manager) manager->Unindex(this);
    _id = std::move(id);
    if (manager) manager->Index(this);
}

void Tween::SetTarget(Object* target) {
    TweenManager* manager = _manager;
    if (manager) manager->Unindex(this);
    SetTargetFields(target);
    if (manager) manager->Index(this);
}

void Tween::SetTargetFields(Object* target) {
    _hasTarget = target != nullptr;
    _target = Ref<Object>(target);
    _targetId = target ? target->GetInstanceID() : 0;
    // Remembers the component's game object too, so a search by that object finds the tween.
    _targetOwnerId = 0;
    if (auto* c = dynamic_cast<Component*>(target))
        if (GameObject* g = c->gameObject()) _targetOwnerId = g->GetInstanceID();
}

void Tween::SetLink(GameObject* link) {
    _hasLink = link != nullptr;
    _link = Ref<GameObject>(link);
}

void Tween::SetGuard(Object* guard) {
    _hasGuard = guard != nullptr;
    _guard = Ref<Object>(guard);
}

void Tween::SetDelay(float seconds) {
    // Advance sets _advanced even during the delay, so the options lock at the first step, not at
    // the first movement.
    if (_advanced || _started) {
        Log::Warning("[Tween] The delay of a tween that has started cannot change");
        return;
    }
    _delay = std::max(0.0, static_cast<double>(seconds));
    _delayLeft = _delay;
}

void Tween::SetLoops(int loops, LoopType type) {
    if (_advanced || _started) {
        Log::Warning("[Tween] The loops of a tween that has started cannot change");
        return;
    }
    if (loops == 0) loops = 1;
    if (loops < 0 && _parent != nullptr) {
        Log::Warning("[Tween] A tween inside a sequence cannot loop without end; it plays once");
        loops = 1;
    }
    _loops = loops < 0 ? -1 : loops;
    _loopType = type;
}

bool Tween::MakeFrom(bool) { return false; }

bool Tween::MakeRelative(bool) { return false; }

// ---- state ----

const Tween& Tween::Root() const {
    const Tween* t = this;
    while (t->_parent != nullptr) t = t->_parent;
    return *t;
}

bool Tween::RootAlive() const { return Root()._alive; }

bool Tween::IsActive() const { return !_dropped && RootAlive(); }

bool Tween::IsPlaying() const { return IsActive() && Root()._playing; }

bool Tween::MatchesTarget(const Object* target) const {
    if (target == nullptr || !_hasTarget) return false;
    int id = target->GetInstanceID();
    if (id == _targetId) return true;
    return _targetOwnerId != 0 && id == _targetOwnerId && dynamic_cast<const GameObject*>(target) != nullptr;
}

// The flags tell a reference that was never set from one whose object has been destroyed.
bool Tween::Orphaned() const {
    return (_hasLink && !_link) || (_hasTarget && !_target) || (_hasGuard && !_guard);
}

void Tween::PrefetchSelf(const Tween* tween) {
    // The tween with room for what most kinds add after it (a value's access, start and end).
    if (tween != nullptr) PrefetchShared(tween, sizeof(Tween) + 112);
}

void Tween::PrefetchLinks() const {
    // An object's head holds what says it is alive, and a transform's values
    // follow it; a component reaches its game object's counts and parent.
    constexpr std::size_t kHead = 128;
    _target.Prefetch(kHead);
    _link.Prefetch(sizeof(GameObject));
    _guard.Prefetch(kHead);
}

void Tween::Refresh() {
    // The length may still change until the start; after that it stays as measured.
    if (!_started) _duration = MeasureDuration();
}

float Tween::Duration() {
    Refresh();
    return static_cast<float>(_duration);
}

double Tween::Full() {
    Refresh();
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return _duration * _loops;
}

double Tween::Span() { return _delay + Full(); }

float Tween::Progress(double position, bool forward) const {
    // No ratio exists without a duration, so the direction picks the end.
    if (_duration <= 0.0) return forward ? 1.f : 0.f;
    return Easing::Evaluate(_ease, static_cast<float>(position / _duration));
}

void Tween::AddFinishHook(std::function<void(bool)> hook) { Hooks().finishHooks.push_back(std::move(hook)); }

void Tween::FireFinishHooks(bool completed) {
    if (!_callbacks || _callbacks->finishHooks.empty()) return;
    LoudScope loud;
    // Moved out first, so each hook fires once and one added during the calls is left for a later
    // firing.
    auto hooks = std::move(_callbacks->finishHooks);
    _callbacks->finishHooks.clear();
    for (auto& h : hooks) h(completed);
}

// ---- control ----

void Tween::Pause() {
    if (_parent != nullptr) return WarnNested("Pause");
    _playing = false;
}

void Tween::Play() {
    if (_parent != nullptr) return WarnNested("Play");
    _playing = true;
}

void Tween::Kill(bool complete) {
    if (_parent != nullptr) return WarnNested("Kill");
    if (!_alive) return;
    // An endless tween has no end to jump to, so it is killed as not completed.
    if (complete && _loops >= 0) {
        Complete();
        return;
    }
    auto keep = shared_from_this();
    Finish(false, Orphaned());
}

void Tween::Complete() {
    if (_parent != nullptr) return WarnNested("Complete");
    if (!_alive || _loops < 0) return;
    auto keep = shared_from_this();
    if (_busy > 0) {
        // Asked from a callback of this tween: done once the current step has ended.
        _completeRequested = true;
        return;
    }
    if (Orphaned()) {
        Finish(false, true);
        return;
    }
    _delayLeft = 0.0;
    _advanced = true;
    // While busy, a Complete() from a callback is put off instead of entering MoveTo again.
    ++_busy;
    MoveTo(Full());
    --_busy;
    if (_alive) Finish(true, false);
}

void Tween::Advance(float deltaTime) {
    // No reference is taken here: the manager's list keeps the tween alive
    // through the whole step, even when a callback kills it.
    if (!_alive || !_playing || _parent != nullptr) return;
    if (Orphaned()) {
        Finish(false, true);
        return;
    }
    _advanced = true;
    double step = deltaTime;
    if (_delayLeft > 0.0) {
        _delayLeft -= step;
        if (_delayLeft > 0.0) return;
        // Time beyond the delay goes to the movement: 0.1 left and a step of 0.25 leave 0.15.
        step = -_delayLeft;
        _delayLeft = 0.0;
    }
    double full = Full();
    ++_busy;
    MoveTo(std::min(_position + step, full));
    --_busy;
    if (!_alive) return;
    if (_completeRequested) {
        _completeRequested = false;
        Complete();
    } else if (_loops >= 0 && _position >= Full()) {
        // Full() is asked again because MoveTo may have measured a new duration or turned an
        // endless tween into a single loop.
        Finish(true, false);
    }
}

void Tween::Finish(bool completed, bool quiet) {
    if (!_alive) return;
    auto keep = shared_from_this();
    // Cleared before any callback, so a Kill() or Complete() from one returns at once. Quiet
    // endings skip the callbacks but still fire the hooks, and the manager is told last.
    _alive = false;
    _fate->ended = true;
    _fate->completed = completed;
    if (!quiet) {
        if (completed && _callbacks) Invoke(_callbacks->onComplete);
        if (_callbacks) Invoke(_callbacks->onKill);
    }
    FireFinishHooks(completed);
    ReleaseNested();
    if (_manager != nullptr) _manager->Release(this);
}

// ---- playing ----

void Tween::MoveTo(double time) {
    if (!_started) {
        _started = true;
        _duration = MeasureDuration();
        // Runs on the first move, after the delay, so start values are read when movement begins.
        Startup();
    }
    if (_loops < 0 && _duration <= 0.0) {
        Log::Warning("[Tween] A tween without duration cannot loop without end; it plays once");
        _loops = 1;
        time = 0.0;
    }
    const double d = _duration;
    const double full = Full();
    // A fresh tween counts as moving forward even at an unchanged time, which lets one without
    // duration play.
    const bool forward = time > _position || (time == _position && _fresh);
    if (!forward && time >= _position) {
        // A rewind that finds the tween at its start still makes it play its start again.
        if (Silent() && time == 0.0) {
            _fresh = true;
            RenderLoop(0, 0.0, false);
        }
        return;
    }
    const bool wasBeforeEnd = _position < full || _fresh;
    // The last loop is not closed by the while below. With 3 loops of 1 second and time 3, loops 0
    // and 1 are closed and loop 2 is rendered at 1.
    const int last = _loops < 0 ? std::numeric_limits<int>::max() : _loops - 1;
    if (forward) {
        while (_loop < last && (d <= 0.0 || time >= (_loop + 1) * d)) {
            RenderLoop(_loop, d, true);
            // Rendering can run callbacks that kill the root, so this is checked before going on.
            if (!RootAlive()) return;
            ++_loop;
            if (_loopType == LoopType::Restart) {
                // Goes back to the start for the next loop without firing callbacks.
                SilentScope silent;
                RenderLoop(_loop, 0.0, false);
            }
        }
        RenderLoop(_loop, time - _loop * d, true);
    } else {
        // Mirrors the forward walk. Going from 2.5 to 0.5 with 1-second loops takes loops 2 and 1
        // to their start, then renders loop 0 at 0.5.
        while (_loop > 0 && time < _loop * d) {
            RenderLoop(_loop, 0.0, false);
            if (!RootAlive()) return;
            --_loop;
            if (_loopType == LoopType::Restart) {
                SilentScope silent;
                RenderLoop(_loop, d, true);
            }
        }
        RenderLoop(_loop, time - _loop * d, false);
    }
    if (!RootAlive()) return;
    _position = time;
    // Only a silent rewind to 0 makes the tween fresh again.
    if (forward)
        _fresh = false;
    else if (time == 0.0 && Silent())
        _fresh = true;
    if (Silent()) return;
    if (_callbacks) Invoke(_callbacks->onUpdate);
    // A nested tween does not pass through Finish for this, so its completion is reported here. It
    // stays alive, and onComplete can run again when the sequence replays it.
    if (_parent != nullptr && forward && _loops >= 0 && time >= full && wasBeforeEnd && RootAlive()) {
        _fate->completed = true;
        if (_callbacks) Invoke(_callbacks->onComplete);
        FireFinishHooks(true);
    }
}

void Tween::RenderLoop(int loop, double local, bool forward) {
    // Odd Yoyo loops run backwards: with duration 2, local 0.5 becomes 1.5 and the direction
    // flips.
    const bool mirrored = _loopType == LoopType::Yoyo && loop % 2 == 1;
    double p = mirrored ? _duration - local : local;
    p = std::clamp(p, 0.0, _duration);
    Apply(p, forward != mirrored);
}

}  // namespace engine
