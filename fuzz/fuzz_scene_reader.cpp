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

// A data folder holding the scene, removed with its files.
class DataDir {
public:
    explicit DataDir(std::string_view scene) {
        std::string pattern = (fs::temp_directory_path() / "zorez-fuzz-scene-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        _path = pattern;
        fs::create_directories(_path / "scenes");
        Write(_path / "scenes" / "build.json", R"(["fuzz.json"])");
        Write(_path / "scenes" / "fragment.json",
              R"({"objects": [{"name": "Piece", "position": [1, 2, 3], "children": [{"name": "Inner"}]}]})");
        Write(_path / "scenes" / "fuzz.json", scene);
    }
    ~DataDir() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::Log::SetConsoleEnabled(false);
        zorez::game::RegisterAllComponentTypes();
        return true;
    }();
    (void)ready;
    const DataDir dir(std::string_view(reinterpret_cast<const char*>(data), size));
    engine::EngineOptions options;
    options.dataDir = dir.Path().string();
    engine::Engine host(options);
    if (!host.Scenes().LoadScene(0)) std::abort();
    host.StepFrames(2);
    return 0;
}
