/*
 * Passes visibility and amount text on to the line's object and text component, and does nothing
 * when the one it needs is missing.
 */
#include "core/hud/RewardUIView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

void RewardUIView::SetActive(bool active) {
    if (engine::GameObject* g = gameObject()) g->SetActive(active);
}

void RewardUIView::SetText(const std::string& text) {
    if (engine::Text* t = _countText.get()) t->SetText(text);
}

void RewardUIView::Deserialize(engine::SceneReader& reader) { reader.ComponentRef("_countText", _countText); }

}  // namespace zorez::views::hud
