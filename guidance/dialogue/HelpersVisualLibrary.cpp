/*
 * Builds the portrait map from data and looks icons up in it.
 */
#include "guidance/dialogue/HelpersVisualLibrary.h"

namespace zorez::dialogue {

std::shared_ptr<HelpersVisualLibrary> HelpersVisualLibrary::FromData(const data::DataReader& reader) {
    auto library = std::make_shared<HelpersVisualLibrary>();
    // Without the key the library stays empty and GetIcon gives null for every helper until
    // SetIcon adds one.
    if (reader.Has("helperIcons"))
        reader.Field("helperIcons").ForEachEnumField<HelperId>([&](HelperId id, const data::DataReader& icon) {
            library->SetIcon(id, icon.Sprite());
        });
    return library;
}

engine::SpritePtr HelpersVisualLibrary::GetIcon(HelperId id) const {
    const engine::SpritePtr* icon = _helperIcons.Find(id);
    return icon != nullptr ? *icon : nullptr;
}

}  // namespace zorez::dialogue
