/*
 * Tests the counters of the HUD: the inventory with its bag and currency amounts, and a storage
 * panel with resource buttons. InventoryTest builds the view by hand, and Start adds the
 * controller that shows what is held and then follows changes of the bag and the balance.
 * MinersPanelTest calls its panel directly. Changes run as animations, so tests step the engine
 * and look shortly before and after the expected end; a different duration in the views would
 * break these checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/currencies/CurrencySaveData.h"
#include "core/currencies/CurrencyService.h"
#include "core/hud/CountUiView.h"
#include "core/hud/InventoryController.h"
#include "core/hud/InventoryView.h"
#include "core/hud/MinersStorageUiView.h"
#include "core/hud/ResUiView.h"
#include "core/hud/ResourceButtonView.h"
#include "core/resources/ResReceiver.h"
#include "core/resources/ResSave.h"
#include "core/resources/ResVisualData.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace zorez::views::hud {
namespace {

using currencies::CurrencyId;
using numbers::BigValue;
using resources::ResId;

// Every text a counter showed, frame by frame.
struct TextLog {
    // A text equal to the one before is not stored again, so the size counts changes of the text
    // and not frames.
    std::vector<std::string> shown;
    void Record(const engine::Text* text) {
        if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
    }
};

class InventoryTest : public zorez::testing::EngineTest {
protected:
    InventoryTest() {
        // The icons decide which resources get a counter, and in which order. Only these two have
        // one.
        visual.Icons().Set(ResId::Res_1, engine::Sprite::Create("wood"));
        visual.Icons().Set(ResId::Res_2, engine::Sprite::Create("stone"));
        // Well above the amounts the tests put in, so the size limit plays no part in them.
        bag.SetSize(100);

        // The fixture holds the template by shared pointer, while the view receives just a plain
        // pointer to its ResUiView. The counters under the container are made from it.
        resTemplate = engine::Engine::CreateTemplate("ResCounter");
        auto* text = resTemplate->AddComponent<engine::Text>();
        auto* icon = resTemplate->AddComponent<engine::Image>();
        auto* res = resTemplate->AddComponent<ResUiView>();
        res->SetParts(text);
        res->SetIconImage(icon);

        auto* root = Make("Inventory");
        inventory = root->AddComponent<InventoryView>();
        container = Make("Resources", root->transform())->transform();
        auto* softObject = Make("Soft", root->transform());
        softText = softObject->AddComponent<engine::Text>();
        // A marker text: as long as it shows, the counter has not written an amount.
        softText->SetText("scene text");
        soft = softObject->AddComponent<CountUiView>();
        soft->SetParts(softText);
        auto* gemsObject = Make("Gems", root->transform());
        gemsText = gemsObject->AddComponent<engine::Text>();
        gemsText->SetText("gems scene text");
        gems = gemsObject->AddComponent<CountUiView>();
        // The false switches off hiding at zero, the one difference from the Soft counter.
        gems->SetParts(gemsText, false);
        InventoryView::CurrencyViews views;
        views.Set(CurrencyId::Soft, engine::Ref<CountUiView>(soft));
        views.Set(CurrencyId::Gems, engine::Ref<CountUiView>(gems));
        inventory->SetParts(std::move(views), res, container);
    }

    // Left to each test and not done in the constructor, so that a test can fill the bag and the
    // balance before the controller reads them.
    void Start() { controller = std::make_unique<InventoryController>(*inventory, bag, currency, visual); }

    // Valid only after Start and for a resource with an icon; for others there is no entry to
    // dereference.
    ResUiView* Counter(ResId id) { return inventory->ResourceViews().Find(id)->get(); }

    // Steps frame by frame for the given time, recording the text.
    void Watch(float seconds, const engine::Text* text, TextLog& shown) {
        // The margin of 1e-4 absorbs rounding in the summed time. For 0.05 s the loop runs at 0,
        // 1/60 and 2/60 and stops at 3/60; without the margin a sum slightly too small could add a
        // fourth frame.
        for (float t = 0.f; t < seconds - 1e-4f; t += 1.f / 60.f) {
            engine().Step();
            shown.Record(text);
        }
    }

    resources::ResVisualData visual;
    resources::ResSave bagSave;
    // Declared after its save, which it is built on; the currency service below follows the same
    // order.
    resources::ResReceiver bag{bagSave};
    currencies::CurrencySaveData currencySave;
    currencies::CurrencyService currency{currencySave};
    std::shared_ptr<engine::GameObject> resTemplate;
    InventoryView* inventory = nullptr;
    engine::Transform* container = nullptr;
    engine::Text* softText = nullptr;
    engine::Text* gemsText = nullptr;
    CountUiView* soft = nullptr;
    CountUiView* gems = nullptr;
    // Declared last and so destroyed first, while the bag, the currency service and the icon data
    // it was given still exist.
    std::unique_ptr<InventoryController> controller;
};

TEST_F(InventoryTest, StartMakesOneHiddenCounterPerIconAndShowsWhatIsHeld) {
    bag.Put(ResId::Res_2, 7);
    bag.Put(ResId::Res_4, 2);  // no icon: no counter
    currency.Add(CurrencyId::Soft, BigValue(1500));
    Start();

    ASSERT_EQ(inventory->ResourceViews().Keys(), (std::vector<ResId>{ResId::Res_1, ResId::Res_2}));
    // Nothing of Res_1 is held, so its counter exists but stays hidden.
    EXPECT_FALSE(Counter(ResId::Res_1)->gameObject()->activeSelf());
    EXPECT_EQ(Counter(ResId::Res_1)->IconImage()->sprite()->name(), "wood");
    EXPECT_EQ(Counter(ResId::Res_1)->transform()->parent(), container);
    EXPECT_TRUE(Counter(ResId::Res_2)->gameObject()->activeSelf());
    EXPECT_EQ(Counter(ResId::Res_2)->CountText()->text(), "7");
    // No frame has run since Start, so the first amounts are written at once and not counted up.
    EXPECT_EQ(softText->text(), "1.5a");
    EXPECT_TRUE(soft->gameObject()->activeSelf());
    EXPECT_EQ(gemsText->text(), "gems scene text") << "a currency not held keeps its scene text";
}

TEST_F(InventoryTest, ABagChangeFromZeroCountsWhileHiddenAndShowsWhenDone) {
    Start();
    ResUiView* wood = Counter(ResId::Res_1);
    bag.Put(ResId::Res_1, 3);
    TextLog texts;
    // The count takes 0.4 s. These 23 frames end at about 0.383 s, and the 3 frames of the next
    // call bring it to about 0.433 s, so the two checks lie on either side of the end.
    Watch(0.38f, wood->CountText(), texts);
    EXPECT_FALSE(wood->gameObject()->activeSelf()) << "still hidden while counting";
    Watch(0.05f, wood->CountText(), texts);
    EXPECT_TRUE(wood->gameObject()->activeSelf());
    EXPECT_EQ(wood->CountText()->text(), "3");

    // Going down to zero is the reverse case: the counter stays visible while it counts and hides
    // when it reaches 0.
    bag.Get(ResId::Res_1, 3);
    engine().StepSeconds(0.2f);
    EXPECT_TRUE(wood->gameObject()->activeSelf()) << "counts down visibly";
    engine().StepSeconds(0.25f);
    EXPECT_EQ(wood->CountText()->text(), "0");
    EXPECT_FALSE(wood->gameObject()->activeSelf());
}

TEST_F(InventoryTest, SoftFromZeroShowsAtOnceAndEndsOnTheCompactAmount) {
    Start();
    EXPECT_FALSE(soft->gameObject()->activeSelf());
    currency.Add(CurrencyId::Soft, BigValue(1500));
    // Checked before a frame has run: a currency counter appears with the change itself, while a
    // bag counter waits for its count to end.
    EXPECT_TRUE(soft->gameObject()->activeSelf());
    TextLog texts;
    // Taken before the first step, so the list begins with the marker text: adding currency does
    // not touch the text until a frame runs.
    texts.Record(softText);
    Watch(0.45f, softText, texts);
    ASSERT_FALSE(texts.shown.empty());
    EXPECT_EQ(texts.shown.back(), "1.5a");
    // The size is unsigned, so on a shorter list the subtraction of 2 below would wrap to a huge
    // number.
    ASSERT_GE(texts.shown.size(), 2u);
    EXPECT_EQ(texts.shown.front(), "scene text");
    EXPECT_LE(texts.shown.size() - 2, 12u) << "at most 12 amounts between the scene text and the end";
    EXPECT_TRUE(soft->gameObject()->activeSelf());
    EXPECT_EQ(soft->transform()->localScale(), engine::Vector3::One()) << "the shake ends on the scale it had";
}

TEST_F(InventoryTest, ASecondChangeRestartsFromItsOwnPreviousAmount) {
    Start();
    currency.Add(CurrencyId::Soft, BigValue(1000));
    engine().StepSeconds(0.2f);
    currency.Add(CurrencyId::Soft, BigValue(2000));  // 1000 -> 3000
    engine().Step();
    // Turning the text back into an amount lets the test check a range without depending on the
    // exact size of the first step.
    BigValue shown = BigValue::FromCompact(softText->text());
    EXPECT_GE(shown, BigValue(1000));
    EXPECT_LT(shown, BigValue(1300)) << "counts from the event's previous amount, not from where the first stood";
    // About 0.32 s after the second change but 0.52 s after the first, so a count that kept the
    // first one's end time would already be done.
    engine().StepSeconds(0.3f);
    EXPECT_NE(softText->text(), "3a") << "the second count takes its own full 0.4 s";
    // Now about 0.47 s have passed since the second change, more than the 0.4 s it needs.
    engine().StepSeconds(0.15f);
    EXPECT_EQ(softText->text(), "3a");

    // The same restart for a bag counter: the second put comes 0.1 s into the first count, and the
    // end is the sum of both.
    bag.Put(ResId::Res_2, 5);
    engine().StepSeconds(0.1f);
    bag.Put(ResId::Res_2, 5);  // 5 -> 10
    engine().StepSeconds(0.45f);
    EXPECT_EQ(Counter(ResId::Res_2)->CountText()->text(), "10");
    EXPECT_EQ(Counter(ResId::Res_2)->CurrentCount(), 10);
}

TEST_F(InventoryTest, ACounterWithoutHideOnZeroNeverHides) {
    Start();
    // Visible with nothing held, where the Soft counter would be hidden.
    EXPECT_TRUE(gems->gameObject()->activeSelf());
    currency.Add(CurrencyId::Gems, BigValue(2));
    engine().StepSeconds(0.5f);
    EXPECT_EQ(gemsText->text(), "2");
    // Spending is done by adding a negative amount, which brings the balance back to 0.
    currency.Add(CurrencyId::Gems, BigValue(-2));
    engine().StepSeconds(0.5f);
    EXPECT_EQ(gemsText->text(), "0");
    EXPECT_TRUE(gems->gameObject()->activeSelf());
}

TEST_F(InventoryTest, DisposeStopsListeningAndADestroyedViewIsIgnored) {
    Start();
    controller->Dispose();
    currency.Add(CurrencyId::Soft, BigValue(5));
    // A listening controller would have shown the counter at once, as it does when Soft rises from
    // zero.
    EXPECT_FALSE(soft->gameObject()->activeSelf());

    // Storing the new controller destroys the old one, which has already been disposed of, so
    // destruction after Dispose has to work as well.
    controller = std::make_unique<InventoryController>(*inventory, bag, currency, visual);
    currency.Add(CurrencyId::Soft, BigValue(5));
    // The change just above has started a count, so the view goes away in the middle of its
    // animation.
    engine::Destroy(inventory->gameObject());
    engine().StepSeconds(0.1f);
    // The controller still listens, but its view is gone. There is nothing left to compare; the
    // test passes when these changes and frames run without a crash.
    currency.Add(CurrencyId::Soft, BigValue(5));
    bag.Put(ResId::Res_1, 1);
    engine().StepSeconds(0.5f);
}

class MinersPanelTest : public zorez::testing::EngineTest {
protected:
    MinersPanelTest() {
        // Three resources have icons but only two buttons are made below, so a test can run out of
        // buttons.
        for (ResId id : {ResId::Res_1, ResId::Res_2, ResId::Res_3}) visual.Icons().Set(id, engine::Sprite::Create(resources::ToString(id)));
        panelObject = Make("Panel");
        // Kept inactive until the parts and the target are set, so the panel becomes active only
        // after it is complete.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<MinersStorageUiView>();
        std::vector<ResourceButtonView*> made;
        for (int i = 0; i < 2; ++i) {
            auto* g = Make("Button" + std::to_string(i), panelObject->transform());
            auto* button = g->AddComponent<ResourceButtonView>();
            button->SetParts(g->AddComponent<engine::Image>(), g->AddComponent<engine::Text>(),
                             g->AddComponent<engine::Button>());
            made.push_back(button);
        }
        buttons = made;
        panel->SetParts(nullptr, made);
        target = Make("Storage")->transform();
        panel->Initialize(target, visual);
        panelObject->SetActive(true);
        panel->EventResourceClicked.Add([this](ResId id) { clicked.push_back(id); });
    }

    resources::ResVisualData visual;
    engine::GameObject* panelObject = nullptr;
    MinersStorageUiView* panel = nullptr;
    std::vector<ResourceButtonView*> buttons;
    engine::Transform* target = nullptr;
    std::vector<ResId> clicked;
};

TEST_F(MinersPanelTest, KindsTakeFreeButtonsInOrderAndAPressRaisesTheKind) {
    // Buttons stay hidden until a resource takes them.
    for (auto* b : buttons) EXPECT_FALSE(b->gameObject()->activeSelf());
    // Buttons go by order of first update and not by resource: Res_3 comes first and gets button
    // 0.
    panel->UpdateCount(ResId::Res_3, 4);
    panel->UpdateCount(ResId::Res_1, 2);
    panel->UpdateCount(ResId::Res_2, 9);  // no free button left: not shown
    EXPECT_EQ(panel->GetButton(ResId::Res_3), buttons[0]);
    EXPECT_EQ(panel->GetButton(ResId::Res_1), buttons[1]);
    EXPECT_EQ(buttons[0]->Id(), ResId::Res_3);
    EXPECT_TRUE(buttons[1]->gameObject()->activeSelf());

    // Makes sure the error found below comes from GetButton and not from the update that found no
    // free button.
    log.Clear();
    EXPECT_EQ(panel->GetButton(ResId::Res_2), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MinersStorageUiView doesn't contain Res_2"));

    buttons[1]->Button()->Press();
    EXPECT_EQ(clicked, std::vector<ResId>{ResId::Res_1});
    // Switching the panel off and on again must not leave a button with two listeners, or one
    // press would report its resource twice.
    panelObject->SetActive(false);
    panelObject->SetActive(true);
    buttons[0]->Button()->Press();
    EXPECT_EQ(clicked, (std::vector<ResId>{ResId::Res_1, ResId::Res_3})) << "one raise per press after re-enable";
}

TEST_F(MinersPanelTest, TheAlertColourComesWhenTheCountAnimationEnds) {
    panel->SetMaxCount(20);
    // 10 of 20 is below the maximum, so the text stays white.
    panel->UpdateCount(ResId::Res_1, 10);
    ResourceButtonView* button = buttons[0];
    EXPECT_EQ(button->CountText()->color(), engine::Color(1.f, 1.f, 1.f, 1.f));
    panel->UpdateCount(ResId::Res_1, 20);
    // The end of this count is pinned only loosely: white at 0.4 s, red at 0.55 s.
    engine().StepSeconds(0.4f);
    EXPECT_EQ(button->CountText()->color(), engine::Color(1.f, 1.f, 1.f, 1.f)) << "not before the count ends";
    engine().StepSeconds(0.15f);
    EXPECT_EQ(button->CountText()->text(), "20");
    // Reaching the maximum is enough for red, as 20 of 20 shows; it need not be exceeded.
    EXPECT_EQ(button->CountText()->color(), engine::Color(1.f, 0.f, 0.f, 1.f));
}

TEST_F(MinersPanelTest, HidingShrinksThenDeactivatesAndShowingPopsBack) {
    // This is the panel's own SetActive, which animates, and not the one of its object. The object
    // has to stay active while it shrinks: still on at 0.2 s, off by 0.35 s.
    panel->SetActive(false);
    engine().StepSeconds(0.2f);
    EXPECT_TRUE(panelObject->activeSelf());
    engine().StepSeconds(0.15f);
    EXPECT_FALSE(panelObject->activeSelf());
    // The shrinking ends at a tenth of the size and not at zero.
    EXPECT_NEAR(panel->transform()->localScale().x, 0.1f, 1e-4f);

    // Showing works the other way round: the object is activated at once and then grows back to
    // full size.
    panel->SetActive(true);
    EXPECT_TRUE(panelObject->activeSelf());
    engine().StepSeconds(0.35f);
    EXPECT_NEAR(panel->transform()->localScale().x, 1.f, 1e-4f);

    panel->SetActive(false);
    engine().StepSeconds(0.1f);
    panel->SetActive(true);  // a show during the hide cancels the deactivation
    // 0.6 s after the hide began, well past the 0.35 s by which it would have switched the object
    // off, so a deactivation left pending would be noticed.
    engine().StepSeconds(0.5f);
    EXPECT_TRUE(panelObject->activeSelf());
}

}  // namespace
}  // namespace zorez::views::hud
