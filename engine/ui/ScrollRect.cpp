/*
 * Clamps the scroll position on each axis and tells listeners about changes, except while loading,
 * which sets it silently.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/UiFields.h"

namespace engine {

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    Vector2 next{std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)};
    if (next == _position)
        return;
    // Stored first, so a listener reading the position sees the new one.
    _position = next;
    if (_onValueChanged.HasListeners())
        _onValueChanged.Invoke(_position);
}

void ScrollRect::Deserialize(SceneReader& reader) {
    Vector2 p = UiFields::Vec2(reader, "normalizedPosition", _position);
    _position = {std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)};
}

}  // namespace engine
