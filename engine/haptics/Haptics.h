#pragma once
// The haptics facade: impacts, notifications and the device's plain vibration.
#include "engine/haptics/HapticType.h"

namespace engine {

class Haptics {
public:
    Haptics() = delete;

    static void LightImpact() { Play(HapticType::LightImpact); }
    static void MediumImpact() { Play(HapticType::MediumImpact); }
    static void HeavyImpact() { Play(HapticType::HeavyImpact); }
    static void Selection() { Play(HapticType::Selection); }
    static void Success() { Play(HapticType::Success); }
    static void Warning() { Play(HapticType::Warning); }
    // One plain vibration of the device.
    static void Vibrate() { Play(HapticType::Vibrate); }

    static void Play(HapticType type);
};

}  // namespace engine
