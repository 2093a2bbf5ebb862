#include "hunt/views/level/LevelView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::level {

engine::OrderedMap<places::PlaceId, buildableplace::ILockedPlaceView*> LevelView::LockedPlaceViews() const {
    engine::OrderedMap<places::PlaceId, buildableplace::ILockedPlaceView*> views;
    for (const auto& [id, view] : _lockedPlaceViews)
        if (auto* v = view.get()) views.Set(id, v);
    return views;
}

void LevelView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_uiContainer", _uiContainer);
    hud::HudFields::ReadMap(reader, "_lockedPlaceViews", 0, 400, _lockedPlaceViews);
}

}  // namespace zorez::views::level
