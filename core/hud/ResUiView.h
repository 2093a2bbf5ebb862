#pragma once
// A resource counter of the HUD: a counter with the resource's icon.
#include "core/hud/CountUiView.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace zorez::views::hud {

class ResUiView : public engine::ComponentOf<ResUiView, CountUiView> {
public:
    void SetIconImage(engine::Image* image) { _iconImage = engine::Ref<engine::Image>(image); }
    engine::Image* IconImage() const { return _iconImage.get(); }
    void SetIcon(const engine::SpritePtr& sprite);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Image> _iconImage;
};

}  // namespace zorez::views::hud
