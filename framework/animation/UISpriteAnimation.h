#pragma once
// Cycles a UI image through its frames, one per m_Speed seconds of game time,
// between Func_PlayUIAnim and Func_StopUIAnim.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace zorez::animation {

class UISpriteAnimation : public engine::ComponentOf<UISpriteAnimation> {
public:
    engine::Ref<engine::Image> m_Image;
    std::vector<engine::SpritePtr> m_SpriteArray;
    float m_Speed = 0.02f;
    int m_IndexSprite = 0;
    bool IsDone = false;

    void Func_PlayUIAnim();
    // A frame already being waited for is still shown.
    void Func_StopUIAnim() { IsDone = true; }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;
};

}  // namespace zorez::animation
