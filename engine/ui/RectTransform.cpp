/*
 * Computes a UI element's rectangle and position from its anchors, pivot and size delta. Results
 * are not cached: each query climbs through the parents' rectangles, ending at the screen. The
 * position itself lives in the transform, and the anchored position and offsets are converted to
 * and from it through AnchorReference. Loading only stores an authored position, which is placed
 * later, when the parent can be looked up.
 */
#include "engine/ui/RectTransform.h"

#include "engine/camera/Screen.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

RectTransform* RectTransform::Of(GameObject* object) {
    if (object == nullptr)
        return nullptr;
    if (auto* r = object->GetComponent<RectTransform>())
        return r;
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
    GameObject* g = gameObject();
    // Only the direct parent counts: a plain object in between makes the element use the screen.
    return g && g->parent() ? g->parent()->GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::parentRect() const {
    if (RectTransform* p = parentRectTransform())
        return p->rect();
    return {0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// With a parent 800 wide, anchors at 0.25 and 0.75, a size delta of 100 and pivot 0.5, the width
// is 800 * 0.5 + 100 = 500 and x is -250.
UiRect RectTransform::rect() const {
    Vector2 parentSize = parentRect().size();
    Vector2 size = Mul(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// Gives the point, in the parent's space, that an anchored position of zero stands for: the
// pivot's fraction of the way between the two anchors.
Vector2 RectTransform::AnchorReference() const {
    UiRect p = parentRect();
    return p.min() + Mul(p.size(), Lerp(_anchorMin, _anchorMax, _pivot));
}

Vector2 RectTransform::anchoredPosition() const {
    Transform* t = transform();
    Vector3 local = t ? t->localPosition() : Vector3::Zero();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Transform* t = transform();
    if (!t)
        return;
    Vector2 at = AnchorReference() + v;
    t->SetLocalPosition({at.x, at.y, t->localPosition().z});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(_sizeDelta, _pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(_sizeDelta, Vector2::One() - _pivot);
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size delta
// 100 and anchored position 0, going from -50 to -30 gives size delta 80 and anchored position 10,
// so the upper corner stays at 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 anchored = anchoredPosition();
    _sizeDelta -= offset;
    SetAnchoredPosition(anchored + Mul(offset, Vector2::One() - _pivot));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 anchored = anchoredPosition();
    _sizeDelta += offset;
    SetAnchoredPosition(anchored + Mul(offset, _pivot));
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeWithCurrentAnchors(true, size.x);
    SetSizeWithCurrentAnchors(false, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Vector2 parentSize = parentRect().size();
    // A stretched element can need a negative delta: size 600 in a parent 800 wide with anchors 0
    // and 1 stores -200.
    if (horizontal)
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
}

Vector3 RectTransform::position() const {
    Transform* t = transform();
    return t ? t->position() : Vector3::Zero();
}

void RectTransform::SetPosition(Vector3 world) {
    if (Transform* t = transform())
        t->SetPosition(world);
}

void RectTransform::OnLoaded() {
    // An element under a parent element is placed in it at once, so that its position is known
    // while it is still inactive; any other element waits until it wakes (a canvas lays out its
    // own rectangle when it wakes, and a top element may be given its parent by then).
    if (parentRectTransform() != nullptr) PlaceAuthoredPosition();
}

void RectTransform::Awake() { PlaceAuthoredPosition(); }

void RectTransform::PlaceAuthoredPosition() {
    if (!_authoredAnchoredPosition) return;
    SetAnchoredPosition(*_authoredAnchoredPosition);
    // Cleared so that waking, after OnLoaded has placed the element, cannot undo a move made in
    // between.
    _authoredAnchoredPosition.reset();
}

void RectTransform::Deserialize(SceneReader& reader) {
    _anchorMin = UiFields::Vec2(reader, "anchorMin", _anchorMin);
    _anchorMax = UiFields::Vec2(reader, "anchorMax", _anchorMax);
    _pivot = UiFields::Vec2(reader, "pivot", _pivot);
    _sizeDelta = UiFields::Vec2(reader, "sizeDelta", _sizeDelta);
    if (reader.Has("anchoredPosition"))
        _authoredAnchoredPosition = UiFields::Vec2(reader, "anchoredPosition", Vector2::Zero());
}

}  // namespace engine
