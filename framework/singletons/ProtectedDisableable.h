#pragma once
// A component base whose disable hook is an empty override point.
#include "engine/scene/Component.h"

namespace zorez::tools {

class ProtectedDisableable : public engine::Component {
protected:
    void OnDisable() override {}
};

}  // namespace zorez::tools
