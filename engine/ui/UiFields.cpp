/*
 * Turns raw JSON arrays into vectors and colours. An absent field quietly gives the fallback,
 * while a malformed one is also reported.
 */
#include "engine/ui/UiFields.h"

#include "engine/scene/SceneReader.h"

namespace engine {

Vector2 UiFields::Vec2(const SceneReader& reader, const std::string& field, Vector2 fallback) {
    const nlohmann::json* v = reader.Raw(field);
    if (!v)
        return fallback;
    // The array and size tests come first, so the elements are indexed only when they exist.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        reader.Error(field, "must be an array of two numbers");
        return fallback;
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Color UiFields::ColorOf(const SceneReader& reader, const std::string& field, Color fallback) {
    const nlohmann::json* v = reader.Raw(field);
    if (!v)
        return fallback;
    bool ok = v->is_array() && (v->size() == 3 || v->size() == 4);
    if (ok)
        for (const auto& e : *v)
            ok = ok && e.is_number();
    if (!ok) {
        reader.Error(field, "must be an array of three or four numbers (r, g, b, a)");
        return fallback;
    }
    // Alpha defaults to 1: [1, 0.5, 0] gives (1, 0.5, 0, 1).
    Color c{(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), 1.f};
    if (v->size() == 4)
        c.a = (*v)[3].get<float>();
    return c;
}

}  // namespace engine
