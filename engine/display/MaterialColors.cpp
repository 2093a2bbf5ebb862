/*
 * Reads the table of material colours from JSON and looks colours up by name. Load always returns
 * a usable object: a file that cannot be opened or parsed leaves it empty, and a bad entry costs
 * just that entry. Find then reports a missing name as an empty optional, which leaves the
 * fallback to the caller.
 */
#include "engine/display/MaterialColors.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

MaterialColors MaterialColors::Load(const std::string& path) {
    MaterialColors colors;
    std::ifstream in(path);
    if (!in) {
        Log::ErrorF("{}: the material colours could not be opened", path);
        return colors;
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the check
    // below catches before table is dereferenced.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    auto table = doc.is_object() ? doc.find("colors") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || table == doc.end() || !table->is_object()) {
        Log::ErrorF("{}: field 'colors' must be an object of material names and colours", path);
        return colors;
    }
    for (const auto& [material, value] : table->items()) {
        const bool ok = value.is_array() && (value.size() == 3 || value.size() == 4) &&
                        std::all_of(value.begin(), value.end(), [](const auto& c) { return c.is_number(); });
        if (!ok) {
            Log::ErrorF("{}: field 'colors.{}': must be [r, g, b] or [r, g, b, a]; the colour is skipped", path,
                        material);
            continue;
        }
        // Three numbers mean opaque: [0.9, 0.82, 0.6] is stored with alpha 1.
        colors._colors.Set(material, Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                           value.size() == 4 ? value[3].get<float>() : 1.f));
    }
    return colors;
}

std::optional<Color> MaterialColors::Find(const std::string& material) const {
    const Color* c = _colors.Find(material);
    return c ? std::optional<Color>(*c) : std::nullopt;
}

}  // namespace engine
