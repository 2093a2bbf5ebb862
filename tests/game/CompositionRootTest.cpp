/*
 * Checks how an island's services are put together, handed out and taken down. The first two tests
 * use plain objects: Disposables must release in reverse order, and Game::SetServices must deliver
 * in a fixed order. The rest load scenes with a Game component and follow it through a refused
 * start, an island left early and a purchase that replaces one island with the next. They read the
 * outcome from Game's state, the number of disposables and the log, where each successful build
 * leaves one line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/currencies/ISetCurrencyService.h"
#include "core/levels/ISetProgressionService.h"
#include "core/levels/ProgressionService.h"
#include "core/hud/LevelsMenuView.h"
#include "core/hud/UIContainer.h"
#include "core/resources/ISetResReceiver.h"
#include "core/resources/ISetResVisualData.h"
#include "core/saves/SaveAssets.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/ComponentTypes.h"
#include "game/Disposables.h"
#include "game/Game.h"
#include "tests/game/IslandRun.h"
#include "tests/support/EngineFixture.h"
#include "upgrades/features/ChecksService.h"
#include "upgrades/features/ISetChecksService.h"

namespace {

using zorez::game::Disposables;
using zorez::game::Game;
using zorez::saves::SaveAssets;

// Writes its name into a list when disposed, so the list shows both the order and the number of
// calls. It only borrows the list, which therefore has to outlive it.
struct Probe {
    std::vector<std::string>* notes;
    std::string name;
    void Dispose() { notes->push_back(name); }
};

TEST(DisposablesTest, DisposesLastRegisteredFirstOnceAndLetsGo) {
    std::vector<std::string> notes;
    Disposables disposables;
    auto first = disposables.Register(std::make_shared<Probe>(Probe{&notes, "first"}));
    // Only a weak pointer is kept to the second probe, so Disposables is its sole owner. That it
    // has expired after Dispose proves the container let go of it; the first probe, held by a
    // shared pointer, would not show that.
    std::weak_ptr<Probe> second = disposables.Register(std::make_shared<Probe>(Probe{&notes, "second"}));
    disposables.Register(std::make_shared<Probe>(Probe{&notes, "third"}));
    EXPECT_EQ(first->name, "first");
    EXPECT_EQ(disposables.Count(), 3u);
    disposables.Dispose();
    // Reverse order lets a later service still use the earlier ones it was built on while it is
    // being disposed.
    EXPECT_EQ(notes, (std::vector<std::string>{"third", "second", "first"}));
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(disposables.Count(), 0u);
    // The list is empty by now, so a second call adds no notes and the count stays at 3.
    disposables.Dispose();
    EXPECT_EQ(notes.size(), 3u);
}

// An object implementing several setters gets each of its services, in the
// hand-over's order whatever order it declares them in.
struct Quest : zorez::resources::ISetResVisualData,
               zorez::resources::ISetResReceiver,
               zorez::checks::ISetChecksService,
               zorez::currencies::ISetCurrencyService,
               zorez::levels::ISetProgressionService {
    // Records the calls in the order they arrive. The bases above are declared visuals first and
    // progression last, the reverse of which service comes first in the hand-over, so following
    // the declaration order would fail the test.
    std::vector<std::string> received;
    void SetService(zorez::levels::ProgressionService&) override { received.push_back("progression"); }
    void SetService(zorez::checks::ChecksService&) override { received.push_back("checks"); }
    void SetService(const zorez::resources::ResVisualData&) override { received.push_back("visuals"); }
    void SetService(zorez::resources::ResReceiver&) override { received.push_back("bag"); }
    void SetService(zorez::currencies::CurrencyService&) override { received.push_back("currency"); }
};
// Takes part in the hand-over but asks for no service, so it has to be passed over.
struct Plain : zorez::game::ISetService {};

TEST(SetServicesTest, EachObjectGetsItsServicesInTheFixedOrder) {
    zorez::currencies::CurrencySaveData currencies;
    zorez::currencies::CurrencyService currencyService(currencies);
    zorez::resources::ResSave bagSave;
    zorez::resources::ResReceiver bag(bagSave);
    zorez::resources::ResVisualData visuals;
    zorez::levels::ProgressionSave progressionSave;
    zorez::levels::ProgressionData progressionData;
    zorez::levels::ProgressionService progression(progressionSave, progressionData, currencyService);
    // Holds plain pointers to the locals of this test. The services in turn are built on the save
    // objects declared before them, so those come first and are destroyed last.
    zorez::game::IslandServices services;
    services.progressionService = &progression;
    services.currencyService = &currencyService;
    services.playerBag = &bag;
    services.resVisualData = &visuals;
    zorez::saves::CheckSet checkSet;
    zorez::checks::ChecksService checks(checkSet);
    services.checksService = &checks;
    Quest a, b;
    Plain plain;
    // The plain object stands between the two quests, so b gets its services only if skipping one
    // object does not end the round.
    Game::SetServices({&a, &plain, &b}, services);
    const std::vector<std::string> expected{"progression", "currency", "checks", "bag", "visuals"};
    EXPECT_EQ(a.received, expected);
    EXPECT_EQ(b.received, expected);
}

class CompositionRootTest : public zorez::testing::EngineTest {
protected:
    CompositionRootTest() {
        zorez::game::RegisterAllComponentTypes();
        // The store is declared further down with its own initialiser. Members are initialised
        // before the constructor body runs, so it already exists here.
        SaveAssets::SetStore(store);
    }
    ~CompositionRootTest() override { SaveAssets::SetStore(nullptr); }

    // Counts the log lines of successful builds since the log was last cleared, so a test that
    // clears the log also restarts this count.
    int Built() const { return log.Count("Game: island services built"); }
    void ExpectNoError() const {
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
};

// A broken static-data file: the island refuses to start and builds nothing.
TEST_F(CompositionRootTest, AnIslandWithABrokenDataFileDoesNotStart) {
    const auto scene = nlohmann::json::parse(R"({"objects": [
        {"name": "Game", "components": [{"type": "Game", "fields": {
            "_progressionData": "static/NoSuchFile.json",
            "_pickUpsStaticData": "static/PickUpsStaticData.json",
            "_levelsStaticData": "static/LevelsStaticData.json",
            "_currencyStaticData": "static/CurrencyStaticData.json",
            "_resVisualData": "static/ResVisualData.json",
            "_levelView": "Level", "_soundManager": "Sound"}}]},
        {"name": "Level", "components": [{"type": "LevelView"}]},
        {"name": "Sound", "components": [{"type": "SoundManager"}]}]})");
    // The scene holds only what this test needs. One field names a file that does not exist and
    // _animationsStaticData is left out. Both are expected in the log, so reading goes on after
    // the first problem and reports them together.
    engine().Scenes().LoadFromDescription("Broken", 2, scene, true);
    engine().StepFrames(5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "static/NoSuchFile.json: the file could not be opened"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field '_animationsStaticData': names no static-data file"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Game: the island does not start"));
    // The Game component itself does exist; it is the start that was refused. With no disposables
    // registered there is nothing half-built to take down.
    ASSERT_NE(Game::Instance(), nullptr);
    EXPECT_FALSE(Game::Instance()->IsInitialized());
    EXPECT_EQ(Game::Instance()->DisposablesCount(), 0u);
    EXPECT_EQ(Built(), 0);
}

// An island whose scene lacks a view one of its services needs, or whose tree
// names a kind file that does not read, refuses to start with a line naming
// it, and builds nothing.
TEST_F(CompositionRootTest, AnIslandWithoutWhatItsServicesNeedDoesNotStart) {
    // Island 2 with its fragments read in, one authored field changed.
    auto read = [this](const std::string& file) {
        std::ifstream in(engine().options().dataDir + "/scenes/" + file);
        return nlohmann::json::parse(in);
    };
    // The field of the object at the path ("Trees/Tree1") set, or taken out when the value is null.
    auto edit = [](nlohmann::json& objects, const std::string& path, const std::string& field,
                   const nlohmann::json& value) {
        // Walks the path one name at a time. For "Trees/Tree1" the first round takes characters 0
        // to 5, "Trees", and moves to its children; the second takes 6 to 11, "Tree1"; then from
        // is 12, past the length of 11, and the loop ends. The path must name objects that are in
        // the scene.
        nlohmann::json* list = &objects;
        nlohmann::json* object = nullptr;
        for (std::size_t from = 0; from <= path.size();) {
            // When no slash is left, find returns the largest possible value, and min brings it
            // back to the end of the path.
            const std::size_t to = std::min(path.find('/', from), path.size());
            for (auto& candidate : *list)
                if (candidate["name"] == path.substr(from, to - from)) object = &candidate;
            list = &(*object)["children"];
            from = to + 1;
        }
        for (auto& component : (*object)["components"])
            if (component.contains("fields") && component["fields"].contains(field)) {
                // Only a component that already has the field is changed, so the field has to be
                // authored in the scene file for an edit to take effect.
                if (value.is_null())
                    component["fields"].erase(field);
                else
                    component["fields"][field] = value;
            }
    };
    const struct {
        const char* object;
        const char* field;
        nlohmann::json value;
        const char* logged;
    } cases[] = {
        {"HUD", "_playerGradeUIView", nullptr, "missing UIContainer._playerGradeUIView"},
        {"Player", "_healthView", nullptr, "missing PlayerUnitView._healthView"},
        {"Level", "_cookieSpawnerPlaceView", nullptr, "missing LevelView._cookieSpawnerPlaceView"},
        {"Trees/Tree1", "_data", "static/Trees/NoSuchTree.json", "its trees' data did not read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Read again for every case, so each one has a single change and the edits do not add up.
        nlohmann::json scene = read("Level2.json");
        // The objects of the included fragments are copied into the scene itself, so that edit can
        // reach them wherever they were authored.
        for (const auto& fragment : scene["include"]) {
            const nlohmann::json part = read(fragment.get<std::string>());
            for (const auto& object : part["objects"]) scene["objects"].push_back(object);
        }
        // The fragments are already merged. Leaving the list in would bring the same objects in a
        // second time, without the edit.
        scene.erase("include");
        edit(scene["objects"], c.object, c.field, c.value);
        log.Clear();
        engine().Scenes().LoadFromDescription("Level2", 3, scene, true);
        engine().StepFrames(5);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Game: the island does not start: ") + c.logged));
        ASSERT_NE(Game::Current(), nullptr);
        EXPECT_FALSE(Game::Current()->IsInitialized());
        EXPECT_EQ(Game::Current()->DisposablesCount(), 0u);
    }
    // The log is cleared at the start of each case, so at this point it holds only the last one.
    // The row with the missing tree file therefore has to stay last in the table.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "static/Trees/NoSuchTree.json: the file could not be opened"));
}

// Leaving an island during the pool pre-warm builds nothing for it.
TEST_F(CompositionRootTest, AnIslandLeftDuringThePreWarmBuildsNothing) {
    ASSERT_TRUE(engine().Scenes().LoadScene(2));
    ASSERT_NE(Game::Instance(), nullptr);
    // No frame has run since the load, so the island is still preparing and has no services yet.
    EXPECT_FALSE(Game::Instance()->IsInitialized());
    ASSERT_TRUE(engine().Scenes().LoadScene(3));
    zorez::testing::StartIsland(engine());
    // Exactly one build, that of the second island. Had the abandoned one gone on after its scene
    // was left, there would be two.
    EXPECT_EQ(Built(), 1);
    EXPECT_EQ(engine().ActiveScene()->buildIndex(), 3);
    ExpectNoError();
}

// Buying the next island while a star flies, the level-up popup waits, a
// counter animates and the autosave ticks: the old island's services are
// disposed with its scene, none of them runs afterwards (the asan build
// checks every access), and the next island starts on the reset save.
TEST_F(CompositionRootTest, BuyingTheNextIslandWhileEverythingRunsDisposesTheOldIsland) {
    ASSERT_TRUE(engine().Scenes().LoadScene(0));
    // Scene 0 is not an island; within these 3 s it leads on to the first one, at build index 2.
    engine().StepSeconds(3.f);
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->IsInitialized());
    ASSERT_EQ(engine().ActiveScene()->buildIndex(), 2);
    // A reference into the current Game, valid only while its island is loaded. It must not be
    // used after the purchase below.
    const auto& services = game->Services();
    // The soft currency pays for the next island. The three gems are there to show later that gems
    // survive the change while soft currency does not.
    services.currencyService->Add(zorez::currencies::CurrencyId::Soft, zorez::numbers::BigValue::FromCompact("20a"));
    services.currencyService->Add(zorez::currencies::CurrencyId::Gems, 3);
    // The bag is sized before anything is put in, so that there is room for the four items.
    services.playerBag->SetSize(10);
    services.playerBag->Put(zorez::resources::ResId::Res_1, 4);
    services.progressionService->AddStar({0.f, 0.f, 0.f});
    services.progressionService->AddStar({1.f, 0.f, 0.f});
    // Kept short so that the purchase happens while the stars and counters are still moving.
    engine().StepSeconds(0.2f);

    auto* hud = engine().ActiveScene()->FindRoot("HUD")->GetComponent<zorez::views::hud::UIContainer>();
    ASSERT_NE(hud, nullptr);
    // The tutorial keeps the islands-menu button hidden until its last steps.
    hud->LevelsUIView()->SetActive(true);
    hud->LevelsUIView()->MenuButtonView()->Press();
    // The view is returned as a reference to a more general type. Casting its address gives a null
    // pointer when the type does not match, which the next line can check; casting the reference
    // would throw.
    auto* menu = dynamic_cast<zorez::views::hud::LevelsMenuView*>(&hud->LevelsUIView()->LevelsMenuView());
    ASSERT_NE(menu, nullptr);
    // This purchase ends the first island. The pointers game, hud and menu and the reference
    // services all belong to it, so from the next steps on only the new Game is used.
    menu->BuyButtonView()->Press();

    engine().StepSeconds(5.f);
    ASSERT_EQ(engine().ActiveScene()->buildIndex(), 3);
    Game* next = Game::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsInitialized());
    // One build for the first island and one for the second, so neither was built twice.
    EXPECT_EQ(Built(), 2);
    const auto& save = *next->SaveData();
    // Levels count from 0, so 1 is the second island, the one at build index 3.
    EXPECT_EQ(save.LevelsSave().Level, 1);
    EXPECT_TRUE(save.Currency().Count(zorez::currencies::CurrencyId::Soft).IsZero());
    // Gems carry over, with the 5 the first star level paid.
    EXPECT_EQ(save.Currency().Count(zorez::currencies::CurrencyId::Gems), zorez::numbers::BigValue(8));
    EXPECT_EQ(save.PlayerSave().Bag().TotalCount(), 0);
    // The purchase asked for a save: what a restart reads is already island 2.
    zorez::saves::SaveData reread(store);
    // A separate save object on the same store sees only what was really written, not what the
    // running game holds in memory.
    reread.Load();
    EXPECT_EQ(reread.LevelsSave().Level, 1);
    // Enough time for any timer or tween left from the old island to fire and for the autosave to
    // tick on the new one.
    engine().StepSeconds(20.f);
    ExpectNoError();
}

}  // namespace
