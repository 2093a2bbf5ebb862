/*
 * Keeps refs to the preview's widgets, set by SetParts or read from the scene by Deserialize.
 * Callers give it content through either Init and control its visibility separately through
 * SetActive.
 */
#pragma once
// The quest list's preview of the pack reward: an icon, an amount and the
// objects shown with them.
#include <string>
#include <vector>

#include "core/hud/quests/RewardViewData.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorez::views::quests {

class RewardView : public engine::ComponentOf<RewardView> {
public:
    struct Parts {
        engine::Image* icon = nullptr;
        engine::Text* countText = nullptr;
        // The objects that SetActive switches; the icon and the text are switched with them only
        // if they are listed here or sit under a listed object.
        std::vector<engine::GameObject*> rewardObjects;
    };
    void SetParts(const Parts& parts);

    // Unpacks the data and forwards to the overload below, so both take the same path.
    void Init(const RewardViewData& data) { Init(data.Icon(), data.Count()); }
    void Init(const engine::SpritePtr& icon, const std::string& count);
    void SetActive(bool active);
    engine::Text* CountText() const { return _countText.get(); }
    engine::Image* Icon() const { return _icon.get(); }

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _countText;
    std::vector<engine::Ref<engine::GameObject>> _rewardObjects;
};

}  // namespace zorez::views::quests
