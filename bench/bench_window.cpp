// The cost of drawing against the cost of simulating: the last island from a
// save that has reached it, its givers generated and roaming (as they do once
// the island's guide starts them), crowded like a late-game island (240 more
// renderers: trees, creatures, characters, places), run headless
// (BM_Island_Headless: the engine's step alone) and in a 540 x 960 window
// (BM_Island_Window: the same step, then the scene and the canvas drawn and
// presented), with Mesa's software renderer on the benchmark's own Xvfb when
// no display is set. The window run reports its frame split: simulation_ms and
// drawing_ms per frame, and draw_per_sim, their ratio, with presenting_ms, the
// part of the drawing spent presenting (where the software renderer fills the
// frame's pixels, after the commands were made), and raster_cpu_ms, the
// processor time the software renderer's own threads spent filling them; the
// target is draw_per_sim <= 1 on the software renderer. BM_Window_EmptyFrame
// is the floor under every frame: the same window cleared and presented with
// nothing drawn. Run from the source folder (or with ZOREZ_DATA_DIR set) so
// that the data is found.
#include <benchmark/benchmark.h>

#include <unistd.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/saves/SaveData.h"
#include "engine/display/DisplaySession.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "game/GameRunner.h"
#include "hunt/givers/GiversGenerationService.h"
#include "tests/display/XvfbServer.h"

namespace {

// The last island's place in the save's island count.
constexpr int kLastIsland = 2;
constexpr const char* kLastIslandScene = "Level3";
// Frames for the island's start, and then for its givers to come out and spread.
constexpr int kStartFrames = 120;
constexpr int kRoamFrames = 1200;

// Processor time (seconds) spent so far by this process's threads that Mesa's
// software renderer rasterises on ("llvmpipe-N"); 0 under another driver.
double SoftwareRendererSeconds() {
    double seconds = 0.0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream file(task.path() / "stat");
        std::string line;
        std::getline(file, line);
        const auto open = line.find('(');
        const auto close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos ||
            line.compare(open + 1, 8, "llvmpipe") != 0)
            continue;
        // After the name: state, then fields 4 to 13, then user and system time (fields 14 and 15).
        std::istringstream fields(line.substr(close + 1));
        std::string field;
        long ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i >= 14)
                ticks += std::stol(field);
        seconds += static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return seconds;
}

bool EnsureDisplay(benchmark::State& state) {
    std::string whyNot;
    if (!std::getenv("DISPLAY") && !zorez::testing::XvfbServer::Ensure(whyNot)) {
        state.SkipWithError(whyNot.c_str());
        return false;
    }
    return true;
}

void ReachLastIsland(const std::filesystem::path& saveDir) {
    std::filesystem::create_directories(saveDir);
    auto store = std::make_shared<engine::SqlitePreferenceStore>(saveDir / engine::AppPaths::kPreferencesFileName);
    zorez::saves::SaveData save(store);
    save.Load();
    save.LevelsSave().Level = kLastIsland;
    save.Save();
    store->Flush();
}

void Crowd(engine::Engine& host) {
    const char* meshes[] = {"tree", "animal", "character", "pad", "sapling", "stall"};
    const engine::Color colours[] = {{0.2f, 0.6f, 0.2f}, {0.8f, 0.6f, 0.4f}, {0.2f, 0.4f, 0.9f},
                                     {0.9f, 0.8f, 0.2f}, {0.3f, 0.7f, 0.3f}, {0.8f, 0.5f, 0.3f}};
    for (int i = 0; i < 240; ++i) {
        engine::GameObject* object = host.CreateGameObject("Crowd" + std::to_string(i));
        object->transform()->SetPosition(
            {static_cast<float>(i % 16) * 2.2f - 17.f, 0.f, static_cast<float>(i / 16) * 2.8f - 20.f});
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(meshes[i % 6]);
        renderer->SetColor("_BaseColor", colours[i % 6]);
    }
}

