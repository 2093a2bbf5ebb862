/*
 * Tweens one shader float of a renderer between two configured values, once or in an endless loop.
 * Deserialize fills the settings, Awake settles which renderer is used, and Play reads both when
 * it starts. OnEnable may call Play; OnDisable kills the tween through the component's address,
 * its id.
 */
#include "framework/tools/RendererShaderParameterChanger.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::tools {
namespace {
// Maps the ease names accepted in scene data to engine values; an ease not listed here cannot be
// chosen there.
constexpr std::pair<const char*, engine::Ease> kEases[] = {
    {"Linear", engine::Ease::Linear},         {"InQuad", engine::Ease::InQuad},
    {"OutQuad", engine::Ease::OutQuad},       {"InOutQuad", engine::Ease::InOutQuad},
    {"InCubic", engine::Ease::InCubic},       {"OutCubic", engine::Ease::OutCubic},
    {"InOutCubic", engine::Ease::InOutCubic}, {"InSine", engine::Ease::InSine},
    {"OutSine", engine::Ease::OutSine},       {"InOutSine", engine::Ease::InOutSine},
    {"InCirc", engine::Ease::InCirc},         {"OutCirc", engine::Ease::OutCirc},
    {"InOutCirc", engine::Ease::InOutCirc},   {"InBack", engine::Ease::InBack},
    {"OutBack", engine::Ease::OutBack},       {"InOutBack", engine::Ease::InOutBack},
};
}  // namespace

// A wired renderer takes precedence, and the object's own is only the fallback. This has to happen
// before OnEnable, whose Play needs the renderer.
void RendererShaderParameterChanger::Awake() {
    if (!_renderer)
        _renderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
}

void RendererShaderParameterChanger::OnEnable() {
    if (_settings.playOnEnable)
        Play();
}

void RendererShaderParameterChanger::OnDisable() {
    engine::Tweens::Kill(this);
}

void RendererShaderParameterChanger::Play() {
    engine::Renderer* renderer = _renderer.get();
    if (!renderer) {
        engine::Log::Error("RendererShaderParameterChanger '" + name() +
                           "' has no renderer; nothing is played.");
        return;
    }
    // Two tweens writing the same float would fight over it, so the earlier one goes first.
    engine::Tweens::Kill(this);
    engine::Ref<engine::Renderer> ref(renderer);
    std::string property = _settings.parameterName;
    float value = _settings.from;
    // Puts the start value in place, because the tween learns its start only through the getter.
    renderer->SetFloat(property, value);
    // Settings are copied in here, so later changes show at the next Play. When looping, each
    // round jumps back to the start: from 0 to 1 runs up, snaps to 0 and runs up again.
    engine::Tweens::To<float>([ref, property] { return ref ? ref->GetFloat(property) : 0.f; },
                              [ref, property](float v) {
                                  if (engine::Renderer* r = ref.get())
                                      r->SetFloat(property, v);
                              },
                              _settings.to, _settings.duration)
        .SetEase(_settings.ease)
        .SetLoops(_settings.loop ? -1 : 1, engine::LoopType::Restart)
        .SetId(this)
        .SetLink(gameObject());
}

void RendererShaderParameterChanger::Deserialize(engine::SceneReader& reader) {
    _settings.parameterName = reader.String("_parameterName", _settings.parameterName);
    _settings.from = reader.Float("_from", _settings.from);
    _settings.to = reader.Float("_to", _settings.to);
    _settings.duration = reader.Float("_duration", _settings.duration);
    // Without the key the ease keeps its present value, and no error is raised.
    if (reader.Has("_ease")) {
        std::string name = reader.String("_ease");
        bool known = false;
        for (const auto& [easeName, ease] : kEases) {
            // The match is exact, including case: "InQuad" is found, "inquad" is reported as
            // unknown.
            if (name != easeName)
                continue;
            _settings.ease = ease;
            known = true;
        }
        if (!known)
            reader.Error("_ease", "unknown ease '" + name + "'; Linear is used");
    }
    _settings.loop = reader.Bool("_loop", _settings.loop);
    _settings.playOnEnable = reader.Bool("_playOnEnable", _settings.playOnEnable);
    reader.ComponentRef("_renderer", _renderer);
}

void RendererShaderParameterChanger::OnCloned(const engine::CloneMap& map) {
    // Lets a clone drive the renderer the map gives for it instead of holding on to the source's
    // reference.
    _renderer = map.Remap(_renderer);
}

}  // namespace zorez::tools
