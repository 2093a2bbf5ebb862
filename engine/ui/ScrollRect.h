#pragma once
// A scrolled view: its normalised position (0..1 on each axis; 0 is the
// left and the bottom), raising onValueChanged when it moves.
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class ScrollRect : public ComponentOf<ScrollRect> {
public:
    Vector2 normalizedPosition() const { return _position; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return _position.x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, _position.y}); }
    float verticalNormalizedPosition() const { return _position.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({_position.x, y}); }
    Event<Vector2>& onValueChanged() { return _onValueChanged; }

    void Deserialize(SceneReader& reader) override;

private:
    Vector2 _position{0.f, 1.f};
    Event<Vector2> _onValueChanged;
};

}  // namespace engine
