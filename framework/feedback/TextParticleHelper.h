#pragma once
// Shows short texts (damage numbers) as particles of its particle system,
// drawn from a glyph sheet by the config's material. When it wakes it puts the
// material on the particle renderer and adds the vertex streams the sheet's
// shader reads.
//
// Authored fields: "config" ({"material", "columnCount", "rowsCount",
// "symbols", "forceLowerInvariant"}), "textParticle" (object path).
#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/feedback/TextParticleConfig.h"

namespace zorez::plugins::particle_text {

class TextParticleHelper : public engine::ComponentOf<TextParticleHelper> {
public:
    // The one instance made from a template, made again once the last one is destroyed.
    static TextParticleHelper* GetInstance(const TextParticleHelper& original);

    void SpawnParticle(std::string_view message, engine::Vector3 position, engine::Color customColor,
                       float size);
    void SpawnParticle(std::string_view message, engine::Vector3 position, float size);
    void SpawnParticle(std::string_view message, engine::Color customColor, float size);
    void SpawnParticle(std::string_view message, float size);
    void ShowDamage(int damage);

    std::shared_ptr<TextParticleConfig> config;
    engine::Ref<engine::ParticleSystem> textParticle;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override { Initialize(); }

private:
    void Initialize();
    bool CanSpawn() const;
    engine::Vector3 OwnPosition() const;

    engine::Transform* _transform = nullptr;
};

}  // namespace zorez::plugins::particle_text
