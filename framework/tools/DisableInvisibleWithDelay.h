#pragma once
// Switches its object off once it has stayed out of view past the delay.
#include "framework/tools/DoToInvisible.h"

namespace zorez::tools {

class DisableInvisibleWithDelay : public engine::ComponentOf<DisableInvisibleWithDelay, DoToInvisible> {
protected:
    void DoWhenInvisible() override { gameObject()->SetActive(false); }
};

}  // namespace zorez::tools
