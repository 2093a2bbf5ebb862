/*
 * Sends down, up and click events to components, walking from the target towards the root until
 * one object handles the event. The overloads without data fill in the target's own position, and
 * all of them end in Dispatch. No state is kept between calls, so each event finds its receiver
 * afresh.
 */
#include "engine/ui/PointerInput.h"

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

PointerEventData DataFor(GameObject* target) {
    PointerEventData data;
    if (target) {
        // World x and y serve as the screen point, as on an overlay canvas, where units are
        // pixels.
        Vector3 p = target->transform()->position();
        data.position = {p.x, p.y};
    }
    return data;
}

template <class Handler, class Call>
bool Dispatch(GameObject* target, PointerEventData data, Call call) {
    if (!engine::IsAlive(target) || !target->activeInHierarchy() || !CanvasGroup::AllowsPointer(target))
        return false;
    // Stays the object the pointer was sent to, even when an ancestor handles the event.
    data.target = target;
    for (GameObject* g = target; g; g = g->parent()) {
        // A handler may change the object's components: keep them alive and go over a copy.
        std::vector<std::shared_ptr<Component>> components = g->components();
        bool handled = false;
        for (const auto& c : components) {
            auto* handler = dynamic_cast<Handler*>(c.get());
            // Checked just before the call, so a component that an earlier handler switched off is
            // skipped.
            if (!handler || !c->isActiveAndEnabled())
                continue;
            handled = true;
            call(*handler, data);
        }
        if (handled)
            return true;
    }
    return false;
}

}  // namespace

bool PointerInput::Down(GameObject* target) {
    return Down(target, DataFor(target));
}
bool PointerInput::Down(GameObject* target, PointerEventData data) {
    return Dispatch<IPointerDownHandler>(
        target, data, [](IPointerDownHandler& h, const PointerEventData& d) { h.OnPointerDown(d); });
}

bool PointerInput::Up(GameObject* target) {
    return Up(target, DataFor(target));
}
bool PointerInput::Up(GameObject* target, PointerEventData data) {
    return Dispatch<IPointerUpHandler>(
        target, data, [](IPointerUpHandler& h, const PointerEventData& d) { h.OnPointerUp(d); });
}

bool PointerInput::Click(GameObject* target) {
    return Click(target, DataFor(target));
}
bool PointerInput::Click(GameObject* target, PointerEventData data) {
    return Dispatch<IPointerClickHandler>(
        target, data, [](IPointerClickHandler& h, const PointerEventData& d) { h.OnPointerClick(d); });
}

void PointerInput::Tap(GameObject* target) {
    // Any of the three events may destroy the object; this keeps its memory valid for the checks
    // in the next one.
    auto keep = target ? SharedFrom(target) : nullptr;
    Down(target);
    Up(target);
    Click(target);
}

}  // namespace engine
