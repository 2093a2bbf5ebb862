#pragma once
// The conditions of one feature: the editor data's own array, shared by reference.
#include <memory>
#include <vector>

#include "upgrades/features/FeatureCondition.h"

namespace zorez::features {

using FeatureConditions = std::vector<std::shared_ptr<FeatureCondition>>;

}  // namespace zorez::features
