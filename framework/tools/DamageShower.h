#pragma once
// Shows short texts (damage numbers) as particle text through the scene's one
// instance, while it is switched on.
#include <string_view>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/feedback/TextParticleHelper.h"

namespace zorez::tools {

class DamageShower : public engine::ComponentOf<DamageShower> {
public:
    static constexpr float kSize = 0.2f;

    // The instance registered last when it woke; null when none lives.
    static DamageShower* Instance();

    void SetEmitter(plugins::particle_text::TextParticleHelper* emitter, bool isEnabled);
    void ShowText(engine::Vector3 position, std::string_view text);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    static engine::Ref<DamageShower>& Registered();

    engine::Ref<plugins::particle_text::TextParticleHelper> _default;
    bool _ieEnabled = true;
};

}  // namespace zorez::tools
