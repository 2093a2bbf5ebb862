// The static-data readers on hostile files: the first byte picks the asset,
// the rest is the file's text. A file either reads or fails with a DataError
// whose message starts with the file's name; any other exception or a crash
// is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/currencies/CurrencyStaticData.h"
#include "core/data/AnimationsStaticDataReader.h"
#include "core/data/DataError.h"
#include "core/levels/LevelsStaticData.h"
#include "core/levels/ProgressionData.h"
#include "core/resources/PickUpsStaticData.h"
#include "core/resources/ResVisualData.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/ComponentTypes.h"
#include "guidance/quests/QuestsStaticData.h"

namespace {

using zorez::data::DataReader;

void Read(std::uint8_t asset, const DataReader& reader) {
    switch (asset % 7) {
        case 0: zorez::levels::LevelsStaticData::FromData(reader); break;
        case 1: zorez::levels::ProgressionData::FromData(reader); break;
        case 2: zorez::currencies::CurrencyStaticData::FromData(reader); break;
        case 3: zorez::resources::ResVisualData::FromData(reader); break;
        case 4: zorez::resources::PickUpsStaticData::FromData(reader); break;
        case 5: zorez::data::ReadAnimationsStaticData(reader); break;
        default: zorez::quests::QuestsStaticData::FromData(reader); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* host = [] {
        engine::Log::SetConsoleEnabled(false);
        zorez::game::RegisterAllComponentTypes();
        engine::EngineOptions options;
        options.dataDir = "/nonexistent-zorez-data";
        return new engine::Engine(options);
    }();
    (void)host;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto document = DataReader::Json::parse(text, nullptr, false);
    if (document.is_discarded()) return 0;
    engine::LogCapture quiet;
    try {
        Read(data[0], DataReader(document, "fuzz.json"));
    } catch (const zorez::data::DataError& e) {
        if (std::string_view(e.what()).substr(0, 10) != "fuzz.json:") std::abort();
    }
    return 0;
}
