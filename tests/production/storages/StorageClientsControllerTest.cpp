/*
 * Checks how a storage's stock and its line of clients move together while the test steps the
 * clock by hand. Items are sent with AddOne or Add and raise the stock only when the held view
 * lands them; clients join through WaitInLine, and the returned task tells when a stay has
 * finished or was canceled. Waiting clients look at the stock every half second, so a test lands a
 * delivery and then steps past the next look. Slow walkers cover the case where the line moves
 * before a client has reached its place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/saves/SaveData.h"
#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "production/storages/StorageClientsController.h"
#include "tests/production/storages/StorageTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace zorez::production {
namespace {

using engine::Vector3;
using resources::ResCount;
using resources::ResId;
using testing::HeldStorageView;
using testing::LineClient;

class StorageLineTest : public zorez::testing::EngineTest {
protected:
    // The stock goes into the save before the controller is built, because the controller takes
    // its starting count from there. The listener comes after, so changes begins with the first
    // later change: Make(2) and one landed item give just "2->3".
    std::shared_ptr<StorageClientsController> Make(int stock) {
        save->Count = stock;
        storage = std::make_shared<StorageClientsController>(view, save, ResId::Converted_1);
        storage->EventCountChanged.Add([this](const resources::ResChangeEvent& e) {
            changes.push_back(std::to_string(e.PreviousAmount()) + "->" + std::to_string(e.NewAmount()));
        });
        return storage;
    }
    // Clients start at z = 10, well away from the line, so a position of 1 or 2 proves that they
    // walked to a place.
    std::shared_ptr<LineClient> Client(int wants, Vector3 at = {0.f, 0.f, 10.f}) {
        return std::make_shared<LineClient>(std::vector<ResCount>{ResCount(ResId::Converted_1, wants)}, at);
    }
    // The default token belongs to no source, so a stay can be canceled only in a test that passes
    // its own.
    engine::Task<> Queue(const std::shared_ptr<LineClient>& client, engine::CancellationToken token = {}) {
        return storage->WaitInLine(client, token);
    }

    HeldStorageView view;
    std::shared_ptr<saves::StorageSave> save = std::make_shared<saves::StorageSave>();
    std::shared_ptr<StorageClientsController> storage;
    std::vector<std::string> changes;
};

TEST_F(StorageLineTest, TheStockRisesOnlyWhenFlyingItemsLand) {
    Make(2);
    EXPECT_EQ(view.shown, std::vector<int>{2}) << "the stock shows at once";
    for (int i = 0; i < 5; ++i) storage->AddOne([] { return Vector3{1.f, 2.f, 3.f}; });
    EXPECT_EQ(storage->Count(), 2) << "five items in the air are counted by nobody";
    EXPECT_EQ(view.from.front(), (Vector3{1.f, 2.f, 3.f}));
    // Flights land oldest first: two single items take the stock from 2 to 4 and leave three in
    // the air.
    view.Land(2);
    EXPECT_EQ(storage->Count(), 4);
    // Four items travel as one flight, behind the three single ones. Landing three gives 4 + 3 =
    // 7, and the last landing adds all four in one change, 7 to 11.
    storage->Add(4, nullptr);
    view.Land(3);
    EXPECT_EQ(storage->Count(), 7);
    EXPECT_EQ(view.InAir(), 1);
    EXPECT_EQ(storage->Count(), 7) << "a carrier's delivery counts when all of it has landed";
    view.Land(1);
    EXPECT_EQ(storage->Count(), 11);
    EXPECT_EQ(changes, (std::vector<std::string>{"2->3", "3->4", "4->5", "5->6", "6->7", "7->11"}));
}

TEST_F(StorageLineTest, RemovingNeverTakesTheStockBelowZero) {
    Make(3);
    storage->Remove(5, nullptr);
    EXPECT_EQ(storage->Count(), 0);
    EXPECT_EQ(changes, std::vector<std::string>{"3->0"});
    // The view is told the amount asked for, 5, while the stock and its event stop at the 3 that
    // were there.
    EXPECT_EQ(view.calls, std::vector<std::string>{"remove 5"});
}

TEST_F(StorageLineTest, APartialStockServesWhatItHasAndTheRestWhenADeliveryLands) {
    Make(3);
    auto client = Client(5);
    // The client is served inside this call, before any time passes: it wants 5, takes the 3 in
    // stock and is left wanting 2.
    auto stay = Queue(client);
    EXPECT_EQ(client->view.Position(), (Vector3{0.f, 0.f, 1.f})) << "the first client stands one unit in front";
    EXPECT_EQ(storage->Count(), 0);
    EXPECT_EQ(client->StillWants(ResId::Converted_1), 2);
    EXPECT_TRUE(storage->IsOrderStarted(*client));

    storage->Add(4, nullptr);
    engine().StepSeconds(0.1f);
    view.Land();
    EXPECT_EQ(storage->Count(), 4) << "the delivery counts on landing";
    engine().StepSeconds(0.1f);
    EXPECT_EQ(client->StillWants(ResId::Converted_1), 2) << "the client looks again only every 0.5 s";
    // Brings the time since queueing to 0.1 + 0.1 + 0.35 = 0.55 s, just past the look at 0.5 s.
    // The client takes its last 2 of the 4 items, which leaves 2.
    engine().StepSeconds(0.35f);
    EXPECT_EQ(client->StillWants(ResId::Converted_1), 0);
    EXPECT_EQ(storage->Count(), 2);
    EXPECT_EQ(changes, (std::vector<std::string>{"3->0", "0->4", "4->2"}));
    // Gives the stay a few frames to end after the last item was taken.
    engine().StepFrames(2);
    EXPECT_TRUE(stay.IsCompleted());
    EXPECT_FALSE(storage->IsFirstInLine(*client)) << "a served client has left the line";
}

TEST_F(StorageLineTest, ClientsWaitOneUnitApartAndStepForwardWhenTheFirstLeaves) {
    Make(0);
    auto first = Client(1);
    auto second = Client(2);
    auto firstStay = Queue(first);
    auto secondStay = Queue(second);
    EXPECT_EQ(first->view.Position(), (Vector3{0.f, 0.f, 1.f}));
    EXPECT_EQ(second->view.Position(), (Vector3{0.f, 0.f, 2.f}));
    EXPECT_TRUE(storage->IsFirstInLine(*first));

    storage->AddOne([] { return Vector3{}; });
    view.Land();
    engine().StepSeconds(0.55f);
    EXPECT_TRUE(firstStay.IsCompleted());
    EXPECT_EQ(second->view.Position(), (Vector3{0.f, 0.f, 2.f})) << "nothing in stock for the second client yet";
    // At 0.55 s the first client has gone but the second still stands at z = 2; by 1.05 s it has
    // moved up to z = 1.
    engine().StepSeconds(0.5f);
    EXPECT_EQ(second->view.Position(), (Vector3{0.f, 0.f, 1.f})) << "it walks to the first place";
    EXPECT_TRUE(storage->IsFirstInLine(*second));
    EXPECT_EQ(second->StillWants(ResId::Converted_1), 2) << "served only once it stands first";
    storage->Add(2, nullptr);
    view.Land();
    engine().StepSeconds(0.55f);
    EXPECT_TRUE(secondStay.IsCompleted());
    EXPECT_EQ(storage->Count(), 0);
}

TEST_F(StorageLineTest, AClientThatGivesUpLeavesTheLineAndThoseBehindStepForward) {
    Make(0);
    auto first = Client(1);
    auto second = Client(1);
    engine::CancellationTokenSource patience;
    auto firstStay = Queue(first, patience.Token());
    auto secondStay = Queue(second);
    // Puts the cancel in the middle of a half-second wait. The stay must end on the next frame
    // because of the token, not at the next look at the stock.
    engine().StepSeconds(0.2f);
    patience.Cancel();
    engine().StepFrames(1);
    EXPECT_TRUE(firstStay.IsCanceled());
    engine().StepSeconds(0.5f);
    EXPECT_EQ(second->view.Position(), (Vector3{0.f, 0.f, 1.f}));
    EXPECT_TRUE(storage->IsFirstInLine(*second));
    EXPECT_FALSE(first->ClientDataController().Data().IsOrderStarted());
    storage->Dispose();
    EXPECT_FALSE(storage->IsFirstInLine(*second)) << "disposing empties the line";
}

// A client that takes its time to walk: the line can move while it walks.
class WalkingClientView : public TestClientView {
public:
    using TestClientView::TestClientView;
    // Sets heading before the delay, so a test sees a change of aim while Position still gives the
    // old place. The position changes in one jump after 3 s, through the base class, and a client
    // already at the point does not wait at all.
    engine::Task<> GoToPoint(Vector3 point, engine::CancellationToken token) override {
        heading = point;
        if (Position() == point) co_return;
        co_await engine::Delay(kWalkTime, token);
        co_await TestClientView::GoToPoint(point, token);
    }
    static constexpr float kWalkTime = 3.f;
    Vector3 heading;
};

class WalkingLineClient : public ILineClient {
public:
    explicit WalkingLineClient(int wants) : order(std::make_shared<ClientData>(std::vector<ResCount>{
                                                ResCount(ResId::Converted_1, wants)})) {}
    IClientView& View() const override { return view; }
    production::ClientDataController& ClientDataController() const override { return order; }
    // Mutable because the interface's const getters hand out non-const references. The same goes
    // for order, whose type is qualified since the plain name means the getter inside this class.
    mutable WalkingClientView view{Vector3{0.f, 0.f, 10.f}, Vector3::Forward()};
    mutable production::ClientDataController order;
};

TEST_F(StorageLineTest, AClientStillWalkingWhenTheLineMovesHeadsForItsNewPlace) {
    Make(0);
    auto first = Client(1);
    auto walker = std::make_shared<WalkingLineClient>(1);
    auto firstStay = storage->WaitInLine(first, {});
    auto walkerStay = storage->WaitInLine(walker, {});
    EXPECT_EQ(walker->view.heading, (Vector3{0.f, 0.f, 2.f}));

    storage->AddOne([] { return Vector3{}; });
    view.Land();
    engine().StepSeconds(0.55f);
    ASSERT_TRUE(firstStay.IsCompleted());
    // Only about 0.55 s of the 3 s walk has passed, so the walker is still at z = 10 when its
    // place changes from 2 to 1.
    engine().StepFrames(1);
    EXPECT_EQ(walker->view.heading, (Vector3{0.f, 0.f, 1.f})) << "it turns toward the first place at once";

    // The newcomer is given z = 2, the place the walker was first sent to. Had the walker kept its
    // old aim, both would end up there.
    auto third = Client(1);
    auto thirdStay = Queue(third);
    EXPECT_EQ(third->view.Position(), (Vector3{0.f, 0.f, 2.f}));
    // The walk to the new place takes its full 3 s from the turn; the extra 0.1 s is a margin.
    engine().StepSeconds(WalkingClientView::kWalkTime + 0.1f);
    EXPECT_EQ(walker->view.Position(), (Vector3{0.f, 0.f, 1.f})) << "the two never share a place";
    storage->Add(2, nullptr);
    view.Land();
    // Long enough for the walker to be served, the third client to step forward and then to be
    // served as well, one item each.
    engine().StepSeconds(2.f);
    EXPECT_TRUE(walkerStay.IsCompleted());
    EXPECT_TRUE(thirdStay.IsCompleted());
}

TEST_F(StorageLineTest, AnOrderWithoutThisShelfsResourcePassesStraightThrough) {
    Make(5);
    auto client = std::make_shared<LineClient>(std::vector<ResCount>{ResCount(ResId::Converted_2, 3)});
    // No time is stepped: the stay has to be complete when the call returns, with the stock of 5
    // untouched.
    auto stay = Queue(client);
    EXPECT_TRUE(stay.IsCompleted());
    EXPECT_EQ(storage->Count(), 5);
}

// Buying the next island renews the saves; items of the old island landing
// after that count into the old island's record only.
TEST_F(StorageLineTest, AnItemLandingAfterTheIslandWasBoughtStaysOutOfTheNextIslandsSave) {
    saves::SaveData root(std::make_shared<engine::MemoryPreferenceStore>());
    root.StorageSaveData().GetStorage(ResId::Converted_1)->Count = 4;
    // The controller is given the record itself, so it goes on writing to that object after the
    // root has let go of it.
    storage = std::make_shared<StorageClientsController>(view, root.StorageSaveData().GetStorage(ResId::Converted_1),
                                                         ResId::Converted_1);
    storage->AddOne([] { return Vector3{}; });
    storage->Add(3, nullptr);
    // The reset comes while two flights are in the air, one of a single item and one of three. The
    // bytes are taken after it, so any trace of the landings in the new saves would show as a
    // difference. The old record ends at 4 + 1 + 3 = 8.
    root.ResetLevelSaves();
    const std::string next = root.SerializeToBytes();
    view.Land(2);
    EXPECT_EQ(storage->Count(), 8) << "the finished island still counts its own items";
    EXPECT_TRUE(root.StorageSaveData().GetAllStorageIds().empty());
    EXPECT_EQ(root.SerializeToBytes(), next);
}

}  // namespace
}  // namespace zorez::production
