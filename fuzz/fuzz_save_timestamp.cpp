// The time stamps read back from a saved game: the save's own round-trip form
// ("2024-05-01T12:30:00.1234567Z") and the shop timers' "yyyyMMddHHmmss". A
// text either does not read or reads as a time that writes back as text that
// reads as the same time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/data/TimersDataManager.h"
#include "core/saves/SaveableAsset.h"

namespace {

using zorez::data::TimersDataManager;
using zorez::saves::SaveableAsset;

void CheckSaveTimestamp(std::string_view text) {
    const auto time = SaveableAsset::ParseTimestamp(text);
    if (!time) return;
    const std::string written = SaveableAsset::FormatTimestamp(*time);
    const auto again = SaveableAsset::ParseTimestamp(written);
    if (!again || *again != *time) std::abort();
    // The written form is the full one: seven fraction digits.
    if (written.size() != 28) std::abort();
}

void CheckTimer(std::string_view text) {
    TimersDataManager::LocalTime time;
    if (!TimersDataManager::TryParse(text, time)) return;
    const std::string written = TimersDataManager::Format(time);
    if (written != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckSaveTimestamp(input);
    CheckTimer(input);
    return 0;
}
