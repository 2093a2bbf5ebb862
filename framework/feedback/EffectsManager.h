#pragma once
// The scene's effects service: shows pooled particle effects by type and
// pooled emoji bubbles. Found in the scene or created on first use; when its
// object starts it fills the pools of its library over the first frames,
// spending at most about 30 ms of real time per frame.
//
// Authored field: "library" (the effects library file under the data
// directory, e.g. "Effects/library.json").
#include <memory>
#include <optional>

#include "engine/core/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "framework/feedback/EffectTypeId.h"
#include "framework/feedback/EffectsLibrary.h"
#include "framework/feedback/EmojiEffect.h"
#include "framework/singletons/StaticBehaviour.h"

namespace zorez::effects {

class EffectsManager : public engine::ComponentOf<EffectsManager, tools::StaticBehaviour<EffectsManager>> {
public:
    static constexpr double kFillBudgetSeconds = 0.030;

    EffectsManager() = default;
    EffectsManager(const EffectsManager& other)
        : ComponentOf(other), _effectsLibrary(other._effectsLibrary) {}

    // The shown particle system, or none (for None, or without a library).
    static engine::ParticleSystem* Show(EffectTypeId typeId, engine::Vector3 position,
                                        std::optional<engine::Vector3> direction = std::nullopt,
                                        engine::Transform* parent = nullptr, float scale = 1.f);
    static tools::emoji::EmojiEffect* Show(tools::emoji::EmojiEffect::EmojiType emojiType,
                                           engine::Vector3 position, engine::Transform* parent = nullptr);

    void SetLibrary(std::shared_ptr<EffectsLibrary> library) { _effectsLibrary = std::move(library); }
    const std::shared_ptr<EffectsLibrary>& library() const { return _effectsLibrary; }

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Start() override;

private:
    engine::ParticleSystem* ShowEffect(EffectTypeId typeId, engine::Vector3 position,
                                       std::optional<engine::Vector3> direction, engine::Transform* parent,
                                       float scale);
    tools::emoji::EmojiEffect* ShowEmoji(tools::emoji::EmojiEffect::EmojiType emojiType,
                                         engine::Vector3 position, engine::Transform* parent);
    engine::Task<> FillPools(engine::CancellationToken token);

    std::shared_ptr<EffectsLibrary> _effectsLibrary;
};

}  // namespace zorez::effects
