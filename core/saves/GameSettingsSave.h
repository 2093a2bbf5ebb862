/*
 * Plain setting values whose initialisers apply until something else is assigned.
 */
#pragma once
// The player's settings inside the save.
#include "engine/platform/SystemLanguage.h"

namespace zorez::saves {

enum class QualityId {
    Low = 0,
    Medium = 1,
    High = 2,
    Menu = 3,
};

struct GameSettingsSave {
    float SoundVolume = 1.f;
    float MusicVolume = 1.f;
    bool Vibration = true;
    engine::SystemLanguage Language = engine::SystemLanguage::English;
    // The type is written with its namespaces because the member bears the same name.
    zorez::saves::QualityId QualityId = zorez::saves::QualityId::High;
};

}  // namespace zorez::saves
