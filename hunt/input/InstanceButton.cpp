/*
 * Listens to its own click only between enable and disable, and disabling undoes the steps in
 * reverse order.
 */
#include "hunt/input/InstanceButton.h"

namespace zorez::input {

void InstanceButton::OnEnable() {
    engine::Button::OnEnable();
    onClick().Add(this, &InstanceButton::OnClicked);
}

void InstanceButton::OnDisable() {
    onClick().Remove(this, &InstanceButton::OnClicked);
    engine::Button::OnDisable();
}

}  // namespace zorez::input
