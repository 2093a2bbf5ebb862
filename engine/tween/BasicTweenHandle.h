#pragma once
// The fluent options and controls shared by TweenHandle and SequenceHandle.
// A handle is a weak reference: once its tween has died and been dropped,
// the options do nothing and the queries read as inactive. Every setter
// gives the handle back, so options chain:
//   Tweens::Move(t, end, 0.5f).SetEase(Ease::OutBack).SetId("door").OnComplete(f);
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class Self>
class BasicTweenHandle {
public:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(const std::shared_ptr<Tween>& tween)
        : _tween(tween), _fate(tween ? tween->fate() : nullptr) {}

    Self SetEase(Ease ease) const {
        return With([&](Tween& t) { t.SetEase(ease); });
    }
    Self SetId(TweenId id) const {
        return With([&](Tween& t) { t.SetId(std::move(id)); });
    }
    Self SetTarget(Object* target) const {
        return With([&](Tween& t) { t.SetTarget(target); });
    }
    // The tween dies quietly (no callback runs) once this object is destroyed.
    Self SetLink(GameObject* link) const {
        return With([&](Tween& t) { t.SetLink(link); });
    }
    Self SetDelay(float seconds) const {
        return With([&](Tween& t) { t.SetDelay(seconds); });
    }
    // A count of -1 loops without end.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return With([&](Tween& t) { t.SetLoops(loops, type); });
    }
    // True: runs in unscaled (real) time, untouched by the time scale.
    Self SetUpdate(bool unscaled) const {
        return With([&](Tween& t) { t.SetUnscaled(unscaled); });
    }
    Self SetRelative(bool relative = true) const {
        return With([&](Tween& t) {
            if (!t.MakeRelative(relative)) Log::Warning("[Tween] SetRelative is ignored: the tween has started or has no such option");
        });
    }
    // Plays from the given end value (relative: from current + end value) to
    // the current value; the value jumps to the start at once.
    Self From(bool relative = false) const {
        return With([&](Tween& t) {
            if (!t.MakeFrom(relative)) Log::Warning("[Tween] From is ignored: the tween has started or has no such option");
        });
    }
    Self OnUpdate(std::function<void()> callback) const {
        return With([&](Tween& t) { t.SetOnUpdate(std::move(callback)); });
    }
    Self OnComplete(std::function<void()> callback) const {
        return With([&](Tween& t) { t.SetOnComplete(std::move(callback)); });
    }
    Self OnKill(std::function<void()> callback) const {
        return With([&](Tween& t) { t.SetOnKill(std::move(callback)); });
    }

    void Kill(bool complete = false) const {
        if (auto t = _tween.lock()) t->Kill(complete);
    }
    void Complete() const {
        if (auto t = _tween.lock()) t->Complete();
    }
    void Pause() const {
        if (auto t = _tween.lock()) t->Pause();
    }
    void Play() const {
        if (auto t = _tween.lock()) t->Play();
    }
    bool IsActive() const {
        auto t = _tween.lock();
        return t && t->IsActive();
    }
    // True once the tween completed, also after it is gone.
    bool IsCompleted() const { return _fate && _fate->completed; }
    // True once the tween died (completed or killed), also after it is gone.
    bool IsEnded() const { return _fate && _fate->ended; }
    bool IsPlaying() const {
        auto t = _tween.lock();
        return t && t->IsPlaying();
    }
    // One loop, in seconds; 0 for a dead tween.
    float Duration() const {
        auto t = _tween.lock();
        return t ? t->Duration() : 0.f;
    }
    float Elapsed() const {
        auto t = _tween.lock();
        return t ? t->Elapsed() : 0.f;
    }
    std::shared_ptr<Tween> Get() const { return _tween.lock(); }

protected:
    template <class F>
    Self With(F&& apply) const {
        if (auto t = _tween.lock()) apply(*t);
        return static_cast<const Self&>(*this);
    }

    BasicTweenHandle(std::weak_ptr<Tween> tween, std::shared_ptr<TweenFate> fate)
        : _tween(std::move(tween)), _fate(std::move(fate)) {}

    std::weak_ptr<Tween> _tween;
    std::shared_ptr<TweenFate> _fate;
};

}  // namespace engine
