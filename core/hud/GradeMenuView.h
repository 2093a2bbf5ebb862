#pragma once
// A grade menu panel: two single-currency rows, the main grade with its
// description panel, and the close button, wired only while the panel is open.
// The panel is open exactly while its object is active.
#include <vector>

#include "core/hud/GradeUIView.h"
#include "core/hud/MainDescriptionView.h"
#include "core/hud/MainGradeUIView.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class GradeMenuView : public engine::ComponentOf<GradeMenuView> {
public:
    engine::Event<> EventMenuClosed;
    engine::Event<> EventMenuOpened;

    struct Parts {
        std::vector<GradeUIView*> gradeUIViews;
        MainGradeUIView* mainGradeUIView = nullptr;
        engine::Button* closeButton = nullptr;
        MainDescriptionView* mainDescriptionView = nullptr;
        engine::Text* resNameText = nullptr;
    };
    void SetParts(const Parts& parts);

    // The row at the index, or none.
    GradeUIView* GradeUIViews(std::size_t index) const;
    hud::MainGradeUIView* MainGradeUIView() const { return _mainGradeUIView.get(); }
    hud::MainDescriptionView* MainDescriptionView() const { return _mainDescriptionView.get(); }
    engine::Text* ResText() const { return _resNameText.get(); }
    bool IsClosed() const;

    // Activates, then raises EventMenuOpened, also when already open.
    void ShowMenu();
    // Deactivates, then raises EventMenuClosed.
    void HideMenu();

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    std::vector<engine::Ref<GradeUIView>> _gradeUIViews;
    engine::Ref<hud::MainGradeUIView> _mainGradeUIView;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<hud::MainDescriptionView> _mainDescriptionView;
    engine::Ref<engine::Text> _resNameText;
};

}  // namespace zorez::views::hud
