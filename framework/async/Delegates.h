#pragma once
// Callbacks without arguments passed as live getters (a unit's current
// position, a duration or range that may change).
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"

namespace zorez::tools::Delegates {

using GetFloat = std::function<float()>;
using GetInt = std::function<int()>;
using GetBool = std::function<bool()>;
using GetVector = std::function<engine::Vector3()>;
using GetTransform = std::function<engine::Transform*()>;

}  // namespace zorez::tools::Delegates
