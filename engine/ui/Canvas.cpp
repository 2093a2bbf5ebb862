/*
 * Fits the rectangle by spreading its anchors from 0 to 1 with no extra size or offset; without a
 * RectTransform it does nothing.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::FitScreen() {
    RectTransform* r = RectTransform::Of(gameObject());
    if (!r)
        return;
    r->SetAnchorMin(Vector2::Zero());
    r->SetAnchorMax(Vector2::One());
    r->SetPivot({0.5f, 0.5f});
    r->SetSizeDelta(Vector2::Zero());
    r->SetAnchoredPosition(Vector2::Zero());
}

}  // namespace engine
