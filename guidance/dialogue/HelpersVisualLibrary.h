#pragma once
// The helpers' portraits.
#include <memory>

#include "core/data/DataReader.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "guidance/dialogue/HelperId.h"

namespace zorez::dialogue {

// A data file: { "helperIcons": { "Default": "ui/helper_default" } }; "helperIcons" may be left out.
class HelpersVisualLibrary {
public:
    static std::shared_ptr<HelpersVisualLibrary> FromData(const data::DataReader& reader);

    void SetIcon(HelperId id, engine::SpritePtr icon) { _helperIcons.Set(id, std::move(icon)); }
    // No sprite for a helper that is not listed.
    engine::SpritePtr GetIcon(HelperId id) const;

private:
    engine::OrderedMap<HelperId, engine::SpritePtr> _helperIcons;
};

}  // namespace zorez::dialogue
