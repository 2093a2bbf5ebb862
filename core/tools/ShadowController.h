#pragma once
// A blob shadow under a character, shown only at Low graphics quality: it
// follows the hip on the ground and shrinks as the hip rises (gone at height 3).
#include <memory>

#include "core/saves/SettingsManager.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/singletons/QuitChecker.h"

namespace zorez::tools {

class ShadowController : public engine::ComponentOf<ShadowController, QuitChecker> {
public:
    static constexpr float kHeight = 0.1f;
    static constexpr float kVanishHeight = 3.f;

    void SetParts(engine::GameObject* shadow, engine::Transform* hipBone);
    void CheckQuality();
    // Shrinks the shadow away and hides it.
    void OnDeath();

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Disabled() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Unsubscribe();

    engine::Ref<engine::GameObject> _shadow;
    engine::Ref<engine::Transform> _hipBone;
    engine::Vector3 _startScale = engine::Vector3::One();
    std::shared_ptr<saves::SettingsManager> _settings;
};

}  // namespace zorez::tools
