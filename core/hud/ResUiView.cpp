/*
 * Adds an icon to the counter and passes loading and cloning on to CountUiView before handling its
 * own image reference; without an image, SetIcon does nothing.
 */
#include "core/hud/ResUiView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

void ResUiView::SetIcon(const engine::SpritePtr& sprite) {
    if (engine::Image* i = _iconImage.get()) i->SetSprite(sprite);
}

void ResUiView::Deserialize(engine::SceneReader& reader) {
    CountUiView::Deserialize(reader);
    reader.ComponentRef("_iconImage", _iconImage);
}

void ResUiView::OnCloned(const engine::CloneMap& map) {
    CountUiView::OnCloned(map);
    _iconImage = map.Remap(_iconImage);
}

}  // namespace zorez::views::hud
