/*
 * Keeps a renderer's named float and colour properties and its visibility. Deserialize fills them
 * from scene data, the getters answer with the caller's fallback for an unset property, and
 * SetVisible tells listeners about changes.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/SceneReader.h"

namespace engine {

float Renderer::GetFloat(const std::string& property, float fallback) const {
    const float* v = _floats.Find(property);
    return v ? *v : fallback;
}

Color Renderer::GetColor(const std::string& property, Color fallback) const {
    const Color* v = _colors.Find(property);
    return v ? *v : fallback;
}

// Setting the current value again raises no event. The field changes before the call, so listeners
// already see the new state.
void Renderer::SetVisible(bool visible) {
    if (_visible == visible)
        return;
    _visible = visible;
    if (VisibilityChanged.HasListeners())
        VisibilityChanged.Invoke(visible);
}

void Renderer::Deserialize(SceneReader& reader) {
    // Current values are passed as defaults. Visibility is written directly, so loading does not
    // invoke VisibilityChanged.
    _mesh = reader.String("mesh", _mesh);
    _material = reader.String("material", _material);
    _visible = reader.Bool("visible", _visible);
    if (const auto* floats = reader.Raw("floats")) {
        if (!floats->is_object()) {
            reader.Error("floats", "must be an object of property names and numbers");
        } else {
            // A bad entry is reported and skipped; the rest are still set.
            for (const auto& [property, value] : floats->items()) {
                if (value.is_number())
                    _floats.Set(property, value.get<float>());
                else
                    reader.Error("floats." + property, "must be a number");
            }
        }
    }
    if (const auto* colors = reader.Raw("colors")) {
        if (!colors->is_object()) {
            reader.Error("colors", "must be an object of property names and [r, g, b, a]");
        } else {
            for (const auto& [property, value] : colors->items()) {
                // The size is checked before any element is indexed. Alpha is optional: [1, 0.5,
                // 0] becomes Color(1, 0.5, 0, 1).
                const bool ok =
                    value.is_array() && (value.size() == 3 || value.size() == 4) &&
                    std::all_of(value.begin(), value.end(), [](const auto& c) { return c.is_number(); });
                if (!ok) {
                    reader.Error("colors." + property, "must be [r, g, b] or [r, g, b, a]");
                    continue;
                }
                _colors.Set(property,
                            Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                  value.size() == 4 ? value[3].get<float>() : 1.f));
            }
        }
    }
}

}  // namespace engine
