#pragma once
// The panel floating over the miners' storage: one counting button per
// resource kind the storage holds, taken from a fixed set of buttons in the
// order they are laid out. A press of a button raises EventResourceClicked.
#include <vector>

#include "core/hud/ResourceButtonView.h"
#include "core/resources/ResId.h"
#include "core/resources/ResVisualData.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/ui/tools/OverlayWorldUIFollower.h"

namespace zorez::views::hud {

class MinersStorageUiView : public engine::ComponentOf<MinersStorageUiView> {
public:
    static constexpr float kScaleDuration = 0.3f;
    static constexpr float kHiddenScale = 0.1f;
    static constexpr float kCountDuration = 0.5f;

    engine::Event<zorez::resources::ResId> EventResourceClicked;

    void SetParts(ui::tools::OverlayWorldUIFollower* uiFollower, const std::vector<ResourceButtonView*>& resourceViews);

    // Deactivates every button and follows the target; the visual data outlives the panel.
    void Initialize(engine::Transform* target, const zorez::resources::ResVisualData& visualData);
    // Pops the panel in, or shrinks it and then deactivates it.
    void SetActive(bool active);
    // Counts the kind's button to the count, or gives the kind a free button.
    void UpdateCount(zorez::resources::ResId id, int count);
    void SetMaxCount(int maxCount);
    // The button in use for the kind, or nullptr (logged).
    ResourceButtonView* GetButton(zorez::resources::ResId id) const;

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddButton(zorez::resources::ResId id, int count);
    void OnResourceClicked(zorez::resources::ResId id);

    engine::Ref<ui::tools::OverlayWorldUIFollower> _uiFollower;
    std::vector<engine::Ref<ResourceButtonView>> _resourceViews;
    engine::OrderedMap<zorez::resources::ResId, engine::Ref<ResourceButtonView>> _viewsById;
    const zorez::resources::ResVisualData* _visualData = nullptr;
};

}  // namespace zorez::views::hud
