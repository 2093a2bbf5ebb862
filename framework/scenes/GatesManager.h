#pragma once
// Scene changes behind sliding gates with a progress bar.
//
// The first manager to wake registers itself and is kept across scene loads;
// a manager waking while one is registered destroys its own object.
// LoadScene closes the gates (the slide and its wait run in unscaled time, so
// a paused game still changes scenes), kills every running tween, loads the
// scene asynchronously while the bar shows progress × 0.5 + 0.5, waits five
// frames and opens the gates, hiding them once open. Without a registered
// manager the scene loads at once, after every running tween is killed.
// A LoadScene while a change runs (until the gates are open again) is ignored
// with a warning.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/scenes/ProgressBar.h"
#include "framework/scenes/SceneId.h"

namespace zorez::scenes {

class GatesManager : public engine::ComponentOf<GatesManager> {
public:
    static constexpr float kDefaultDuration = 0.3f;

    static void LoadScene(SceneId id);
    // Starts the change and returns at once.
    static void LoadScene(int index);
    // The registered manager, or null.
    static GatesManager* Instance();

    bool IsChanging() const { return _changing; }

    // The progress part of a change: while the load is not done, shows
    // progress × 0.5 + 0.5 on the bar (when there is one) and waits a frame.
    static engine::Task<> ShowLoadProgress(std::function<bool()> isDone, std::function<float()> progress,
                                           engine::Ref<ProgressBar> bar, engine::CancellationToken token);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task<> Change(int index);

    static engine::Ref<GatesManager> _instance;

    engine::Ref<engine::GameObject> _gates;
    engine::Ref<engine::Transform> _toMove;
    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _endPoint;
    float _duration = kDefaultDuration;
    engine::Ref<ProgressBar> _slider;
    engine::Vector3 _defaultPosition;
    bool _changing = false;
};

}  // namespace zorez::scenes
