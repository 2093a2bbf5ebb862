// The scene loader on hostile scene files: the input is the only scene of a
// data folder, next to one fragment file it may include. It is loaded through
// the build list with every component type of the game registered, and the
// scene runs two frames. A broken file must be logged and skipped, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/ComponentTypes.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) std::abort();
}

// A data folder of its own for this process, set up once.
const fs::path& DataDir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "zorez-fuzz-scene-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        fs::create_directories(fs::path(pattern) / "scenes");
        Write(fs::path(pattern) / "scenes" / "build.json", R"(["fuzz.json"])");
        Write(fs::path(pattern) / "scenes" / "fragment.json",
              R"({"objects": [{"name": "Piece", "position": [1, 2, 3], "children": [{"name": "Inner"}]}]})");
        return fs::path(pattern);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::Log::SetConsoleEnabled(false);
        zorez::game::RegisterAllComponentTypes();
        return true;
    }();
    (void)ready;
    Write(DataDir() / "scenes" / "fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
    engine::EngineOptions options;
    options.dataDir = DataDir().string();
    engine::Engine host(options);
    if (!host.Scenes().LoadScene(0)) std::abort();
    host.StepFrames(2);
    return 0;
}
