#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle.
//
// Anchors (0..1 of the parent's size) fix the element's reference points in the
// parent; sizeDelta is the size beyond the anchors' span; pivot (0..1 of the
// element's own size) is the point the element's transform sits at. The object's
// transform stays the one source of the element's position, so moving or
// tweening the transform moves the rectangle: the anchored position is derived
// from the local position. An element whose parent has no rectangle is laid out
// in the screen, whose lower-left corner is the origin (one unit a pixel).
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

struct UiRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
    Vector2 min() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    bool operator==(const UiRect&) const = default;
};

class RectTransform : public ComponentOf<RectTransform> {
public:
    // The element's rectangle, adding one when the object has none.
    static RectTransform* Of(GameObject* object);

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    Vector2 pivot() const { return _pivot; }
    // The transform stays where it is; the rectangle moves around it.
    void SetPivot(Vector2 v) { _pivot = v; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }

    // The pivot's position relative to the anchors' reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in the element's own space, the pivot at the origin.
    UiRect rect() const;
    Vector2 size() const { return rect().size(); }
    // Sets the size keeping the anchors.
    void SetSize(Vector2 size);
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

    // The parent's rectangle in the parent's space (the screen for a top element).
    UiRect parentRect() const;
    RectTransform* parentRectTransform() const;

    // World position of the pivot (pixels on an overlay canvas).
    Vector3 position() const;
    void SetPosition(Vector3 world);

    void Deserialize(SceneReader& reader) override;
    void OnLoaded() override;

protected:
    void Awake() override;

private:
    Vector2 AnchorReference() const;
    void PlaceAuthoredPosition();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.f, 100.f};
    // An authored anchored position, placed once the tree is loaded (under a parent
    // element) or when the element first wakes.
    std::optional<Vector2> _authoredAnchoredPosition;
};

}  // namespace engine
