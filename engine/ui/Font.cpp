/*
 * Hands out one shared font per name; the static map owns each, so later calls return the same
 * pointer.
 */
#include "engine/ui/Font.h"

#include <unordered_map>

namespace engine {

std::shared_ptr<const Font> Font::Named(const std::string& name) {
    if (name.empty())
        return nullptr;
    static std::unordered_map<std::string, std::shared_ptr<const Font>> library;
    auto& font = library[name];
    if (!font)
        font = std::make_shared<const Font>(name);
    return font;
}

}  // namespace engine
