/*
 * Checks that the worker grade quests switch on their place's camera for a fixed stretch of scaled
 * game time, and that cancelling switches it off early. The fixture adds both places, starts them
 * and hands the place service to the quests; the tests then call ShowPlace and step the engine by
 * hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "guidance/quests/types/QuestGradeHuntersDamage.h"
#include "guidance/quests/types/QuestGradeStorageWorkersSpeed.h"
#include "tests/upgrades/places/PlacesFixture.h"

namespace zorez::quests {
namespace {

using places::PlaceId;

// The hired workers' grade quests show their workers' place through its camera.
class WorkerGradeQuestsTest : public zorez::testing::PlacesTest {
protected:
    struct Case {
        std::shared_ptr<WorkersGradeQuest> quest;
        PlaceId place;
    };
    WorkerGradeQuestsTest() {
        AddPlace(PlaceId::Miners);
        AddPlace(PlaceId::Servers);
        Start();
        // cases is declared below, but its initialiser runs before this constructor body, so the
        // loop can already use it.
        for (const Case& c : cases) c.quest->SetService(*service);
    }

    const std::vector<Case> cases = {{std::make_shared<QuestGradeHuntersDamage>(), PlaceId::Miners},
                                     {std::make_shared<QuestGradeStorageWorkersSpeed>(), PlaceId::Servers}};
};

TEST_F(WorkerGradeQuestsTest, ThePlaceCameraRunsThreeSecondsOfGameTime) {
    for (const Case& c : cases) {
        SCOPED_TRACE(places::ToString(c.place));
        engine().SetTimeScale(1.f);
        engine::Task<> shown = c.quest->ShowPlace({});
        EXPECT_TRUE(Active(c.place, "Camera"));
        // 2.9 s is just short of the shot's end and 2.9 + 0.2 = 3.1 s just past it, so the checks
        // stay clear of the exact boundary.
        engine().StepSeconds(2.9f);
        EXPECT_TRUE(Active(c.place, "Camera"));
        engine().StepSeconds(0.2f);
        EXPECT_FALSE(Active(c.place, "Camera"));
        EXPECT_TRUE(shown.IsCompleted());

        // At scale 0 even 5 s of stepping adds no game time, so the whole shot is still to run
        // when the scale returns to 1.
        engine().SetTimeScale(0.f);
        shown = c.quest->ShowPlace({});
        engine().StepSeconds(5.f);
        EXPECT_TRUE(Active(c.place, "Camera")) << "a paused game holds the shot";
        engine().SetTimeScale(1.f);
        engine().StepSeconds(3.1f);
        EXPECT_FALSE(Active(c.place, "Camera"));
    }
}

TEST_F(WorkerGradeQuestsTest, ACancelledShotEndsCancelledWithTheCameraOff) {
    for (const Case& c : cases) {
        SCOPED_TRACE(places::ToString(c.place));
        // Made anew for each case, so the cancel of the first shot cannot carry over to the
        // second.
        engine::CancellationTokenSource source;
        engine::Task<> shown = c.quest->ShowPlace(source.Token());
        engine().StepSeconds(1.f);
        source.Cancel();
        engine().Step();
        EXPECT_TRUE(shown.IsCanceled());
        EXPECT_FALSE(Active(c.place, "Camera"));
    }
}

}  // namespace
}  // namespace zorez::quests
