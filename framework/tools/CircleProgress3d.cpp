/*
 * Sets a material float to 1 and tweens it down to 0. Scene data supplies the renderer and the
 * float's name, and Play does the work, called directly or by OnEnable with the stored duration.
 * The component's own address is the tween's id, through which a new Play or a disable stops the
 * run under way.
 */
#include "framework/tools/CircleProgress3d.h"

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::tools {

void CircleProgress3d::OnEnable() {
    if (_isPlayOnEnabled)
        Play(_duration);
}

void CircleProgress3d::OnDisable() {
    engine::Tweens::Kill(this);
}

void CircleProgress3d::Play(float time) {
    engine::Renderer* renderer = _renderer.get();
    if (!renderer) {
        engine::Log::Error("CircleProgress3d '" + name() + "' has no renderer; nothing is played.");
        return;
    }
    // Written before the tween is built, which gets only a getter and no start value, so the
    // renderer must already hold 1.
    renderer->SetFloat(_parameterName, 1.f);
    engine::Tweens::Kill(this);
    // The lambdas hold a Ref and a copy of the name instead of this, so a renderer that is gone is
    // skipped.
    engine::Ref<engine::Renderer> ref(renderer);
    std::string property = _parameterName;
    engine::Tweens::To<float>([ref, property] { return ref ? ref->GetFloat(property) : 0.f; },
                              [ref, property](float v) {
                                  if (engine::Renderer* r = ref.get())
                                      r->SetFloat(property, v);
                              },
                              0.f, time)
        .SetId(this)
        .SetLink(gameObject());
}

void CircleProgress3d::Deserialize(engine::SceneReader& reader) {
    _parameterName = reader.String("_parameterName", _parameterName);
    reader.ComponentRef("_renderer", _renderer);
    _duration = reader.Float("_duration", _duration);
    _isPlayOnEnabled = reader.Bool("_isPlayOnEnabled", _isPlayOnEnabled);
}

void CircleProgress3d::OnCloned(const engine::CloneMap& map) {
    _renderer = map.Remap(_renderer);
}

}  // namespace zorez::tools
