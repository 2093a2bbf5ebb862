// Feeds arbitrary bytes to the localisation table reader as one table, then
// looks up and formats every key it loaded. It must never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "framework/localization/LocalizationManager.h"

using zorez::localization::LocalizationManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsoleEnabled(false);
    std::string text(reinterpret_cast<const char*>(data), size);

    LocalizationManager::Reset();
    LocalizationManager::SetDeviceLanguage(engine::SystemLanguage::English);
    LocalizationManager::Read(std::vector<engine::TextResource>{{"fuzz", text}});
    for (const auto& [language, table] : LocalizationManager::Dictionary()) {
        engine::SystemLanguage parsed;
        if (engine::Parse(language, parsed))
            LocalizationManager::SetLanguage(parsed);
        for (const auto& [key, value] : table) {
            (void)LocalizationManager::Localize(key);
            (void)LocalizationManager::Localize(key, {"0", "1"});
        }
    }
    LocalizationManager::Reset();
    return 0;
}
