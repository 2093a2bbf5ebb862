#pragma once
// The idle face of a hired worker's view: a blink every 2 to 6 s while the
// character is on screen (sometimes a double one), ear twitches while sad, and
// a sleepy bubble with a chance of 0.3 whenever its mood is set on screen.
// The view owns it and runs Blink as one of its routines.
//
// Authored fields (read into the owning view's component): "_extraAnimator"
// (the face's Animator object), "_visibilityChecker" (a VisibilityChecker's object).
#include "engine/animation/Animator.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "framework/tools/VisibilityChecker.h"

namespace engine {
class CloneMap;
class SceneReader;
}  // namespace engine

namespace zorez::production {

class WorkerIdleFace {
public:
    static constexpr const char* SadKey = "Sad";
    static constexpr const char* BlickKey = "Blick";
    static constexpr const char* EarsKey = "Ears";

    void SetParts(engine::Animator* extraAnimator, tools::VisibilityChecker* visibilityChecker) {
        _extraAnimator = extraAnimator;
        _visibilityChecker = visibilityChecker;
    }
    bool IsVisible() const;
    bool IsSad() const { return _isSad; }
    // Forgets the mood without touching the face.
    void ClearSad() { _isSad = false; }
    // The bubble shows over the position.
    void SetSad(bool isSad, engine::Vector3 position);
    // Blinks until the token is cancelled; the owner keeps the face alive meanwhile.
    engine::Task<> Blink(engine::CancellationToken token);

    void Deserialize(engine::SceneReader& reader);
    void OnCloned(const engine::CloneMap& map);

private:
    void Fire(const char* trigger);

    engine::Ref<engine::Animator> _extraAnimator;
    engine::Ref<tools::VisibilityChecker> _visibilityChecker;
    bool _isSad = false;
};

}  // namespace zorez::production
