/*
 * Plays one clip at a point in the world and then switches its own object off. Awake settles the
 * audio source and turns off looping and automatic play, so sound starts only through PlaySound.
 * PlaySound activates the object, sets up the source, and starts a routine that deactivates the
 * object again.
 */
#include "framework/feedback/PooledSoundSource.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace zorez::sound {

void PooledSoundSource::Awake() {
    if (!_audioSource)
        _audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    if (auto* source = _audioSource.get()) {
        source->SetLoop(false);
        source->SetPlayOnAwake(false);
    }
}

void PooledSoundSource::PlaySound(const engine::AudioClipPtr& clip, engine::Vector3 position, float volume,
                                  float pitch) {
    engine::AudioSource* source = _audioSource.get();
    // This returns before the object is activated, so a failed call leaves no timer behind.
    if (!source || !clip) {
        engine::Log::Warning("AudioSource or AudioClip is not set.");
        return;
    }
    // Activation comes first because the routine below lives only while the component is enabled.
    gameObject()->SetActive(true);
    transform()->SetPosition(position);
    source->SetPitch(pitch);
    // A volume of 1.4 is played at 1.
    source->SetVolume(std::clamp(volume, 0.f, 1.f));
    source->SetClip(clip);
    source->Play();
    const float length = clip->length();
    // The routine ends with the component's disable, so a recycled source is never switched off late.
    StartRoutine([this, length](engine::CancellationToken token) -> engine::Task<> {
        // Holds the component across the wait, since the code after it still uses the object.
        auto self = engine::SharedFrom(this);
        co_await engine::Delay(length, token);
        gameObject()->SetActive(false);
    });
}

void PooledSoundSource::OnCloned(const engine::CloneMap& map) {
    _audioSource = map.Remap(_audioSource);
}

void PooledSoundSource::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("audioSource", _audioSource);
}

}  // namespace zorez::sound
