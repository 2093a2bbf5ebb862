/*
 * Picks the picture an emoji bubble shows by aiming a particle system's texture sheet at one tile.
 * Deserialize fills a table from emoji type to tile indices, SetEmoji draws one index from that
 * table, and the result goes into the sheet's startFrame as a fraction. The particle system has to
 * be known before SetEmoji can act, either from the scene data or from the fallback in Awake.
 */
#include "framework/feedback/EmojiEffect.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools::emoji {

void EmojiEffect::Awake() {
    if (!_particleSystem)
        _particleSystem = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
}

void EmojiEffect::SetEmoji(EmojiType emojiType) {
    const std::vector<int>* frames = GetFrames(emojiType);
    engine::ParticleSystem* system = _particleSystem.get();
    // The empty list has to be turned away before the draw, as it has no valid index to pick.
    if (frames == nullptr || frames->empty() || system == nullptr)
        return;
    const int f =
        (*frames)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(frames->size())))];
    // On a 4 by 4 sheet tile 5 gives 5.5 / 16 = 0.34375. The half keeps the value clear of both
    // tile borders, so float rounding can't tip it onto a neighbour.
    const auto& sheet = system->textureSheet;
    // The middle of tile f, as a fraction of the whole sheet.
    system->textureSheet.startFrame =
        (static_cast<float>(f) + 0.5f) / static_cast<float>(sheet.tilesX * sheet.tilesY);
}

// The copied reference still names the source object's system, so it goes through the map.
void EmojiEffect::OnCloned(const engine::CloneMap& map) {
    _particleSystem = map.Remap(_particleSystem);
}

void EmojiEffect::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("particleSystem", _particleSystem);
    const auto* frames = reader.Raw("emojiFrames");
    if (frames == nullptr)
        return;
    if (!frames->is_object()) {
        reader.Error("emojiFrames", "must map emoji types to lists of tile indices");
        return;
    }
    static const std::pair<const char*, EmojiType> kNames[] = {{"Happy", EmojiType::Happy},
                                                               {"Sleepy", EmojiType::Sleepy},
                                                               {"Angry", EmojiType::Angry},
                                                               {"Sad", EmojiType::Sad}};
    for (const auto& item : frames->items()) {
        const std::string name = item.key();
        const auto& list = item.value();
        const std::string field = "emojiFrames." + name;
        const auto* match = std::find_if(std::begin(kNames), std::end(kNames),
                                         [&name](const auto& entry) { return name == entry.first; });
        if (match == std::end(kNames)) {
            reader.Error(field, "no emoji type of that name");
            continue;
        }
        // The integer test runs first, so get<int> is not called on a text or a fraction. One bad
        // entry drops the type's whole list, while an empty list passes and leaves the type
        // without tiles.
        if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const auto& v) {
                return v.is_number_integer() && v.template get<int>() >= 0;
            })) {
            reader.Error(field, "must be a list of tile indices, 0 or more");
            continue;
        }
        _emojiFrames.Set(match->second, list.get<std::vector<int>>());
    }
}

}  // namespace zorez::tools::emoji
