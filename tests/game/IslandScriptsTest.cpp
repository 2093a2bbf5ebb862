#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The island fixture first: core/hud/PlayerGradeUIView.h names player::PlayerParameterId
// from inside views::, which a views::player namespace declared before it hides.
#include "tests/game/IslandFixture.h"

#include "core/hud/LevelsUIView.h"
#include "core/hud/TutorialArrow.h"
#include "core/hud/UIContainer.h"
#include "guidance/quests/QuestsService.h"
#include "guidance/tutorial/BaseTutorialController.h"
#include "tests/game/TutorialPlayer.h"

namespace {

using zorez::checks::CheckId;
using zorez::currencies::CurrencyId;
using zorez::numbers::BigValue;
using zorez::testing::TutorialPlayer;

// A player arriving on the second or third island after buying it: the save
// keeps the island tutorial's checks, the star level and the Gems the islands
// before paid (their packs and star levels, none spent); Soft, the places, the
// quests and the island's checks start afresh, as the purchase leaves them.
class IslandScriptsTest : public zorez::testing::IslandTest {
protected:
    IslandScriptsTest() : IslandTest(true) {}

    struct Arrival {
        int island;
        int starLevel;
        int stars;
        const char* gems;
        const char* energy;
    };

    void Arrive(const Arrival& arrival) {
        EditSave([&](zorez::saves::SaveData& save) {
            save.SetToDefault();
            save.LevelsSave().Level = arrival.island - kIsland1;
            for (int check = static_cast<int>(CheckId::TutorialStarted); check <= static_cast<int>(CheckId::CardGrade);
                 ++check)
                save.Checks().Add(static_cast<CheckId>(check));
            save.ProgressionSave().SetLevel(arrival.starLevel);
            save.ProgressionSave().SetStars(arrival.stars);
            save.Currency().Set(CurrencyId::Gems, BigValue::FromCompact(arrival.gems));
            save.Currency().Set(CurrencyId::PlayerEnergyPoints, BigValue::FromCompact(arrival.energy));
        });
        OpenIsland(arrival.island);
        ListenForTheScriptsEnd();
    }
    void ListenForTheScriptsEnd() {
        finished = false;
        engine().ActiveScene()
            ->FindRoot("Tutorial")
            ->GetComponent<zorez::tutorial::BaseTutorialController>()
            ->EventTutorialFinished.Add([this] { finished = true; });
    }
    bool IsIslandsButtonShown() {
        return Level().UIContainer()->LevelsUIView()->ButtonContainer()->activeSelf();
    }
    bool IsChecked(CheckId id) { return zorez::game::Game::Current()->SaveData()->Checks().Contains(id); }
    std::string Progress() {
        auto& quests = *zorez::game::Game::Current()->Services().questsService;
        return "pack " + std::to_string(quests.Level()) + ", " + std::to_string(quests.CurrentQuestsCountDone()) +
               " quests done (" + OpenQuests(quests) + "); Soft " +
               zorez::game::Game::Current()->SaveData()->Currency().Count(CurrencyId::Soft).ToCompactString() +
               "; places to pay: " + PlacesToPay() + "; " + ArrowState() + "; first error: " + FirstError();
    }
    // Where the tutorial arrow points: at a button's panel, at a world spot, or nowhere.
    std::string ArrowState() {
        zorez::views::hud::TutorialArrow* arrow = Level().UIContainer()->TutorialArrow();
        if (arrow->IsUiArrowEnabled()) {
            const engine::Transform* parent = arrow->Arrow()->parent();
            return "the UI arrow is on " + (parent != nullptr ? parent->gameObject()->name() : std::string("the canvas"));
        }
        if (const std::optional<engine::Vector3> target = arrow->Tracker()->TargetPosition()) {
            char at[64];
            std::snprintf(at, sizeof at, "the arrow points at (%.0f, %.0f)", target->x, target->z);
            return at;
        }
        return "no arrow";
    }
    static std::string OpenQuests(const zorez::quests::QuestsService& quests) {
        std::string open;
        for (zorez::quests::QuestId id : quests.GetCurrentQuestsIds())
            if (!quests.IsDone(id)) open += (open.empty() ? "" : ", ") + zorez::quests::ToString(id);
            else if (!quests.IsRewarded(id)) open += (open.empty() ? "" : ", ") + zorez::quests::ToString(id) + " (reward waiting)";
        return open.empty() ? "none open" : "open: " + open;
    }
    // The unlocked places not bought yet, with what their pay views show.
    static std::string PlacesToPay() {
        auto& places = *zorez::game::Game::Current()->Services().lockedPlacesService;
        std::string open;
        for (int id = static_cast<int>(zorez::places::PlaceId::Converter1);
             id <= static_cast<int>(zorez::places::PlaceId::Door7); ++id) {
            const auto place = static_cast<zorez::places::PlaceId>(id);
            if (!places.IsUnlocked(place) || places.IsBought(place)) continue;
            auto* pay = places.GetStorageView(place).BuildAblePlaceView();
            const bool shown = pay != nullptr && pay->gameObject()->activeInHierarchy();
            open += (open.empty() ? "" : ", ") + zorez::places::ToString(place) +
                    (shown && pay->CountText() != nullptr ? " " + pay->CountText()->text() : " (no pay view)");
        }
        return open.empty() ? "none" : open;
    }
    std::string FirstError() const {
        for (const auto& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error) return entry.text;
        return "none";
    }
    // Plays until the script has ended; the islands button stays hidden until then.
    void PlayToTheEnd(TutorialPlayer& player, int island, float start, float maxSeconds) {
        bool buttonShownEarly = false;
        const bool ended = player.PlayUntil(
            [&] {
                buttonShownEarly |= !finished && IsIslandsButtonShown();
                return finished;
            },
            maxSeconds);
        ASSERT_TRUE(ended) << "the player last " << player.LastAction() << "; " << Progress();
        EXPECT_FALSE(buttonShownEarly);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Tutorial Finished"));
        EXPECT_TRUE(IsIslandsButtonShown());
        std::printf("[ pace     ] island %d's script took %.0f s of game time\n", island - kIsland1 + 1,
                    engine().time() - start);
        ExpectNoError();
    }

