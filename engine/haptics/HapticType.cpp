/*
 * Maps each haptic type to a fixed name, as views of string literals that stay valid for the whole
 * run.
 */
#include "engine/haptics/HapticType.h"

namespace engine {

std::string_view ToString(HapticType type) {
    switch (type) {
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Vibrate:
            return "Vibrate";
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return "Unknown";
}

}  // namespace engine
