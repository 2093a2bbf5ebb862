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
// frame's pixels, after the commands were made); the target is
// draw_per_sim <= 1 on the software renderer. Run from the source folder (or
// with ZOREZ_DATA_DIR set) so that the data is found.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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
    if (window) {
        std::string whyNot;
        if (!std::getenv("DISPLAY") && !zorez::testing::XvfbServer::Ensure(whyNot)) {
            state.SkipWithError(whyNot.c_str());
            return;
        }
    }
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

BENCHMARK(BM_Island_Headless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Island_Window)->Unit(benchmark::kMillisecond);

}  // namespace
