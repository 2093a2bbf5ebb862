#pragma once

namespace zorez {

// Registers the unit animation helper types (components and animator state behaviours).
void RegisterAnimationHelperComponents();

}  // namespace zorez