    bool finished = false;
};

// Island 2: the guided first pack, then the next packs alone; the script
// presents the storage workers and the miners once the player buys them, and
// ends once every pack is done. The player then earns the third island's price
// and buys it, and plays it to the end of its script with the save island 2 left.
TEST_F(IslandScriptsTest, TheSecondIslandIsPlayedToTheEndAndTheThirdIslandBoughtAndPlayedFromIt) {
    Arrive({kIsland2, 4, 2, "35", "2"});
    float start = engine().time();
    {
        TutorialPlayer player(engine(), Level());
        ASSERT_TRUE(player.PlayUntil([&] { return IsChecked(CheckId::Level2TutorialEnded); }, 1800.f))
            << "the player last " << player.LastAction() << "; " << Progress();
        player.PlayQuestsAlone();
        auto& places = *zorez::game::Game::Current()->Services().lockedPlacesService;
        ASSERT_TRUE(player.PlayUntil([&] { return places.IsBought(zorez::places::PlaceId::Servers); }, 3600.f))
            << "the player last " << player.LastAction() << "; " << Progress();
        std::printf("[ pace     ] island 2's script to the storage workers took %.0f s of game time\n",
                    engine().time() - start);
        engine::GameObject* tooltip = Level().UIContainer()->TooltipView()->gameObject();
        EXPECT_TRUE(player.PlayUntil([&] { return tooltip->activeSelf(); }, 5.f));
        EXPECT_FALSE(IsIslandsButtonShown()) << "the script waits for the miners next";
        EXPECT_FALSE(finished);
        PlayToTheEnd(player, kIsland2, start, 7200.f);
        const float ended = engine().time();
        ASSERT_TRUE(player.PlayUntil([&] { return engine().ActiveScene()->buildIndex() == kIsland3; }, 10800.f))
            << "the player last " << player.LastAction() << "; " << Progress();
        std::printf("[ pace     ] island 3 was bought %.0f s of game time after island 2's script ended\n",
                    engine().time() - ended);
    }
    ListenForTheScriptsEnd();
    start = engine().time();
    TutorialPlayer player(engine(), Level());
    player.PlayQuestsAlone();
    PlayToTheEnd(player, kIsland3, start, 3600.f);
}

// Island 3: no quest is guided; the script ends with the first pack.
TEST_F(IslandScriptsTest, TheThirdIslandIsPlayedToTheEndOfItsScript) {
    Arrive({kIsland3, 8, 2, "130", "6"});
    const float start = engine().time();
    TutorialPlayer player(engine(), Level());
    player.PlayQuestsAlone();
    PlayToTheEnd(player, kIsland3, start, 3600.f);
}

}  // namespace

