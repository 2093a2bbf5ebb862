#pragma once
// A positional one-shot source from a pool: plays a clip at a point and
// deactivates itself (returning to its pool) once the clip's length of game
// time has passed; disabling it first cancels that.
//
// Authored field: "audioSource" (object path; the object's own source when not set).
#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::sound {

class PooledSoundSource : public engine::ComponentOf<PooledSoundSource> {
public:
    void PlaySound(const engine::AudioClipPtr& clip, engine::Vector3 position, float volume, float pitch);
    engine::AudioSource* audioSource() const { return _audioSource.get(); }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace zorez::sound
