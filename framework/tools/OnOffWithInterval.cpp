/*
 * Toggles a target's active flag from an endless tween sequence that OnEnable builds and OnDisable
 * kills. The component's address is the sequence's id.
 */
#include "framework/tools/OnOffWithInterval.h"

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::tools {

// A blink already running keeps its old interval and target, since OnEnable copies both; new ones
// count from the next enable.
void OnOffWithInterval::SetParts(float interval, engine::GameObject* object) {
    _interval = interval;
    _object = engine::Ref<engine::GameObject>(object);
}

void OnOffWithInterval::OnEnable() {
    // An endless loop of no length would flip without end in one frame.
    if (_interval <= 0.f) {
        engine::Log::Error("OnOffWithInterval '" + name() +
                           "' needs an interval above 0; it does not blink.");
        return;
    }
    engine::Ref<engine::GameObject> target = _object;
    // Waits first, then flips: with an interval of 0.5 an active target goes off at 0.5 and on
    // again at 1.0. The target should be another object, because switching off its own would
    // disable this component and kill the sequence.
    engine::Tweens::Sequence()
        .AppendInterval(_interval)
        .AppendCallback([target] {
            if (engine::GameObject* g = target.get())
                g->SetActive(!g->activeSelf());
        })
        .SetLoops(-1)
        .SetId(this)
        .SetLink(gameObject());
}

void OnOffWithInterval::OnDisable() {
    // The target stays in whichever state the last flip left it.
    engine::Tweens::Kill(this);
}

void OnOffWithInterval::Deserialize(engine::SceneReader& reader) {
    _interval = reader.Float("_interval", _interval);
    reader.ObjectRef("_object",
                     [this](engine::GameObject* g) { _object = engine::Ref<engine::GameObject>(g); });
}

void OnOffWithInterval::OnCloned(const engine::CloneMap& map) {
    _object = map.Remap(_object);
}

}  // namespace zorez::tools
