/*
 * Drives scene changes through a real engine, using small JSON scenes written to a temporary
 * folder. Each scene-change test starts a load, steps frames and then checks three things: which
 * scene is active, where the door and the bar ended up, and the order in which probe components
 * woke and were destroyed. The probes are created from scene data, so they report through
 * file-level pointers that the fixture sets before the engine exists and clears after the engine
 * is gone. Two tests need no scene change behind gates: one runs the progress loop directly, the
 * other a single gate.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "framework/scenes/Gate.h"
#include "framework/scenes/GatesManager.h"
#include "framework/scenes/ProgressBar.h"
#include "framework/scenes/RegisterFrameworkSceneComponents.h"

namespace {
using namespace engine;
using zorez::scenes::Gate;
using zorez::scenes::GatesManager;
using zorez::scenes::ProgressBar;
using zorez::scenes::SceneId;
using Strings = std::vector<std::string>;

// Points at the running fixture's notes. Probes are built by the component registry and cannot be
// handed the list, so they reach it here; while it is null they record nothing.
Strings* g_notes = nullptr;
// Stays null until Boot finds a bar, so tests that do not boot the gates get notes without a bar
// suffix.
const ProgressBar* g_bar = nullptr;

// Notes when the objects of a scene wake and are destroyed, with the bar's value at that moment.
class GateProbe : public ComponentOf<GateProbe> {
public:
    std::string label;
    void Deserialize(SceneReader& r) override { label = r.String("label"); }

protected:
    void Awake() override { Note("Awake"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Keeps four characters of the printed value: 0.95 prints as "0.950000" and is noted as
    // "0.95", which gives the expected strings a fixed form.
    void Note(const std::string& what) {
        if (!g_notes) return;
        std::string bar = g_bar ? " bar=" + std::to_string(g_bar->value()).substr(0, 4) : "";
        g_notes->push_back(label + "." + what + bar);
    }
};

// Shared by Loading and MainMenu, so changing between them brings in a second manager while the
// first is alive. The fields name objects by path from the root. The door starts at 0, away from
// both end points, so a test can tell that it was moved to -10 or 10.
constexpr const char* kGates = R"(
    {"name": "GatesManager", "components": [{"type": "GatesManager", "fields": {
        "_gates": "GatesManager/Gates", "_toMove": "GatesManager/Gates/Door",
        "_startPoint": "GatesManager/Start", "_endPoint": "GatesManager/End",
        "_slider": "GatesManager/Gates/Slider"}}],
     "children": [
        {"name": "Gates", "children": [
            {"name": "Door", "position": [0, 0, 0]},
            {"name": "Slider", "components": [{"type": "ProgressBar"}]}]},
        {"name": "Start", "position": [-10, 0, 0]},
        {"name": "End", "position": [10, 0, 0]}]})";

class GatesManagerTest : public ::testing::Test {
protected:
    GatesManagerTest()
        : dir(std::filesystem::temp_directory_path() / ("zorez-gates-" + std::to_string(::getpid()))) {
        g_notes = &notes;
        Log::SetConsoleEnabled(false);
        // Scene files name their components by type string, so both registrations have to come
        // before the first scene is loaded.
        zorez::RegisterFrameworkSceneComponents();
        ComponentRegistry::Register<GateProbe>("GateProbe");
        // An ofstream does not create missing folders, so this must precede every Write.
        std::filesystem::create_directories(dir / "scenes");
        // The position in this list is the build index: 0 is Loading, 1 is MainMenu and 2 is
        // Level1. The tests load by these numbers as well as by SceneId.
        Write("build.json", R"(["Loading.json", "MainMenu.json", "Level1.json"])");
        Write("Loading.json", std::string(R"({"name": "Loading", "objects": [)") + kGates +
                                  R"(, {"name": "Old", "components": [{"type": "GateProbe", "fields": {"label": "old"}}]}]})");
        Write("MainMenu.json", std::string(R"({"name": "MainMenu", "objects": [)") + kGates +
                                   R"(, {"name": "New", "components": [{"type": "GateProbe", "fields": {"label": "new"}}]}]})");
        Write("Level1.json", R"({"name": "Level1", "objects": [
            {"name": "Level", "components": [{"type": "GateProbe", "fields": {"label": "level"}}]}]})");
        EngineOptions o;
        o.dataDir = dir.string();
        host = std::make_unique<Engine>(o);
    }
    ~GatesManagerTest() override {
        // The engine goes first, while the notes pointer is still set, because destroying it can
        // still run the probes' OnDestroy.
        host.reset();
        std::filesystem::remove_all(dir);
        g_notes = nullptr;
        g_bar = nullptr;
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before anything reads it. Writing an existing name replaces its content.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / "scenes" / name) << text; }

    // Loads the boot scene with its gates and lets them start.
    GatesManager* Boot() {
        EXPECT_TRUE(host->Scenes().LoadScene(0));
        host->Step();
        GatesManager* m = GatesManager::Instance();
        // The bar is a child of the manager that survives the change, so this pointer also stays
        // usable after the boot scene is gone.
        if (m) g_bar = m->transform()->Find("Gates/Slider")->gameObject()->GetComponent<ProgressBar>();
        return m;
    }
    GameObject* Gates(GatesManager* m) { return m->transform()->Find("Gates")->gameObject(); }
    Transform* Door(GatesManager* m) { return m->transform()->Find("Gates/Door"); }

    std::filesystem::path dir;
    Strings notes;
    LogCapture log;
    std::unique_ptr<Engine> host;
};

TEST_F(GatesManagerTest, APausedGameChangesSceneBehindTheGatesWithTheOldSceneGoneBeforeTheNewWakes) {
    GatesManager* m = Boot();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(Gates(m)->activeSelf());
    notes.clear();
    // With game time stopped, the change can only finish if the gates and the waits run on real
    // time.
    host->SetTimeScale(0.f);

    GatesManager::LoadScene(SceneId::MainMenu);
    EXPECT_TRUE(Gates(m)->activeSelf());
    EXPECT_EQ(Door(m)->position(), (Vector3{-10.f, 0.f, 0.f}));
    std::vector<float> bar;
    // The limit of 120 frames turns a change that hangs into a failed expectation instead of an
    // endless loop.
    for (int frame = 0; frame < 120 && m->IsChanging(); ++frame) {
        host->Step();
        // Stores a value only when it differs from the last one, so the list shows the steps of
        // the bar and not how many frames each lasted.
        if (bar.empty() || bar.back() != g_bar->value()) bar.push_back(g_bar->value());
    }
    EXPECT_FALSE(m->IsChanging());
    // From 0.5 upwards the values fit half the bar plus half the load progress: 0.65 matches a
    // progress of 0.3 and 0.95 one of 0.9.
    EXPECT_EQ(bar, (std::vector<float>{0.f, 0.5f, 0.65f, 0.95f}));
    // The gates manager of the new scene destroyed itself; the first one stays.
    EXPECT_EQ(notes, (Strings{"old.OnDestroy bar=0.95", "new.Awake bar=0.95"}));
    EXPECT_EQ(GatesManager::Instance(), m);
    EXPECT_EQ(host->FindObjectsByType<GatesManager>().size(), 1u);
    ASSERT_NE(host->ActiveScene(), nullptr);
    EXPECT_EQ(host->ActiveScene()->name(), "MainMenu");
    EXPECT_FALSE(Gates(m)->activeSelf());
    EXPECT_EQ(Door(m)->position(), (Vector3{10.f, 0.f, 0.f}));
}

TEST_F(GatesManagerTest, EveryRunningTweenIsKilledOnceTheGatesHaveClosed) {
    GatesManager* m = Boot();
    float value = 0.f;
    Strings calls;
    // At 10 seconds this tween is far from its end when the gates close, so it can only become
    // inactive by being killed. The empty call list later shows that a kill does not run
    // OnComplete.
    auto scaled = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 10.f)
                      .OnComplete([&] { calls.push_back("complete"); });
    // Loops without end and ignores the time scale, so it would never stop by itself.
    auto endless = Tweens::Move(Door(m), {0.f, 5.f, 0.f}, 1.f).SetLoops(-1).SetUpdate(true);
    GatesManager::LoadScene(1);
    int frames = 0;
    while (scaled.IsActive() && frames < 60) {
        host->Step();
        ++frames;
    }
    EXPECT_EQ(frames, 18);  // 0.3 s of real time
    EXPECT_FALSE(endless.IsActive());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(host->Tweens().ActiveCount(), 0);
}

TEST_F(GatesManagerTest, ASecondLoadSceneDuringAChangeIsIgnored) {
    GatesManager* m = Boot();
    notes.clear();
    GatesManager::LoadScene(SceneId::MainMenu);
    // Ten frames are fewer than the 18 the gates take to close, so the second request arrives
    // while they are still moving.
    host->StepFrames(10);
    GatesManager::LoadScene(SceneId::Level1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a scene change is already running; LoadScene(2) is ignored"));
    host->StepFrames(120);
    EXPECT_FALSE(m->IsChanging());
    // The ignored request is not queued either: long after the gates have opened, Level1 has still
    // not been loaded.
    EXPECT_EQ(host->ActiveScene()->name(), "MainMenu");
    EXPECT_EQ(notes, (Strings{"old.OnDestroy bar=0.95", "new.Awake bar=0.95"}));
    // Once the gates are open again the next change runs.
    GatesManager::LoadScene(SceneId::Level1);
    host->StepFrames(120);
    EXPECT_EQ(host->ActiveScene()->name(), "Level1");
}

TEST_F(GatesManagerTest, WithoutAManagerTheSceneLoadsAtOnceAfterEveryTweenIsKilled) {
    // Level1 holds no gates, so no manager exists and the static call has to load the scene by
    // itself.
    ASSERT_TRUE(host->Scenes().LoadScene(2));
    EXPECT_EQ(GatesManager::Instance(), nullptr);
    float value = 0.f;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f);
    notes.clear();
    GatesManager::LoadScene(SceneId::Level1);
    EXPECT_FALSE(tween.IsActive());
    // No frame is stepped before this check, so the old scene was destroyed and the new one woken
    // inside the LoadScene call.
    EXPECT_EQ(notes, (Strings{"level.OnDestroy", "level.Awake"}));
}

TEST_F(GatesManagerTest, ALoadDoneAtTheFirstCheckNeverTouchesTheBar) {
    host->CreateScene("Test", 0);
    auto* bar = host->CreateGameObject("Bar")->AddComponent<ProgressBar>();
    // Lies outside the range of real progress, so any write to the bar would show.
    bar->SetValue(-1.f);
    Task<> done = GatesManager::ShowLoadProgress([] { return true; }, [] { return 1.f; }, Ref<ProgressBar>(bar), {});
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(bar->value(), -1.f);

    int checks = 0;
    // The call makes the first check itself: checks is 1 and progress 0.2, so the bar shows 0.5 +
    // 0.2 / 2 = 0.6. The next frame gives 0.4 and thus 0.7. The third check reports done before
    // progress is read, so the bar stays at 0.7 and does not go to 0.8.
    Task<> slow = GatesManager::ShowLoadProgress([&] { return ++checks > 2; }, [&] { return 0.2f * checks; },
                                                 Ref<ProgressBar>(bar), {});
    EXPECT_FLOAT_EQ(bar->value(), 0.6f);
    host->Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.7f);
    host->Step();
    EXPECT_TRUE(slow.IsCompleted());
    EXPECT_FLOAT_EQ(bar->value(), 0.7f);
}

TEST_F(GatesManagerTest, ABadDurationIsReportedAndTheDefaultUsed) {
    // Replaces the boot scene before it is loaded. The slider names an object that exists but
    // lacks the component, which is reported differently from the bad number.
    Write("Loading.json", R"({"name": "Loading", "objects": [
        {"name": "GatesManager", "components": [{"type": "GatesManager", "fields": {"_duration": -1, "_slider": "Plain"}}]},
        {"name": "Plain"}]})");
    ASSERT_TRUE(host->Scenes().LoadScene(0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "component 'GatesManager' field '_duration': must not be negative; 0.3"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GatesManager field '_slider': object 'Plain' has no ProgressBar"));
    // A manager without gates still changes scenes.
    GatesManager::LoadScene(SceneId::MainMenu);
    host->StepFrames(60);
    EXPECT_EQ(host->ActiveScene()->name(), "MainMenu");
}

TEST_F(GatesManagerTest, AGateFiresItsCloseTriggerAndLoadsItsSceneWhenClosed) {
    host->CreateScene("Test", 0);
    auto* gate = host->CreateGameObject("Gate")->AddComponent<Gate>();
    Strings triggers;
    gate->TriggerFired.Add([&](const std::string& t) { triggers.push_back(t); });
    // Only remembers the scene and fires the trigger. The load itself waits for OnGateClosed,
    // which a test has to call by hand as nothing here plays an animation.
    gate->LoadScene(2);
    EXPECT_EQ(triggers, (Strings{"Close"}));
    EXPECT_EQ(gate->sceneToLoad(), 2);
    notes.clear();
    gate->OnGateClosed();
    EXPECT_EQ(host->ActiveScene()->name(), "Level1");
    // The scene made by hand holds no probe, so no OnDestroy note comes before the wake-up.
    EXPECT_EQ(notes, (Strings{"level.Awake"}));
}

}  // namespace
