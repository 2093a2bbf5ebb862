#pragma once
// The flight timings file:
// { "maxAnimationCount": 10, "animationDuration": 0.7, "animationInterval": 0.1 },
// each field optional (its default), none negative.
#include "core/data/DataReader.h"
#include "framework/feedback/AnimationsStaticData.h"

namespace zorez::data {

views::animations::AnimationsStaticData ReadAnimationsStaticData(const DataReader& reader);

}  // namespace zorez::data
