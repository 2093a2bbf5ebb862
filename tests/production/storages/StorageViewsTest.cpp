/*
 * Checks how stacked items are placed, shown and moved on storages, and how a bag view reacts to
 * its fill. StorageLayout turns an index into a position, StorageLayoutView keeps one pooled child
 * per place and shows the first of them, and StorageView sends flying copies in and out while a
 * text shows the count. One fixture builds a shelf from templates, the other loads a bag from a
 * scene description. The tests step the engine by hand, so each check sits at a chosen moment
 * before or after a launch, landing or tween.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/feedback/CurrencyAnimation.h"
#include "hunt/player/PlayerComponents.h"
#include "production/storages/BagView.h"
#include "production/storages/StorageComponents.h"
#include "production/storages/StorageLayout.h"
#include "production/storages/StorageLayoutView.h"
#include "production/storages/StorageView.h"
#include "tests/support/EngineFixture.h"

namespace zorez::views::storages {
namespace {

using engine::Vector3;

// Both rules step the second count fastest, then the third, then the first, and differ in the axes
// these drive: z, x, y for resources and y, z, x for money. Resource index 5 gives z = 5 % 2 = 1
// and x = 5 / 2 = 2 on layer 0, so (2, 0, 1).
TEST(StorageLayoutTest, TheResourceAndMoneyRulesPlaceTheItemsOfAStack) {
    const StorageLayout resources(4, 2, 3, Vector3::One(), Vector3::Zero(), true);
    const StorageLayout money(4, 2, 3, Vector3::One(), Vector3::Zero(), false);
    EXPECT_EQ(resources.MaxVisible(), 24);
    struct Case {
        const StorageLayout* layout;
        int index;
        Vector3 expected;
    };
    // Index 23 is the last of the 24 places: z = 23 % 2 = 1, x = 11 % 3 = 2, y = 23 / 6 = 3. Money
    // index 6 has filled a 2 by 3 slab, so it starts the next one along x.
    const std::vector<Case> cases{
        {&resources, 0, {0, 0, 0}}, {&resources, 1, {0, 0, 1}}, {&resources, 2, {1, 0, 0}},
        {&resources, 5, {2, 0, 1}}, {&resources, 6, {0, 1, 0}}, {&resources, 23, {2, 3, 1}},
        {&money, 1, {0, 1, 0}},     {&money, 2, {0, 0, 1}},     {&money, 6, {1, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.layout->GetLocalPosition(c.index), c.expected) << "index " << c.index;
    // Spacing scales the grid step and the origin is added after it. With counts 1, 2, 1, index 3
    // has z step 1 and y step 1, so y is 0.25 and z is -1 + 2 = 1, while x stays at the origin's
    // 1.
    const StorageLayout spaced(1, 2, 1, {0.5f, 0.25f, 2.f}, {1.f, 0.f, -1.f}, true);
    EXPECT_EQ(spaced.GetLocalPosition(3), (Vector3{1.f, 0.25f, 1.f}));
}

TEST(StorageLayoutTest, AuthoredLayoutsNeedCountsOfOneOrMore) {
    StorageLayout layout;
    std::string error;
    // Counts left out of the JSON act as 1 and the spacing as 1, so there are 2 places and the
    // second lies one step above the origin: y = 1 + 1 = 2.
    EXPECT_TRUE(StorageLayout::FromJson(nlohmann::json::parse(R"({"xMaxCount": 2, "origin": [0, 1, 0]})"), layout, error));
    EXPECT_EQ(layout.MaxVisible(), 2);
    EXPECT_EQ(layout.GetLocalPosition(1), (Vector3{0.f, 2.f, 0.f}));
    // The layout filled by the first call is passed in again on purpose, to show that a rejected
    // description leaves its target as it was.
    EXPECT_FALSE(StorageLayout::FromJson(nlohmann::json::parse(R"({"yMaxCount": 0})"), layout, error));
    EXPECT_EQ(error, "yMaxCount: must be 1 or more");
    EXPECT_EQ(layout.MaxVisible(), 2) << "a bad layout changes nothing";
}

class StorageViewsTest : public zorez::testing::EngineTest {
protected:
    // The templates and the animation data are member initialisers, so they exist before this body
    // runs. Tests depend on kFlight as the flight time and on 0.1 s as the gap between launches.
    StorageViewsTest() {
        engine::Log::SetConsoleEnabled(false);
        item->SetActive(false);
        flying->SetActive(false);
        flyingItem = flying->AddComponent<animations::CurrencyAnimation>();
        animationData->Set(10, kFlight, 0.1f);
    }
    // Adds a grid of 4 * 2 * 3 = 24 places under the resource rule. The layout is set before
    // Initialize, which fills the grid with copies of the item.
    StorageLayoutView* Grid(engine::GameObject* on) {
        auto* grid = on->AddComponent<StorageLayoutView>();
        grid->SetLayout(StorageLayout(4, 2, 3, Vector3::One(), Vector3::Zero(), true));
        grid->Initialize(item.get());
        return grid;
    }
    // Reads the active flags of the children from first to last, both included, so last must be
    // below the child count.
    std::vector<bool> Shown(const StorageLayoutView& grid, int first, int last) {
        std::vector<bool> shown;
        engine::Transform* parent = grid.transform();
        for (int i = first; i <= last; ++i) shown.push_back(parent->GetChild(i)->gameObject()->activeSelf());
        return shown;
    }
    // A shelf at (10, 0, 0) with a grid, a count text and flying items.
    StorageView* MakeShelf() {
        engine::GameObject* root = Make("Shelf");
        // Moving the shelf off the world origin makes world positions differ from the grid's local
        // ones, so a mix-up of the two shows in the landing check.
        root->transform()->SetPosition({10.f, 0.f, 0.f});
        auto* shelf = root->AddComponent<StorageView>();
        StorageView::Parts parts;
        parts.layoutView = Grid(Make("Grid", root->transform()));
        engine::GameObject* counter = Make("Counter", root->transform());
        parts.resourceView = counter->AddComponent<ResourceView>();
        auto* text = Make("Text", counter->transform())->AddComponent<engine::Text>();
        parts.resourceView->SetParts(nullptr, text);
        // Kept so tests can read the count as the player would see it, apart from the number of
        // items shown in the grid.
        countText = text;
        shelf->SetParts(parts);
        shelf->SetAnimationsStaticData(animationData);
        shelf->Init(nullptr, item.get(), flyingItem);
        return shelf;
    }

    static constexpr float kFlight = 0.3f;
    std::shared_ptr<engine::GameObject> item = engine::Engine::CreateTemplate("Item");
    std::shared_ptr<engine::GameObject> flying = engine::Engine::CreateTemplate("Flying");
    animations::CurrencyAnimation* flyingItem = nullptr;
    std::shared_ptr<animations::AnimationsStaticData> animationData = std::make_shared<animations::AnimationsStaticData>();
    engine::Text* countText = nullptr;
};

// Amounts are clamped to 0 through 24 without an error, so -3 shows nothing and 1000 shows every
// place.
TEST_F(StorageViewsTest, AGridShowsTheFirstItemsClampedToItsPlaces) {
    StorageLayoutView* grid = Grid(Make("Grid"));
    ASSERT_EQ(grid->PoolCount(), 24);
    EXPECT_EQ(grid->transform()->GetChild(5)->localPosition(), (Vector3{2.f, 0.f, 1.f}));
    grid->SetAmount(3);
    EXPECT_EQ(Shown(*grid, 0, 4), (std::vector<bool>{true, true, true, false, false}));
    grid->SetAmount(-3);
    EXPECT_EQ(grid->VisibleCount(), 0);
    EXPECT_EQ(Shown(*grid, 0, 2), (std::vector<bool>{false, false, false}));
    grid->SetAmount(1000);
    EXPECT_EQ(grid->VisibleCount(), 24);
    EXPECT_TRUE(grid->transform()->GetChild(23)->gameObject()->activeSelf());
    // The last visible place is index 23 at local (2, 3, 1), and raising the grid by 5 puts it at
    // y = 8 in world space.
    grid->transform()->SetPosition({0.f, 5.f, 0.f});
    EXPECT_EQ(grid->GetLastVisiblePosition(), (Vector3{2.f, 8.f, 1.f}));
}

// Each flight must claim its own place at launch, although the count rises only on landing. With 4
// in stock, three launches aim at places 4, 5 and 6; aiming by the count alone would send all
// three to place 4.
TEST_F(StorageViewsTest, ItemsFlyingInTogetherLandSideBySideAndCountOnLanding) {
    StorageView* shelf = MakeShelf();
    shelf->SetCount(4);
    EXPECT_EQ(countText->text(), "4");
    std::vector<engine::Task<>> flights;
    for (int i = 0; i < 3; ++i) flights.push_back(shelf->AddOne([] { return Vector3{0.f, 0.f, -5.f}; }));
    engine().StepSeconds(kFlight / 2);
    EXPECT_EQ(countText->text(), "4") << "nothing counts in the air";
    // The steps add up to 0.45 s, past the 0.3 s flight that all three began together.
    engine().StepSeconds(kFlight);
    EXPECT_TRUE(std::all_of(flights.begin(), flights.end(), [](const auto& f) { return f.IsCompleted(); }));
    EXPECT_EQ(countText->text(), "7");
    EXPECT_EQ(shelf->LayoutView()->VisibleCount(), 7);
    std::vector<Vector3> landed;
    for (auto* flown : engine().FindObjectsByType<animations::CurrencyAnimation>(true))
        if (flown != flyingItem && flown->transform()->position() != Vector3::Zero())  // spare pooled copies stay home
            landed.push_back(flown->transform()->position());
    const StorageLayoutView& grid = *shelf->LayoutView();
    EXPECT_EQ(landed, (std::vector<Vector3>{grid.GetPosition(4), grid.GetPosition(5), grid.GetPosition(6)}));
    EXPECT_TRUE(log.Contains("Shelf: the storage has no VisibilityChecker; its sounds are off"));
}

// A tray that records what reaches it.
class RecordingTray : public production::IClientResCountView {
public:
    explicit RecordingTray(engine::Transform* at) : _at(at) {}
    engine::Transform* Transform() const override { return _at; }
    Vector3 GetViewPosition(int index) const override { return {0.f, static_cast<float>(index), 0.f}; }
    Vector3 GetLastPosition() const override { return _at->position(); }
    // Only this raises shown, and the hide calls leave it alone, so GetNextPosition keeps climbing
    // by one unit in y with each item shown. A null template is recorded as its own entry instead
    // of being dereferenced.
    void Show(engine::GameObject* resourceTemplate) override {
        calls.push_back(resourceTemplate ? "show " + resourceTemplate->name() : "show none");
        ++shown;
    }
    void OnGetOrder() override { calls.push_back("carry"); }
    void Hide() override { calls.push_back("hide"); }
    void HideLast() override { calls.push_back("hide last"); }
    Vector3 GetNextPosition() const override { return GetViewPosition(shown); }

    std::vector<std::string> calls;
    int shown = 0;

private:
    engine::Transform* _at;
};

TEST_F(StorageViewsTest, ItemsLeaveTheShelfOneByOneOntoATrayAndArriveFromOne) {
    StorageView* shelf = MakeShelf();
    shelf->SetCount(5);
    RecordingTray tray(Make("Tray")->transform());
    auto leaving = shelf->RemoveCount(2, &tray);
    EXPECT_EQ(countText->text(), "4") << "an item leaves the stack as it starts";
    // Covers the second item's launch after 0.1 s and its 0.3 s flight, with 0.05 s to spare for
    // frame steps.
    engine().StepSeconds(0.1f + kFlight + 0.05f);
    EXPECT_TRUE(leaving.IsCompleted());
    EXPECT_EQ(countText->text(), "3");
    // The tray is told to carry before the first item shows on it, and each item shows once.
    EXPECT_EQ(tray.calls, (std::vector<std::string>{"carry", "show Item", "show Item"}));

    tray.calls.clear();
    auto arriving = shelf->AddCount(2, &tray);
    EXPECT_EQ(tray.calls, std::vector<std::string>{"hide last"}) << "one item a launch interval";
    engine().StepSeconds(0.1f + kFlight + 0.05f);
    EXPECT_TRUE(arriving.IsCompleted());
    EXPECT_EQ(countText->text(), "5");
    EXPECT_EQ(tray.calls, (std::vector<std::string>{"hide last", "hide last"}));
}

class BagViewTest : public zorez::testing::EngineTest {
protected:
    BagViewTest() {
        // Component types are looked up by name while the scene loads, so they have to be
        // registered first.
        engine::RegisterEngineComponents();
        zorez::player::RegisterPlayerComponents();
        production::RegisterStorageComponents();
        scene = engine().Scenes().LoadFromDescription("Bag", 0, nlohmann::json::parse(R"({"objects": [
            {"name": "Bag", "components": [{"type": "BagView", "fields": {
                "_bagTransform": "Bag/Model", "_maxSizeIndicatorTransform": "Bag/Full"}}],
             "children": [{"name": "Model"}, {"name": "Full", "active": false}]}]})"),
                                                          false);
        bag = scene->FindRoot("Bag")->GetComponent<BagView>();
    }
    float Scale() { return bag->transform()->Find("Model")->localScale().x; }
    engine::GameObject* Marker() { return bag->transform()->Find("Full")->gameObject(); }

    engine::Scene* scene;
    BagView* bag = nullptr;
};

// The model's scale ends at 1 + 2 * fill: 5 of 10 gives 2 and 10 of 10 gives 3. A capacity of 0
// counts as full, which avoids dividing by zero.
TEST_F(BagViewTest, TheBagSwellsWithItsFillAndShowsTheMarkerWhileFull) {
    EXPECT_EQ(bag->Transform(), bag->transform()) << "items land on the bag itself without a container";
    bag->SetSize(5, 10);
    engine().StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(Scale(), 1.f) << "the swelling waits 0.5 s";
    engine().StepSeconds(0.4f);
    EXPECT_NEAR(Scale(), 2.f, 1e-4f);
    EXPECT_FALSE(Marker()->activeSelf());
    bag->SetSize(10, 10);
    // The marker turns on at once, without waiting for the swelling, and only then grows to scale
    // 1.
    EXPECT_TRUE(Marker()->activeSelf());
    engine().StepSeconds(0.9f);
    EXPECT_NEAR(Scale(), 3.f, 1e-4f);
    EXPECT_NEAR(Marker()->transform()->localScale().x, 1.f, 1e-4f);
    // 12 of 10 is still full, so this is no change from full to not full and must not start the
    // marker's tween again.
    bag->SetSize(12, 10);
    EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId(Marker()->transform()))) << "the marker is left alone";
    bag->SetSize(3, 10);
    engine().StepSeconds(0.5f);
    EXPECT_FALSE(Marker()->activeSelf()) << "it shrinks away once the bag has room";
    bag->SetSize(0, 0);
    engine().StepSeconds(0.9f);
    EXPECT_NEAR(Scale(), 3.f, 1e-4f) << "a bag without room shows full";
}

}  // namespace
}  // namespace zorez::views::storages
