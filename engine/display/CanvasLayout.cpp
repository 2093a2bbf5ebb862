/*
 * Flattens the active canvases into one list and finds the control under a point of it. Collect
 * starts a Walk at each outermost canvas, and Walk hands alpha and clip down by value, so a change
 * made for one branch never reaches its siblings. ControlAt reads the list backwards, so the order
 * Walk appends in decides which control wins.
 */
#include "engine/display/CanvasLayout.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/display/DrawnKinds.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Rectangles that do not meet give zero size, not a negative one: spans 0 to 10 and 20 to 30 give
// x 20 and width 0, which Contains rejects for every point.
UiRect Intersect(const UiRect& a, const UiRect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void Walk(GameObject* object, float alpha, UiRect clip, std::vector<CanvasElement>& out) {
    if (!object->activeSelf())
        return;
    // Alphas multiply downwards: a 0.5 group inside a 0.5 group gives 0.25, or 0.5 if the inner
    // one ignores its parents.
    if (auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled())
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    if (auto* rt = object->GetComponent<RectTransform>()) {
        const Vector3 pivot = rt->position();
        const UiRect local = rt->rect();
        const Vector3 scale = object->transform()->lossyScale();
        UiRect rect{pivot.x + local.x * scale.x, pivot.y + local.y * scale.y, local.width * scale.x,
                    local.height * scale.y};
        out.push_back({object, rect, alpha, clip});
        // The scroll view's own element keeps the outer clip; the narrowed one is for its
        // descendants.
        if (auto* scroll = object->GetComponent<ScrollRect>(); scroll && scroll->enabled())
            clip = Intersect(clip, rect);
    }
    for (const auto& child : object->children()) Walk(child.get(), alpha, clip, out);
}

}  // namespace

std::vector<CanvasElement> CanvasLayout::Collect(const Engine& engine) {
    std::vector<CanvasElement> out;
    const UiRect screen{0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    engine.VisitActiveObjects([&](GameObject* object) {
        if (!DrawnKinds::HasCanvas(*object))
            return false;
        // A canvas inside another is drawn with its parent's.
        for (GameObject* p = object->parent(); p; p = p->parent())
            if (DrawnKinds::HasCanvas(*p))
                return false;
        Walk(object, 1.f, screen, out);
        return false;
    });
    return out;
}

// The far edges are excluded, so two rectangles that share an edge never both claim a point on it.
bool CanvasLayout::Contains(const UiRect& rect, Vector2 point) {
    return point.x >= rect.x && point.y >= rect.y && point.x < rect.x + rect.width &&
           point.y < rect.y + rect.height;
}

GameObject* CanvasLayout::ControlAt(const std::vector<CanvasElement>& elements, Vector2 point) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!Contains(it->rect, point) || !Contains(it->clip, point))
            continue;
        // Elements without a usable control are passed over, so a label drawn on top of a button
        // does not block it.
        auto* control = it->object->GetComponent<Selectable>();
        if (control && control->isActiveAndEnabled() && CanvasGroup::AllowsPointer(it->object))
            return it->object;
    }
    return nullptr;
}

}  // namespace engine
