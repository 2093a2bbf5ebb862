/*
 * Builds the animation data from JSON, starting from the defaults and replacing each field that
 * holds a usable value. A missing field keeps its default silently; a wrong type or a negative
 * number keeps it too but logs an error with the file name.
 */
#include "framework/feedback/AnimationsStaticData.h"

#include "engine/core/Log.h"

namespace zorez::views::animations {

AnimationsStaticData AnimationsStaticData::FromJson(const nlohmann::json& data, const std::string& fileName) {
    AnimationsStaticData out;
    if (!data.is_object()) {
        engine::Log::ErrorF("{}: the animation data is not a JSON object; the defaults are used", fileName);
        return out;
    }
    if (auto v = data.find("maxAnimationCount"); v != data.end()) {
        // A count written as 10.0 is refused, since the JSON library parses it as a float.
        if (v->is_number_integer() && v->get<int>() >= 0)
            out._maxAnimationCount = v->get<int>();
        else
            engine::Log::ErrorF("{}: field 'maxAnimationCount' must be a whole number, 0 or more", fileName);
    }
    auto seconds = [&](const char* field, float& target) {
        if (auto v = data.find(field); v != data.end()) {
            if (v->is_number() && v->get<float>() >= 0.f)
                target = v->get<float>();
            else
                engine::Log::ErrorF("{}: field '{}' must be a number of seconds, 0 or more", fileName, field);
        }
    };
    seconds("animationDuration", out._animationDuration);
    seconds("animationInterval", out._animationInterval);
    return out;
}

}  // namespace zorez::views::animations
