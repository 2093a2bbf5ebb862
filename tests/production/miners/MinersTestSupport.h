/*
 * Sets up what a MinersStorageService needs around it, from player, input and damager to panel and
 * recording view, on top of the givers' generation world. A test adds resource kinds, prepares the
 * save, data and inputs, calls MakeStorage, then reads what the view wrote down. Incoming flights
 * finish without waiting unless holdFlights is set; then they stay open until LandAll. The
 * destructor disposes in the reverse order of creation.
 */
#pragma once
// The miners' world for tests: givers of two kinds yielding Res_1 and Res_2,
// the player with a bag, converters' inputs as a list, and a miners' storage
// over a view that records what the panel is told and lands flights when the
// test says so.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/MinersStorageSave.h"
#include "engine/async/TaskCompletionSource.h"
#include "hunt/player/Damager.h"
#include "hunt/player/PlayerMoveController.h"
#include "production/miners/MinersStorageService.h"
#include "production/miners/TestMinerView.h"
#include "tests/hunt/givers/GenerationTestSupport.h"
#include "tests/hunt/player/PlayerTestSupport.h"

namespace zorez::production::testing {

using resources::ResId;

class RecordingStorageView final : public IMinersStorageView {
public:
    engine::Vector3 Position() const override { return position; }
    views::player::StopZoneView* StopZoneView() const override { return nullptr; }
    engine::Vector3 ServerPoint() const override { return serverPoint; }
    views::hud::MinersStorageUiView* UiView() const override { return uiView; }
    // Both count calls write the same map, so shown keeps the last value for a resource and does
    // not tell which call set it.
    void UpdateCount(ResId id, int count) override { shown[id] = count; }
    void SetCount(ResId id, int count) override { shown[id] = count; }
    void SetMaxCount(int max) override { maxCount = max; }
    void Initialize(views::hud::MinersStorageUiView* panel, const resources::ResVisualData&) override {
        uiView = panel;
    }
    // Never waits, whatever holdFlights says. Going from 5 to 3 is recorded as the resource's name
    // followed by "5->3".
    engine::Task<> MoveToUnit(ResId id, int from, int to, engine::Transform*) override {
        outgoing.push_back(resources::ToString(id) + " " + std::to_string(from) + "->" + std::to_string(to));
        co_return;
    }
    // Records before it waits, so incoming also lists flights still in the air. The coroutine and
    // the list share the landing, which keeps it alive for the waiter after LandAll has dropped
    // its copy.
    engine::Task<> MoveFromUnit(ResId id, tools::Delegates::GetVector, int from, int to) override {
        incoming.push_back(resources::ToString(id) + " " + std::to_string(from) + "->" + std::to_string(to));
        if (!holdFlights) co_return;
        auto landing = std::make_shared<engine::TaskCompletionSource<bool>>();
        landings.push_back(landing);
        co_await landing->GetTask();
    }
    void LandAll() {
        // The list is moved out first: a held flight started by one of these landings goes into
        // the emptied landings, not into the vector being walked, and waits for the next LandAll.
        auto waiting = std::move(landings);
        for (const auto& landing : waiting) landing->TrySetResult(true);
    }

    engine::Vector3 position{10.f, 0.f, 0.f};
    engine::Vector3 serverPoint{9.f, 0.f, 0.f};
    views::hud::MinersStorageUiView* uiView = nullptr;
    std::map<ResId, int> shown;
    int maxCount = 0;
    bool holdFlights = false;
    std::vector<std::string> incoming;
    std::vector<std::string> outgoing;
    std::vector<std::shared_ptr<engine::TaskCompletionSource<bool>>> landings;
};

class MinersWorld : public givers::testing::GenerationWorld {
protected:
    MinersWorld() {
        damager = std::make_shared<player::Damager>(weapons::WeaponSettings{}, bagController, playerView, giverList,
                                                    sawPoints, trees);
        moveController = player::PlayerMoveController::Create(playerView, input, damager);
        panel = Make("Panel")->AddComponent<views::hud::MinersStorageUiView>();
        // Two grades with the values 10 and 20, so that a test can tell which one is in force.
        storageData = MinersStorageStaticData(grades::MultiCurrencyLevelDataList<int>(
            {grades::CurrencyGradeData<int>({}, 10), grades::CurrencyGradeData<int>({}, 20)}));
    }
    ~MinersWorld() override {
        if (storage) storage->Dispose();
        moveController->Dispose();
        damager->Dispose();
    }

    MinersStorageService& MakeStorage() {
        // The callback returns a copy of inputs as it stands at each call, so a test may change
        // the list later. Whatever the storage should find at its start has to be in storageSave
        // and storageData before this call.
        storage = MinersStorageService::Create(
            storageSave, storageData, storageView, currencyService, moveController, bagController,
            [this] { return inputs; }, *panel, resVisual);
        return *storage;
    }
    // A Giver1 kind that pays Res_1 and a Giver2 kind that pays Res_2, each hit
    // for 10 health down to nothing.
    void AddResourceKinds() {
        AddKind(givers::GiverId::Giver1, 0, {0.f, 0.f, 0.f})._pickUpId = {resources::PickUpId::Res1_1,
                                                                           resources::PickUpId::Res1_1};
        AddKind(givers::GiverId::Giver2, 0, {0.f, 0.f, 5.f})._pickUpId = {resources::PickUpId::Res2_1,
                                                                           resources::PickUpId::Res2_1};
        // This table has to agree with the pick-ups above, as it leads from a resource back to the
        // giver that yields it.
        staticData._giverByResource.Set(ResId::Res_1, givers::GiverId::Giver1);
        staticData._giverByResource.Set(ResId::Res_2, givers::GiverId::Giver2);
    }

    std::shared_ptr<player::testing::RecordingPlayerView> playerView =
        std::make_shared<player::testing::RecordingPlayerView>();
    std::shared_ptr<input::InputController> input = std::make_shared<input::InputController>();
    player::testing::ListProvider<givers::GiverController> giverList;
    player::testing::ListProvider<views::trees::SawPointView> sawPoints;
    player::testing::ListProvider<trees::TreesController> trees;
    std::shared_ptr<player::Damager> damager;
    std::shared_ptr<player::PlayerMoveController> moveController;
    views::hud::MinersStorageUiView* panel = nullptr;
    saves::MinersStorageSave storageSave;
    MinersStorageStaticData storageData;
    RecordingStorageView storageView;
    std::vector<ResId> inputs;
    std::shared_ptr<MinersStorageService> storage;
};

}  // namespace zorez::production::testing
