/*
 * Checks the guides that lead the player through the world: to a place to buy, to a converter's
 * input or output zone, and through freeing a full bag. The fixture sets up two converters, a
 * place for sale and an arrow whose tracker needs a camera, then passes them to the controller.
 * Tests start a guide, change the bag or currencies as the player would, and read the tracker's
 * target and the task's status. Most of these changes are answered inside the call that makes
 * them, so the engine is stepped just where time matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/hud/ArrowToTarget.h"
#include "core/hud/TutorialArrow.h"
#include "engine/animation/HeadLook.h"
#include "engine/camera/Camera.h"
#include "guidance/tutorial/BaseTutorialController.h"
#include "tests/guidance/tutorial/FlagQuest.h"
#include "tests/production/converters/ConvertersFixture.h"

namespace zorez::tutorial {
namespace {

using places::PlaceId;

using testing::FlagQuest;
using resources::ResId;

// The controller over the places, the converters and the player's bag of the fixture.
class GuideTutorial : public engine::ComponentOf<GuideTutorial, BaseTutorialController> {
public:
    void Use(views::hud::TutorialArrow& arrow, lockedplaces::LockedPlacesService& places,
             production::ConvertersService& converters, resources::ResReceiver& bag) {
        _tutorialArrow = &arrow;
        _lockedPlacesService = &places;
        _convertersService = &converters;
        _resReceiver = &bag;
    }
};

// Two converters (Res_1 and Res_2, three of each make one product), the place
// Converter1 for sale and a tutorial arrow under a camera.
class TutorialGuidesTest : public zorez::testing::ConvertersTest {
protected:
    TutorialGuidesTest() {
        engine::GameObject* cameraObject = Make("Camera");
        cameraObject->AddComponent<engine::Camera>()->SetMain(true);
        cameraObject->transform()->SetPosition({0, 20, -20});
        cameraObject->transform()->LookAt({0, 0, 0});
        engine::GameObject* root = Make("Arrow");
        // The root stays inactive while the tracker and the arrow are added and given their parts,
        // and is switched on once both are complete.
        root->SetActive(false);
        auto* tracker = root->AddComponent<views::hud::ArrowToTarget>();
        engine::GameObject* arrowObject = Make("Pointer", root->transform());
        tracker->SetParts(arrowObject->transform(), cameraObject->GetComponent<engine::Camera>());
        arrow = root->AddComponent<views::hud::TutorialArrow>();
        arrow->SetParts(tracker, arrowObject->transform(), nullptr);
        arrow->SetHeadAim(Make("Head")->AddComponent<engine::HeadLook>());
        root->SetActive(true);

        AddConverter(1, 3);
        AddConverter(2, 3);
        AddPlace(PlaceId::Converter1);
        // Ten Soft is exactly what the build test pays in.
        data.PricesStrings().Set(PlaceId::Converter1, "10");
        data.UnlockConditions().Set(PlaceId::Converter1, features::FeatureConditions{});
        StartConverters();
        // The two zones of the first converter are set on opposite sides, x 5 and x -5, so a check
        // can tell input from output. The second converter's zones stay where they are.
        converterViews.Find(ResId::Converted_1)->get()->transform()->Find("InZone")->SetPosition({5, 0, 5});
        converterViews.Find(ResId::Converted_1)->get()->transform()->Find("OutZone")->SetPosition({-5, 0, 5});
        tutorial = Make("Tutorial")->AddComponent<GuideTutorial>();
        tutorial->Use(*arrow, *service, *converters, bagReceiver);
    }
    // Runs before the base fixture's members are destroyed, so the guides stop while the services
    // and the bag they watch still exist.
    ~TutorialGuidesTest() override { tutorial->Dispose(); }

    // Empty when the tracker has no target, in which case PointsAt is false for any position.
    std::optional<engine::Vector3> Target() const { return arrow->Tracker()->TargetPosition(); }
    bool PointsAt(engine::Vector3 position) const { return Target() && engine::Vector3::Approximately(*Target(), position); }

    views::hud::TutorialArrow* arrow = nullptr;
    GuideTutorial* tutorial = nullptr;
};

TEST_F(TutorialGuidesTest, BuildTaskPointsAboveTheBuildZoneUntilThePlaceIsBought) {
    engine::Task<> task = tutorial->BuildTask(PlaceId::Converter1, tutorial->Token(), false);
    const engine::Vector3 zone = Object(PlaceId::Converter1, "Pay/PayZone")->transform()->position();
    // The target hangs 1 above the pay zone rather than on it.
    EXPECT_TRUE(PointsAt(zone + engine::Vector3{0, 1, 0}));
    currencyService.Add(currencies::CurrencyId::Soft, 10);
    Zone(PlaceId::Converter1, "Pay/PayZone").Stop();
    // The place counts as bought only after the payment's flight, so the engine is stepped for the
    // whole of it.
    engine().StepSeconds(kWholePriceFlight);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(arrow->Tracker()->IsHaveTarget());

    engine::Task<> again = tutorial->BuildTask(PlaceId::Converter1, tutorial->Token(), true);
    EXPECT_EQ(again.Status(), engine::TaskStatus::Succeeded) << "a bought place ends at once";
    EXPECT_FALSE(arrow->Tracker()->IsHaveTarget());
}

TEST_F(TutorialGuidesTest, TheInputZoneGuideEndsOnTheFirstInputTheBagGivesUp) {
    bagReceiver.Put(ResId::Res_1, 5);
    engine::Task<> task = tutorial->MoveToConverterInZone(tutorial->Token(), ResId::Converted_1);
    EXPECT_TRUE(PointsAt({5, 0, 5}));
    // Neither a Get of another resource nor a Put of the right one may end the guide; it waits for
    // Res_1 to leave the bag.
    bagReceiver.Get(ResId::Res_2, 1);
    bagReceiver.Put(ResId::Res_1, 1);
    EXPECT_FALSE(task.IsCompleted());
    bagReceiver.Get(ResId::Res_1, 1);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(arrow->Tracker()->IsHaveTarget());
}

TEST_F(TutorialGuidesTest, TheOutputZoneGuideWaitsForTheNextProductEvenWhenTheBagHoldsEnough) {
    // The bag already holds the 2 asked for, yet the guide still points at the output zone and
    // ends on the next product put in, the third.
    bagReceiver.Put(ResId::Converted_1, 2);
    engine::Task<> task = tutorial->MoveToConverterOutZone(tutorial->Token(), ResId::Converted_1, 2);
    EXPECT_TRUE(PointsAt({-5, 0, 5}));
    EXPECT_FALSE(task.IsCompleted());
    bagReceiver.Put(ResId::Converted_1, 1);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);

    EXPECT_EQ(tutorial->MoveToConverterOutZone(tutorial->Token(), ResId::Res_1, 2).Status(),
              engine::TaskStatus::Succeeded)
        << "a gathered resource is no product";
    // A count of 0 asks for nothing, so the guide ends without waiting.
    EXPECT_EQ(tutorial->MoveToConverterOutZone(tutorial->Token(), ResId::Converted_1, 0).Status(),
              engine::TaskStatus::Succeeded);
}

TEST_F(TutorialGuidesTest, AFullBagIsFreedOfItsLargestResourceBeforeTheOutputZone) {
    // 2 + 3 = 5 fills the bag to its size, so no product could be picked up. Res_1, with 3 against
    // 2, is the larger and its converter's input zone comes first.
    bagReceiver.SetSize(5);
    bagReceiver.Put(ResId::Res_2, 2);
    bagReceiver.Put(ResId::Res_1, 3);
    engine::Task<> task = tutorial->MoveToConverterOutZone(tutorial->Token(), ResId::Converted_1, 1);
    EXPECT_TRUE(PointsAt({5, 0, 5})) << "Res_1 goes into its converter first";
    // Giving up Res_1 leaves 2 of 5 in the bag, and the same task moves on to the output zone
    // without an engine step.
    bagReceiver.Get(ResId::Res_1, 3);
    EXPECT_TRUE(PointsAt({-5, 0, 5}));
    bagReceiver.Put(ResId::Converted_1, 1);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
}

TEST_F(TutorialGuidesTest, FreeingSpaceOnEqualCountsTakesTheEarlierResourceOfTheBag) {
    // Both counts are 2, so the order in the bag decides: Res_2 went in first and is chosen,
    // although Res_1 has the lower number.
    bagReceiver.Put(ResId::Res_2, 2);
    bagReceiver.Put(ResId::Res_1, 2);
    engine::Task<> task = tutorial->FreeSomeBagSpaceTask(tutorial->Token());
    // Read from the view, since the fixture moves just the first converter's zones.
    const engine::Vector3 secondIn =
        converterViews.Find(ResId::Converted_2)->get()->transform()->Find("InZone")->position();
    EXPECT_TRUE(PointsAt(secondIn));
    // Giving up one of the two is enough; the resource need not be gone from the bag.
    bagReceiver.Get(ResId::Res_2, 1);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
}

TEST_F(TutorialGuidesTest, WhatCannotBeGuidedEndsAtOnce) {
    EXPECT_EQ(tutorial->MoveToStorage(tutorial->Token(), ResId::Converted_1).Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(arrow->Tracker()->IsHaveTarget());
    // This has to be checked before the cases below, which log errors of their own. Here the guide
    // ends silently.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Tutorial"));

    // The fixture has converters for Res_1 and Res_2 alone, so Res_3 and Converted_3 find no
    // match. Each logs an error and ends as succeeded, so a script awaiting it goes on.
    bagReceiver.Put(ResId::Res_3, 1);
    EXPECT_EQ(tutorial->GetRidOfResInBagTask(ResId::Res_3, tutorial->Token()).Status(),
              engine::TaskStatus::Succeeded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tutorial: no converter takes Res_3"));
    EXPECT_EQ(tutorial->MoveToConverterInZone(tutorial->Token(), ResId::Converted_3).Status(),
              engine::TaskStatus::Succeeded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tutorial: no converter Converted_3 found"));
    EXPECT_FALSE(arrow->Tracker()->IsHaveTarget());
}

TEST_F(TutorialGuidesTest, ConversionStopWaitsForTheConverterToStop) {
    engine::Task<> task = tutorial->WaitUntilConversionStopped(tutorial->Token(), ResId::Converted_1);
    EXPECT_FALSE(task.IsCompleted());
    // The event is raised by hand, with no conversion run, and the task ends inside Invoke.
    Converter(ResId::Converted_1).EventStopped.Invoke();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
}

TEST_F(TutorialGuidesTest, AGatherWithAFullBagThatCannotBeFreedWaitsForTheNextBagChange) {
    // Two of Res_3 fill the bag, and no converter takes Res_3, so the guide can neither gather nor
    // make room.
    bagReceiver.SetSize(2);
    bagReceiver.Put(ResId::Res_3, 2);
    // Declared before the task, so it is still alive when the task is destroyed.
    FlagQuest quest;
    engine::Task<> task = tutorial->GatherTask(ResId::Res_3, quest, tutorial->Token());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tutorial: no converter takes Res_3"));
    // With the bag unchanged, time alone does not end the guide.
    engine().StepSeconds(1.f);
    EXPECT_FALSE(task.IsCompleted());
    // Setting the flag raises no event. The bag change on the next line wakes the guide, which
    // then finds the quest done and ends.
    quest.done = true;
    bagReceiver.Get(ResId::Res_3, 1);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
}

}  // namespace
}  // namespace zorez::tutorial
