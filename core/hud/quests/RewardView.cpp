/*
 * Fills the reward preview's icon and amount, and switches a list of objects on and off together.
 * Init and SetActive are independent, so the content can be set while the objects are hidden.
 */
#include "core/hud/quests/RewardView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::quests {

void RewardView::SetParts(const Parts& parts) {
    _icon = engine::Ref<engine::Image>(parts.icon);
    _countText = engine::Ref<engine::Text>(parts.countText);
    // Emptied first, so that a second SetParts replaces the objects instead of adding to them.
    _rewardObjects.clear();
    for (engine::GameObject* object : parts.rewardObjects) _rewardObjects.emplace_back(object);
}

void RewardView::Init(const engine::SpritePtr& icon, const std::string& count) {
    if (engine::Image* image = _icon.get()) image->SetSprite(icon);
    if (engine::Text* text = _countText.get()) text->SetText(count);
}

// Acts on the listed objects and not on this component's own object; an empty list makes the call
// do nothing.
void RewardView::SetActive(bool active) {
    for (const auto& object : _rewardObjects)
        if (engine::GameObject* g = object.get()) g->SetActive(active);
}

void RewardView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_icon", _icon);
    reader.ComponentRef("_countText", _countText);
    hud::HudFields::ReadObjects(reader, "_rewardObjects", _rewardObjects);
}

}  // namespace zorez::views::quests
