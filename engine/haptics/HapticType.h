/*
 * Names the kinds of haptic feedback and declares their text form.
 */
#pragma once
#include <string_view>

namespace engine {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact, Selection, Success, Warning, Vibrate };

std::string_view ToString(HapticType type);

}  // namespace engine
