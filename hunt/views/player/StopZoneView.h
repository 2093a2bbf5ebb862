#pragma once
// The circle of a stop zone on the ground: it grows while the player stands in
// it, and shows its in-zone objects then, its out-zone objects otherwise.
//
// Authored fields: "_stopZoneRadius" (1.5 when not set), "_inZoneObjects",
// "_outZoneObjects" (object paths).
#include <optional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::views::player {

class StopZoneView : public engine::ComponentOf<StopZoneView> {
public:
    engine::Vector3 Position() const;
    float Radius() const { return _stopZoneRadius; }
    void SetActive(bool isActive);

    void OnPlayerInZone() { ShowZone(true); }
    void OnPlayerOutZone() { ShowZone(false); }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    void ShowZone(bool isInside);

    float _stopZoneRadius = 1.5f;
    std::vector<engine::Ref<engine::GameObject>> _inZoneObjects;
    std::vector<engine::Ref<engine::GameObject>> _outZoneObjects;
    std::optional<engine::Vector3> _startScale;
};

}  // namespace zorez::views::player
