/*
 * Changes scenes behind gates that close, wait for the load and open again. The static LoadScene
 * finds the registered manager and starts Change on it, or loads directly when there is none.
 * Awake settles which manager is registered, and Start records the closed position that Change
 * later moves to. The _changing flag spans the whole of Change, opening included, so requests made
 * meanwhile are dropped, not queued.
 */
#include "framework/scenes/GatesManager.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"

namespace zorez::scenes {

engine::Ref<GatesManager> GatesManager::_instance;

GatesManager* GatesManager::Instance() { return _instance.get(); }

void GatesManager::LoadScene(SceneId id) { LoadScene(static_cast<int>(id)); }

void GatesManager::LoadScene(int index) {
    GatesManager* manager = Instance();
    if (manager == nullptr) {
        auto& host = engine::Engine::Current();
        host.Tweens().KillAll(false);
        host.Scenes().LoadScene(index);
        return;
    }
    if (manager->_changing) {
        engine::Log::WarningF("GatesManager: a scene change is already running; LoadScene({}) is ignored", index);
        return;
    }
    engine::Forget(manager->Change(index));
}

void GatesManager::Awake() {
    // The first manager stays registered and survives scene loads; a later one destroys its own
    // object. Once the registered one is gone, the Ref yields null and another can take its place.
    if (GatesManager* registered = Instance(); registered != nullptr && registered != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = engine::Ref<GatesManager>(this);
    engine::DontDestroyOnLoad(gameObject());
}

void GatesManager::Start() {
    if (Instance() != this) return;
    if (_gates) _gates->SetActive(true);
    if (_toMove) _defaultPosition = _toMove->position();
    if (_gates) _gates->SetActive(false);
}

engine::Task<> GatesManager::ShowLoadProgress(std::function<bool()> isDone, std::function<float()> progress,
                                              engine::Ref<ProgressBar> bar, engine::CancellationToken token) {
    while (!isDone()) {
        // The load fills only the upper half of the bar: progress 0.5 shows as 0.75.
        if (ProgressBar* b = bar.get()) b->SetValue(progress() * 0.5f + 0.5f);
        co_await engine::Yield(token);
    }
}

engine::Task<> GatesManager::Change(int index) {
    // Keeps the manager alive across the waits. It is declared before changeEnd and so released
    // after it, which lets that destructor still write to the manager.
    auto self = engine::SharedFrom(this);
    engine::CancellationToken token = GetCancellationTokenOnDestroy();
    _changing = true;
    // Clears the flag on every way out, including an exception from a cancelled wait; otherwise
    // later requests would be ignored for good.
    struct ChangeEnd {
        GatesManager* manager;
        ~ChangeEnd() { manager->_changing = false; }
    } changeEnd{this};
    engine::Engine& host = engine::Engine::Current();

    if (_toMove && _startPoint) _toMove->SetPosition(_startPoint->position());
    if (_gates) _gates->SetActive(true);
    if (_toMove)
        engine::Tweens::Move(_toMove.get(), _defaultPosition, _duration).SetEase(engine::Ease::OutSine).SetUpdate(true);
    // Waits in unscaled time, so a time scale of zero does not hold up the change.
    co_await engine::Delay(_duration, engine::DelayType::UnscaledDeltaTime, token);

    // Tweens are stopped before the load starts, so none runs on into the new scene.
    host.Tweens().KillAll(false);

    std::shared_ptr<engine::AsyncOperation> load = host.Scenes().LoadSceneAsync(index);
    if (load) {
        engine::Task<> progress = ShowLoadProgress([load] { return load->isDone(); },
                                                   [load] { return load->progress(); }, _slider, token);
        co_await progress;
    } else {
        engine::Log::ErrorF("GatesManager: scene {} could not be loaded; the gates open again", index);
    }
    co_await engine::DelayFrame(5, token);

    if (!_toMove) {
        if (_gates) _gates->SetActive(false);
        co_return;
    }
    // Without an end point the gates stay where they are, but the tween still runs its time and
    // hides them on completion.
    engine::Vector3 open = _endPoint ? _endPoint->position() : _toMove->position();
    auto opening = engine::Tweens::Move(_toMove.get(), open, _duration)
                       .SetEase(engine::Ease::InSine)
                       .SetUpdate(true)
                       .OnComplete([gates = _gates] {
                           if (engine::GameObject* g = gates.get()) g->SetActive(false);
                       });
    engine::Task<> opened = engine::AwaitCompletion(opening, token);
    co_await opened;
}

void GatesManager::Deserialize(engine::SceneReader& reader) {
    reader.ObjectRef("_gates", [this](engine::GameObject* g) { _gates = engine::Ref<engine::GameObject>(g); });
    reader.ComponentRef("_toMove", _toMove);
    reader.ComponentRef("_startPoint", _startPoint);
    reader.ComponentRef("_endPoint", _endPoint);
    _duration = reader.Float("_duration", kDefaultDuration);
    // Zero is accepted; only a negative duration falls back to the default.
    if (_duration < 0.f) {
        reader.Error("_duration", "must not be negative; " + std::to_string(kDefaultDuration) + " is used");
        _duration = kDefaultDuration;
    }
    reader.ObjectRef("_slider", [this, file = reader.fileName()](engine::GameObject* g) {
        _slider = engine::Ref<ProgressBar>(g->GetComponent<ProgressBar>());
        if (!_slider)
            engine::Log::ErrorF("{}: GatesManager field '_slider': object '{}' has no ProgressBar; no bar is shown",
                                file, g->name());
    });
}

// Each scene reference must pass through the map, so a new reference field needs a line here too.
void GatesManager::OnCloned(const engine::CloneMap& map) {
    _gates = map.Remap(_gates);
    _toMove = map.Remap(_toMove);
    _startPoint = map.Remap(_startPoint);
    _endPoint = map.Remap(_endPoint);
    _slider = map.Remap(_slider);
}

}  // namespace zorez::scenes
