// The saved game's loader on hostile store entries: the input serves as the
// main entry's text and, Base64-encoded, as the main entry's archive bytes,
// each with a matching checksum, so that decoding and reading are reached. An
// entry that is taken must write bytes that read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/saves/Base64.h"
#include "core/saves/SaveData.h"
#include "core/saves/Sha256.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace {

using zorez::saves::SaveData;

// Loads the text as the only entry; true when the entry was taken.
bool LoadMainText(std::string_view text, std::string& written) {
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    store->SetString("SaveData_main", text);
    store->SetString("SaveData_checksum", zorez::saves::Sha256::HexDigest(text));
    engine::LogCapture log;
    SaveData save(store);
    save.Load();
    if (!save.IsLoaded()) std::abort();
    written = save.SerializeToBytes();
    return !log.Contains("[Save] No existing save");
}

// A taken entry writes bytes that read back to themselves.
void Check(std::string_view text) {
    std::string written;
    if (!LoadMainText(text, written)) return;
    std::string again;
    if (!LoadMainText(zorez::saves::Base64::Encode(written), again) || again != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Check(input);
    Check(zorez::saves::Base64::Encode(input));
    return 0;
}
