#pragma once
// The emoji bubble: its particle system's texture sheet holds the emoji
// pictures as tiles, and each emoji type has the tiles that may show it.
//
// Authored fields: "particleSystem" (object path; its own when not set),
// "emojiFrames" ({"Happy": [0, 1], "Angry": [4]}).
#include <cstdint>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::tools::emoji {

class EmojiEffect : public engine::ComponentOf<EmojiEffect> {
public:
    enum class EmojiType : std::int32_t { Happy = 0, Sleepy = 1, Angry = 2, Sad = 3 };

    // Shows one of the type's tiles, picked at random; a type without tiles changes nothing.
    void SetEmoji(EmojiType emojiType);
    // The type's tiles, or none.
    const std::vector<int>* GetFrames(EmojiType emojiType) const { return _emojiFrames.Find(emojiType); }
    void SetFrames(EmojiType emojiType, std::vector<int> frames) {
        _emojiFrames.Set(emojiType, std::move(frames));
    }
    engine::ParticleSystem* particleSystem() const { return _particleSystem.get(); }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::OrderedMap<EmojiType, std::vector<int>> _emojiFrames;
};

}  // namespace zorez::tools::emoji
