#pragma once
// Every localisation test starts from a new run: no tables, English, and an English device.
#include <string>
#include <vector>

#include "engine/platform/TextResources.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/support/EngineFixture.h"

namespace zorez::testing {

class LocalizationTest : public EngineTest {
protected:
    using Manager = localization::LocalizationManager;
    using Lang = engine::SystemLanguage;

    LocalizationTest() {
        Manager::Reset();
        Manager::SetDeviceLanguage(Lang::English);
    }
    ~LocalizationTest() override { Manager::Reset(); }

    static void Load(std::vector<engine::TextResource> tables) { Manager::Read(tables); }
};

}  // namespace zorez::testing
