/*
 * Assembles the widget tree from the inside out: widgets are created under their row or panel,
 * each view receives its widgets through SetParts, and the menu receives the finished views last.
 * Tests then reach the views through the menu's own accessors, so they see what the menu was
 * really given. The objects come from the base fixture's engine, and the raw pointers here are
 * good only while that engine lives.
 */
#pragma once
// A grade menu built in code: two rows, the main row and its description panel,
// each widget on its own child object. The menu starts closed.
#include <string>

#include "core/hud/GradeMenuView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace zorez::testing {

// A derived fixture's constructor runs after this one, so it finds the menu fully wired but
// inactive and has to open it itself if its tests need that.
class GradeMenuTest : public EngineTest {
protected:
    using GradeMenuView = views::hud::GradeMenuView;

    GradeMenuTest() {
        engine::GameObject* root = Make("Menu");
        menu = root->AddComponent<GradeMenuView>();
        GradeMenuView::Parts parts;
        // The push order fixes the index that Row(i) uses later.
        for (int i = 0; i < 2; ++i) parts.gradeUIViews.push_back(MakeRow(root, "Row" + std::to_string(i)));
        engine::GameObject* main = Make("Main", root->transform());
        auto* mainView = main->AddComponent<views::hud::MainGradeUIView>();
        // These values are matched by position. Swapping two of the text widgets would still
        // compile and would put a value on the wrong label.
        mainView->SetParts({Child<engine::Text>(main, "Level"), Child<engine::Text>(main, "Value"),
                            Child<engine::Text>(main, "Price"), Child<engine::Slider>(main, "Slider"),
                            Child<engine::Button>(main, "Upgrade"), "x", "!"});
        parts.mainGradeUIView = mainView;
        engine::GameObject* panelObject = Make("Panel", root->transform());
        auto* panel = panelObject->AddComponent<views::hud::MainDescriptionView>();
        views::hud::MainDescriptionView::Parts panelParts;
        panelParts.currentValueText = Child<engine::Text>(panelObject, "Value");
        panelParts.nextValueText = Child<engine::Text>(panelObject, "Next");
        panelParts.levelText = Child<engine::Text>(panelObject, "Level");
        panelParts.priceText = Child<engine::Text>(panelObject, "Price");
        panelParts.priceSlider = Child<engine::Slider>(panelObject, "Slider");
        panelParts.currency1PriceText = Child<engine::Text>(panelObject, "Currency1");
        panelParts.currency2PriceText = Child<engine::Text>(panelObject, "Currency2");
        panelParts.upgradeButton = Child<engine::Button>(panelObject, "Upgrade");
        // One close button sits inside the panel, the other directly under the menu root.
        panelParts.closeButtons = {Child<engine::Button>(panelObject, "Close"), Child<engine::Button>(root, "Back")};
        // The prefix and suffix end up around the shown value, so 20 reads as "x20!" on the panel.
        panelParts.prefix = "x";
        panelParts.sufix = "!";
        panel->SetParts(panelParts);
        parts.mainDescriptionView = panel;
        // CloseButton() looks this object up by name, so a rename here must be made there too.
        parts.closeButton = Child<engine::Button>(root, "Close");
        menu->SetParts(parts);
        root->SetActive(false);
    }

    template <class C>
    C* Child(engine::GameObject* parent, const std::string& name) {
        return Make(name, parent->transform())->AddComponent<C>();
    }

    views::hud::GradeUIView* MakeRow(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* row = Make(name, parent->transform());
        auto* view = row->AddComponent<views::hud::GradeUIView>();
        view->SetParts({Child<engine::Text>(row, "Optional"), Child<engine::Text>(row, "Value"),
                        Child<engine::Text>(row, "Level"), Child<engine::Text>(row, "Next"),
                        Child<engine::Text>(row, "Price"), Child<engine::Button>(row, "Upgrade")});
        return view;
    }

    // Only 0 and 1 are valid. A negative index would turn into a huge one in the cast.
    views::hud::GradeUIView& Row(int i) { return *menu->GradeUIViews(static_cast<std::size_t>(i)); }
    views::hud::MainGradeUIView& MainRow() { return *menu->MainGradeUIView(); }
    views::hud::MainDescriptionView& Panel() { return *menu->MainDescriptionView(); }
    engine::Button& CloseButton() {
        return *menu->gameObject()->transform()->Find("Close")->gameObject()->GetComponent<engine::Button>();
    }

    GradeMenuView* menu = nullptr;
};

}  // namespace zorez::testing
