/*
 * Shared helpers that read a speed list from scene data, find a speed in it and step an index
 * around it.
 */
#include "framework/ui/tools/SpeedList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneReader.h"

namespace zorez::ui::tools {

bool SpeedList::Advance(const std::vector<float>& speeds, int& index, const std::string& button) {
    if (speeds.empty()) {
        engine::Log::Error("Speed button '" + button + "' has no speeds to choose from.");
        return false;
    }
    ++index;
    // With 3 speeds, index 2 becomes 3 and wraps to 0. The lower check catches an index that
    // started below -1.
    if (index < 0 || index >= static_cast<int>(speeds.size()))
        index = 0;
    return true;
}

int SpeedList::IndexOf(const std::vector<float>& speeds, float speed) {
    // Compares floats exactly; the first of several equal speeds wins.
    auto it = std::find(speeds.begin(), speeds.end(), speed);
    return it == speeds.end() ? -1 : static_cast<int>(it - speeds.begin());
}

std::vector<float> SpeedList::Read(engine::SceneReader& reader, const std::string& field,
                                   std::vector<float> fallback) {
    const auto* raw = reader.Raw(field);
    if (!raw)
        return fallback;
    if (!raw->is_array()) {
        reader.Error(field, "must be an array of numbers");
        return fallback;
    }
    std::vector<float> speeds;
    // Skipped entries close up, so 1, "a", 3 reads as 1, 3. An empty array gives an empty list,
    // not the fallback.
    for (const auto& v : *raw) {
        if (v.is_number())
            speeds.push_back(v.get<float>());
        else
            reader.Error(field, "a speed must be a number; it is skipped");
    }
    return speeds;
}

}  // namespace zorez::ui::tools
