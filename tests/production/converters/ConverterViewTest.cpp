/*
 * Drives a ConverterView directly, with no controller or service behind it, and checks what it
 * shows: the tint of its body, the amounts in its texts and a product's flight. The constructor
 * gives the view only two texts and a renderer, so each test calls Init itself with the colour,
 * flying templates and batch size it needs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshRenderer.h"
#include "tests/production/converters/ConvertersFixture.h"

namespace zorez::production {
namespace {

using resources::ResId;

class ConverterViewTest : public testing::ConvertersTest {
protected:
    ConverterViewTest() {
        parts.inAmountText = Make("In", root->transform())->AddComponent<engine::Text>();
        parts.outAmountText = Make("Out", root->transform())->AddComponent<engine::Text>();
        parts.blendRenderer = Make("Body", root->transform())->AddComponent<engine::MeshRenderer>();
        view->SetParts(parts);
        view->SetAnimationsStaticData(converterTimings);
    }

    engine::GameObject* Flying(ResId id) {
        return visuals.GetAnimation(id);
    }

    engine::GameObject* root = Make("Blender");
    ConverterView* view = root->AddComponent<ConverterView>();
    ConverterView::Parts parts;
};

TEST_F(ConverterViewTest, TheBlendPartTakesTheInputsColourUnlessItIsNone) {
    struct Case {
        engine::Color color;
        bool tinted;
    };
    for (const Case& c : {Case{engine::Color(0.f, 0.f, 0.f, 0.f), false}, Case{engine::Color(1.f, 1.f, 1.f, 1.f), true},
                          Case{engine::Color(0.8f, 0.1f, 0.1f, 1.f), true}}) {
        engine::Renderer* body = parts.blendRenderer;
        // Painted afresh on each pass, so a tint left by the previous case cannot pass for the
        // result.
        body->SetColor(ConverterView::kColorProperty, engine::Color(0.2f, 0.3f, 0.4f, 1.f));
        view->Init(nullptr, nullptr, nullptr, c.color, 3);
        // Only the fully zero, transparent colour counts as none; opaque white is a real tint and
        // replaces the old colour.
        EXPECT_EQ(body->GetColor(ConverterView::kColorProperty),
                  c.tinted ? c.color : engine::Color(0.2f, 0.3f, 0.4f, 1.f));
    }
}

TEST_F(ConverterViewTest, TheInputTextShowsTheProductsTheLoadedInputsMake) {
    view->Init(nullptr, nullptr, nullptr, engine::Color(), 3);
    view->SetInAmount(7);
    // 7 inputs at 3 a product make 2 whole products. The out text below shows its number
    // unchanged.
    EXPECT_EQ(parts.inAmountText->text(), "2");
    view->SetOutAmount(4);
    EXPECT_EQ(parts.outAmountText->text(), "4");
}

TEST_F(ConverterViewTest, AMachineWithoutAVisibilityCheckerSaysSoAndStillFlies) {
    // The same template objects that the fixture pooled are passed, so the view has items to fly.
    view->Init(nullptr, Flying(ResId::Res_1), Flying(ResId::Converted_1), engine::Color(), 1);
    view->SetOutAmount(2);
    bool landed = false;
    auto flight = [&]() -> engine::Task<> {
        co_await view->ConvertOne(2);
        landed = true;
    };
    engine::Forget(flight());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No visibility checker on Blender converter view"));
    EXPECT_FALSE(landed);
    // Just past the 2 s flight set in the fixture's timings.
    engine().StepSeconds(2.1f);
    EXPECT_TRUE(landed);
    EXPECT_EQ(parts.outAmountText->text(), "2");
    // The text drops at once, before any engine time passes, rather than when the item lands.
    engine::Forget(view->RemoveOne(bag->transform()));
    EXPECT_EQ(parts.outAmountText->text(), "1");
}

}  // namespace
}  // namespace zorez::production
