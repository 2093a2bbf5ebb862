/*
 * Loads small JSON scenes from a temporary folder through a real Engine and checks the outcome.
 * The fixture writes build.json and the scene files before it creates the engine, and a scene
 * index is a position in build.json. Marker components turn their lifecycle hooks into strings in
 * the fixture's call list, so a test can compare the exact order of events. Errors are looked up
 * in the captured log, because a bad file or reference does not stop a load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReader.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include <unistd.h>

namespace {
using namespace engine;

// Markers are created from JSON and cannot be handed the fixture, so they reach its list through
// this pointer. The hooks do not check it for null, so it must be set while a Marker can still run
// one.
std::vector<std::string>* g_calls = nullptr;

class Marker : public ComponentOf<Marker> {
public:
    std::string label;
    Ref<GameObject> partner;
    void Deserialize(SceneReader& r) override {
        label = r.String("label");
        // The target arrives through a callback that holds this; when the path names no object,
        // partner stays empty.
        r.ObjectRef("partner", [this](GameObject* g) { partner = g; });
    }

protected:
    void Awake() override { g_calls->push_back(label + ".Awake"); }
    void OnDisable() override { g_calls->push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls->push_back(label + ".OnDestroy"); }
};

class SceneManagerTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    SceneManagerTest() : dir(std::filesystem::temp_directory_path() / ("zorez-scenes-" + std::to_string(::getpid()))) {
        g_calls = &calls;
        Log::SetConsoleEnabled(false);
        std::filesystem::create_directories(dir / "scenes");
        Write("build.json", R"(["A.json", "B.json"])");
        Write("A.json", R"({"name": "A", "objects": [
            {"name": "Keeper", "components": [{"type": "Marker", "fields": {"label": "keeper"}}]},
            {"name": "Old", "components": [{"type": "Marker", "fields": {"label": "old", "partner": "Keeper"}}]}]})");
        Write("B.json", R"({"name": "B", "objects": [
            {"name": "New", "components": [{"type": "Marker", "fields": {"label": "new", "partner": "Nowhere/x"}}]}]})");
        ComponentRegistry::Register<Marker>("Marker");
        EngineOptions o;
        o.dataDir = dir.string();
        host = std::make_unique<Engine>(o);
    }
    ~SceneManagerTest() override {
        // The engine goes first: a hook that runs while it shuts down still needs g_calls, which
        // is cleared last.
        host.reset();
        std::filesystem::remove_all(dir);
        g_calls = nullptr;
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. An existing file is replaced.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / "scenes" / name) << text; }

    std::filesystem::path dir;
    std::vector<std::string> calls;
    std::unique_ptr<Engine> host;
    LogCapture log;
};

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndTearsTheOldSceneDownBeforeTheNewWakes) {
    ASSERT_TRUE(host->Scenes().LoadScene(0));
    Scene* a = host->ActiveScene();
    ASSERT_EQ(a->name(), "A");
    auto* old = a->FindRoot("Old")->GetComponent<Marker>();
    EXPECT_EQ(old->partner.get(), a->FindRoot("Keeper"));
    // Keeper moves to the persistent scene, which is why no keeper entry appears among the
    // teardown calls below.
    host->DontDestroyOnLoad(a->FindRoot("Keeper"));
    calls.clear();

    auto op = host->Scenes().LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    std::vector<float> progress;
    while (!op->isDone()) {
        // Sampled before the step, so the first value is the progress before any frame has run.
        progress.push_back(op->progress());
        host->Step();
    }
    EXPECT_EQ(progress.front(), 0.f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(calls, (std::vector<std::string>{"old.OnDisable", "old.OnDestroy", "new.Awake"}));
    EXPECT_EQ(host->ActiveScene()->name(), "B");
    EXPECT_EQ(host->LoadedScenes().size(), 1u);
    EXPECT_NE(host->PersistentScene()->FindRoot("Keeper"), nullptr);
    // The broken reference is named and left empty.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'partner': no object at 'Nowhere/x'"));
    EXPECT_FALSE(host->ActiveScene()->FindRoot("New")->GetComponent<Marker>()->partner);
}

TEST_F(SceneManagerTest, BadIndexOrBrokenFileIsLoggedNotFatal) {
    EXPECT_FALSE(host->Scenes().LoadScene(7));
    EXPECT_EQ(host->Scenes().LoadSceneAsync(-1), nullptr);
    Write("A.json", "{ not json");
    // Unlike a bad index, a file that cannot be parsed still counts as a load and gives an empty
    // scene.
    ASSERT_TRUE(host->Scenes().LoadScene(0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A.json: the scene file is not valid JSON"));
    EXPECT_TRUE(host->ActiveScene()->roots().empty());
}

}  // namespace

TEST_F(SceneManagerTest, FragmentsAppendTheirObjectsInOrderAndBadEntriesAreSkipped) {
    std::filesystem::create_directories(dir / "scenes" / "C");
    // Index 0 now means C.json, although the engine was created while the list still began with
    // A.json.
    Write("build.json", R"(["C.json"])");
    Write("C.json", R"({"name": "C", "include": ["C/one.json", "../A.json", "/etc/passwd", "C/missing.json", 7, "C/two.json"],
        "objects": [{"name": "Own", "components": [{"type": "Marker", "fields": {"label": "own"}}]}]})");
    Write("C/one.json", R"({"objects": [{"name": "One", "components": [{"type": "Marker", "fields": {"label": "one", "partner": "Own"}}]}]})");
    Write("C/two.json", R"({"objects": [{"name": "Two", "components": [{"type": "Marker", "fields": {"label": "two", "partner": "One"}}]}]})");
    ASSERT_TRUE(host->Scenes().LoadScene(0));
    // The file's own objects come first, then the fragments in include order. The entries at
    // positions 1 to 4 are skipped, yet C/two.json at position 5 still loads.
    EXPECT_EQ(calls, (std::vector<std::string>{"own.Awake", "one.Awake", "two.Awake"}));
    Scene* c = host->ActiveScene();
    EXPECT_EQ(c->FindRoot("Two")->GetComponent<Marker>()->partner.get(), c->FindRoot("One"));
    EXPECT_EQ(c->FindRoot("One")->GetComponent<Marker>()->partner.get(), c->FindRoot("Own"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "include[1]: must be a relative file name inside the scenes folder"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "include[2]: must be a relative file name inside the scenes folder"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "include[3]:"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "include[4]: must be a relative file name"));
}
