#pragma once
// The scene view of a hired walking character: it walks on its agent and
// shows the idle face every worker has (a blink every 2 to 6 s while on
// screen, sometimes a double one, ear twitches while sad, and now and then a
// sleepy bubble when its mood is set). Pooled: the blink runs while the copy
// is handed out.
//
// Authored fields, besides those of MovedUnitView: "_extraAnimator" (the face
// animator), "_visibilityChecker" (object paths).
#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "framework/tools/VisibilityChecker.h"
#include "hunt/views/units/MovedUnitView.h"
#include "production/workers/IWorkerView.h"

namespace zorez::production {

class WorkerView : public views::units::MovedUnitView, public virtual IWorkerView {
public:
    static constexpr const char* SadKey = "Sad";
    static constexpr const char* BlickKey = "Blick";
    static constexpr const char* EarsKey = "Ears";
    static constexpr float kArrivalStartDelay = 0.1f;
    static constexpr float kArrivalSlack = 0.1f;
    static constexpr float kMovingSqrSpeed = 1.f;
    static constexpr float kSleepyChance = 0.7f;
    static constexpr float kSleepyHeight = 2.f;
    static constexpr float kMinBlinkDelay = 2.f;
    static constexpr float kMaxBlinkDelay = 6.f;
    static constexpr float kDoubleBlinkChance = 0.3f;
    static constexpr float kEarsChance = 0.5f;

    void SetSpeed(float speed) override;
    // Moves the agent by direction × the frame's delta time, without a path.
    void Move(engine::Vector3 direction) override;
    // Sets the destination, waits 0.1 s, then until the agent is within its
    // stopping distance + 0.1 and slower than 1 unit per second.
    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) override;

    // The idle face's mood; a sleepy bubble shows over an on-screen character
    // with a chance of 0.3 on every call.
    void SetSad(bool isSad);
    bool IsSad() const { return _isSad; }
    bool IsVisible() const;

    void SetFace(engine::Animator* extraAnimator, tools::VisibilityChecker* visibilityChecker) {
        _extraAnimator = extraAnimator;
        _visibilityChecker = visibilityChecker;
    }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    WorkerView() = default;
    WorkerView(const WorkerView&) = default;

    void OnEnable() override;
    // The walk after the destination is set: the start delay, then the arrival test.
    engine::Task<> WaitForArrival(float startDelay, bool isVelocityChecked, engine::CancellationToken token);
    void ClearSad() { _isSad = false; }

private:
    engine::Task<> BlinkRoutine(engine::CancellationToken token);
    void FireFace(const char* trigger);

    engine::Ref<engine::Animator> _extraAnimator;
    engine::Ref<tools::VisibilityChecker> _visibilityChecker;
    bool _isSad = false;
};

}  // namespace zorez::production
