/*
 * Checks how a player who stops in a storage's zone unloads the bag onto the shelf. Presses and
 * releases go in at the InputController and reach the StoragePlayerController, which moves the
 * shelf's resource one item at a time from the bag to the storage. The view lands flights at once,
 * so the two counts can be compared with no landing step, and only the stepped clock drives the
 * stream.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/resources/ResReceiver.h"
#include "core/resources/ResSave.h"
#include "hunt/input/InputController.h"
#include "hunt/player/BagSizeController.h"
#include "hunt/player/PlayerMoveController.h"
#include "hunt/views/player/StopZoneView.h"
#include "production/storages/StoragePlayerController.h"
#include "tests/hunt/player/PlayerTestSupport.h"
#include "tests/production/storages/StorageTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace zorez::production {
namespace {

using engine::Vector3;
using resources::ResId;

// Gives the bag a real transform, so that a test can check where items take off. It does not own
// the transform, and size changes are ignored.
class BagOnObject final : public views::player::IBagView {
public:
    explicit BagOnObject(engine::Transform* transform) : _transform(transform) {}
    engine::Transform* Transform() const override { return _transform; }
    void SetSize(std::int32_t, std::int32_t) override {}

private:
    engine::Transform* _transform;
};

class StoragePlayerTest : public zorez::testing::EngineTest {
protected:
    StoragePlayerTest() {
        engine::Log::SetConsoleEnabled(false);
        view.stopZoneView = Make("Zone")->AddComponent<views::player::StopZoneView>();
        // Without this the stock would stay at 0 until a test landed the flights itself.
        view.landAtOnce = true;
        bag.SetSize(20);
        // Kept away from the player's own position, so the recorded start of a flight shows that
        // it was the bag's.
        bagObject->transform()->SetPosition({0.f, 1.f, -3.f});
        storage = std::make_shared<StorageClientsController>(view, std::make_shared<saves::StorageSave>(),
                                                             ResId::Converted_1);
        controller = StoragePlayerController::Create(view, storage, player, bagController);
    }
    ~StoragePlayerTest() override {
        controller->Dispose();
        player->Dispose();
    }
    // A whole press and release. The press ends a stream that is still running, and the release
    // counts as a new stop, which takes one item at once.
    void Release() {
        input->OnMovePointerDown();
        input->OnMovePointerUp();
    }

    testing::HeldStorageView view;
    std::shared_ptr<player::testing::RecordingPlayerView> playerView =
        std::make_shared<player::testing::RecordingPlayerView>();
    std::shared_ptr<input::InputController> input = std::make_shared<input::InputController>();
    // Members are initialized in the order they are declared, so playerView and input have to stay
    // above the player, and the save, bag and bag view above bagController.
    std::shared_ptr<player::PlayerMoveController> player = player::PlayerMoveController::Create(playerView, input, nullptr);
    resources::ResSave bagSave;
    resources::ResReceiver bag{bagSave};
    engine::GameObject* bagObject = Make("Bag");
    BagOnObject bagView{bagObject->transform()};
    player::BagSizeController bagController{bag, bagView};
    std::shared_ptr<StorageClientsController> storage;
    std::shared_ptr<StoragePlayerController> controller;
};

TEST_F(StoragePlayerTest, StoppingUnloadsTheShelfsResourceOneItemPer100MsUntilTheJoystickIsPressed) {
    bag.Put(ResId::Converted_1, 12);
    bag.Put(ResId::Res_1, 3);
    Release();
    EXPECT_EQ(bag.Count(ResId::Converted_1), 11) << "the first item leaves at once";
    EXPECT_EQ(view.from.front(), (Vector3{0.f, 1.f, -3.f})) << "items fly from the bag";
    // Four more items leave, at 0.1, 0.2, 0.3 and 0.4 s: 11 - 4 = 7 in the bag and 1 + 4 = 5 on
    // the shelf. The odd 0.02 s keeps the check clear of a tick.
    engine().StepSeconds(0.42f);
    EXPECT_EQ(bag.Count(ResId::Converted_1), 7);
    EXPECT_EQ(storage->Count(), 5);
    input->OnMovePointerDown();
    engine().StepSeconds(1.f);
    EXPECT_EQ(bag.Count(ResId::Converted_1), 7) << "the press ends the stream";
    input->OnMovePointerUp();
    // Seven items are left: one goes on the release and six more within 0.6 s, so one second is
    // enough.
    engine().StepSeconds(1.f);
    EXPECT_EQ(bag.Count(ResId::Converted_1), 0);
    EXPECT_EQ(storage->Count(), 12);
    EXPECT_EQ(bag.Count(ResId::Res_1), 3) << "other resources stay in the bag";
}

TEST_F(StoragePlayerTest, EachStopRestartsTheStreamAndNoneRunsTwice) {
    bag.Put(ResId::Converted_1, 10);
    Release();
    Release();
    EXPECT_EQ(bag.Count(ResId::Converted_1), 8) << "each stop takes its first item at once";
    // Three ticks of one stream take the bag from 8 to 5. If the first stream were still running
    // too, six items would go and 2 would be left.
    engine().StepSeconds(0.32f);
    EXPECT_EQ(bag.Count(ResId::Converted_1), 5) << "one stream, 100 ms apart";
}

TEST_F(StoragePlayerTest, StoppingOutsideTheZoneOrAfterDisposeUnloadsNothing) {
    bag.Put(ResId::Converted_1, 4);
    playerView->position = {5.f, 0.f, 0.f};
    Release();
    engine().StepSeconds(0.5f);
    EXPECT_EQ(bag.Count(ResId::Converted_1), 4);
    // Back inside the zone, so that only the Dispose below can be the reason why nothing is
    // unloaded.
    playerView->position = {};
    // The fixture's destructor disposes the controller again, so Dispose has to bear a second
    // call.
    controller->Dispose();
    Release();
    engine().StepSeconds(0.5f);
    EXPECT_EQ(bag.Count(ResId::Converted_1), 4);
    EXPECT_FALSE(input->EventMovePointerUp.HasListeners());
}

}  // namespace
}  // namespace zorez::production
