/*
 * Plays frames from a routine that loops until IsDone is set. The index survives a stop, so the
 * next play continues from the frame after the last one shown.
 */
#include "framework/animation/UISpriteAnimation.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::animation {

void UISpriteAnimation::Func_PlayUIAnim() {
    IsDone = false;
    StartRoutine([this](engine::CancellationToken token) -> engine::Task<> {
        // Holds the component for as long as the routine is suspended in the delay.
        auto self = engine::SharedFrom(this);
        do {
            // The wait comes first, so the first frame appears one m_Speed after the start.
            co_await engine::Delay(m_Speed, token);
            // Wrapping happens before the index is used: with three frames it runs 0, 1, 2, then 3
            // becomes 0. An empty list only keeps waiting.
            if (m_IndexSprite >= static_cast<int>(m_SpriteArray.size()))
                m_IndexSprite = 0;
            if (!m_SpriteArray.empty()) {
                if (engine::Image* image = m_Image.get())
                    image->SetSprite(m_SpriteArray[static_cast<std::size_t>(m_IndexSprite)]);
                ++m_IndexSprite;
            }
        } while (!IsDone);
    });
}

void UISpriteAnimation::OnCloned(const engine::CloneMap& map) {
    m_Image = map.Remap(m_Image);
}

void UISpriteAnimation::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("image", m_Image);
    m_Speed = reader.Float("speed", m_Speed);
    if (const auto* frames = reader.Raw("sprites")) {
        if (!frames->is_array()) {
            reader.Error("sprites", "must be a list of sprite names");
            return;
        }
        for (const auto& name : *frames) {
            // Frames are appended to those already in the list.
            if (name.is_string())
                m_SpriteArray.push_back(engine::Sprite::Create(name.get<std::string>()));
            else
                reader.Error("sprites", "a sprite is named by a text; the entry is skipped");
        }
    }
}

}  // namespace zorez::animation