void RunIsland(benchmark::State& state, bool window) {
    if (window && !EnsureDisplay(state))
        return;
    const auto saveDir = std::filesystem::temp_directory_path() / ("zorez_bench_window_" + std::to_string(getpid()));
    std::filesystem::remove_all(saveDir);
    ReachLastIsland(saveDir);
    zorez::game::RunOptions options;
    if (const char* dir = std::getenv("ZOREZ_DATA_DIR"))
        options.dataDir = dir;
    options.saveDir = saveDir.string();
    bool ran = false;
    options.frameLoop = [&](engine::Engine& host) -> std::optional<int> {
        host.StepFrames(kStartFrames);
        zorez::game::Game* island = zorez::game::Game::Current();
        const engine::Scene* scene = host.ActiveScene();
        if (island == nullptr || !island->IsInitialized() || scene == nullptr || scene->name() != kLastIslandScene) {
            state.SkipWithError("the last island did not start");
            return 1;
        }
        island->Services().giversGenerationService->StartGeneration();
        host.StepFrames(kRoamFrames);
        Crowd(host);
        ran = true;
        if (!window) {
            for (auto _ : state) host.Step();
            return 0;
        }
        engine::WindowOptions windowOptions;
        windowOptions.dataDir = host.options().dataDir;
        std::string whyNot;
        auto opened = engine::Window::Open(windowOptions, whyNot);
        if (!opened) {
            state.SkipWithError(whyNot.c_str());
            return 1;
        }
        engine::DisplaySession session(host, *opened);
        session.Frame(1.f / 60.f);
        double simulation = 0.0;
        double drawing = 0.0;
        double presenting = 0.0;
        const double rasterStart = SoftwareRendererSeconds();
        for (auto _ : state) {
            session.Frame(1.f / 60.f);
            simulation += session.lastTimes().simulation;
            drawing += session.lastTimes().drawing;
            presenting += session.lastTimes().presenting;
        }
        const double frames = static_cast<double>(state.iterations());
        state.counters["simulation_ms"] = simulation / frames * 1000.0;
        state.counters["drawing_ms"] = drawing / frames * 1000.0;
        state.counters["presenting_ms"] = presenting / frames * 1000.0;
        state.counters["raster_cpu_ms"] = (SoftwareRendererSeconds() - rasterStart) / frames * 1000.0;
        state.counters["draw_per_sim"] = simulation > 0.0 ? drawing / simulation : 0.0;
        return 0;
    };
    std::ostringstream out;
    std::ostringstream err;
    zorez::game::GameRunner(options, out, err).Run();
    std::filesystem::remove_all(saveDir);
    if (!ran && !state.error_occurred())
        state.SkipWithError(("the game did not run: " + err.str()).c_str());
}

void BM_Island_Headless(benchmark::State& state) {
    RunIsland(state, false);
}
void BM_Island_Window(benchmark::State& state) {
    RunIsland(state, true);
}

void BM_Window_EmptyFrame(benchmark::State& state) {
    if (!EnsureDisplay(state))
        return;
    engine::WindowOptions options;
    if (const char* dir = std::getenv("ZOREZ_DATA_DIR"))
        options.dataDir = dir;
    std::string whyNot;
    auto window = engine::Window::Open(options, whyNot);
    if (!window) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    auto frame = [&] {
        window->BeginFrame();
        glViewport(0, 0, window->drawableWidth(), window->drawableHeight());
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->RenderInterface();
        const auto presentStart = std::chrono::steady_clock::now();
        window->Present();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - presentStart).count();
    };
    frame();
    double presenting = 0.0;
    const double rasterStart = SoftwareRendererSeconds();
    for (auto _ : state) presenting += frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["presenting_ms"] = presenting / frames * 1000.0;
    state.counters["raster_cpu_ms"] = (SoftwareRendererSeconds() - rasterStart) / frames * 1000.0;
}

BENCHMARK(BM_Island_Headless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Island_Window)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window_EmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
