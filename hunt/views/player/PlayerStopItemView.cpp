/*
 * Switches the zone's whole object on or off and keeps its reference valid through cloning.
 */
#include "hunt/views/player/PlayerStopItemView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::player {

void PlayerStopItemView::SetActive(bool isActive) {
    // A call that comes after the component's destruction is ignored here.
    if (IsAlive()) gameObject()->SetActive(isActive);
}

void PlayerStopItemView::OnCloned(const engine::CloneMap& map) { _stopZoneView = map.Remap(_stopZoneView); }

void PlayerStopItemView::Deserialize(engine::SceneReader& reader) { reader.ComponentRef("_stopZoneView", _stopZoneView); }

}  // namespace zorez::views::player
