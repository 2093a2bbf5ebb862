#pragma once
// The bag on a character's back: it swells as it fills (from 1 to the maximum
// scale at full) and shows a marker while it is full.
//
// Authored fields: "_indicatorShowDuration" (0.4 s), "_maxScale" (3), "_delay"
// (0.5 s), "_scaleDuration" (0.3 s), "_bagTransform" and "_itemsContainer"
// (object paths; the own object when not set), "_maxSizeIndicatorTransform"
// (object path, optional).
#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "hunt/player/IBagView.h"

namespace zorez::views::storages {

class BagView : public engine::ComponentOf<BagView>, public views::player::IBagView {
public:
    engine::Transform* Transform() const override;
    void SetSize(std::int32_t currentSize, std::int32_t maxSize) override;
    void SetMaxSizeIndicatorActive(bool isActive);

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;

private:
    float _indicatorShowDuration = 0.4f;
    float _maxScale = 3.f;
    float _delay = 0.5f;
    float _scaleDuration = 0.3f;
    engine::Ref<engine::Transform> _bagTransform;
    engine::Ref<engine::Transform> _itemsContainer;
    engine::Ref<engine::Transform> _maxSizeIndicatorTransform;
    std::optional<bool> _currentState;
};

}  // namespace zorez::views::storages
