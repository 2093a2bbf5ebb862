#pragma once
// Hides every popup (each direct child) when it wakes, and points the highlight
// popup at a UI element on a tutorial-popup request from the event bus.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/events/BusEvents.h"
#include "framework/ui/popups/PopupTutorial.h"

namespace zorez::ui::popups {

class PopupsManager : public engine::ComponentOf<PopupsManager> {
public:
    void SetPopupTutorial(PopupTutorial* popup) { _popupTutorial = engine::Ref<PopupTutorial>(popup); }
    void ShowTutorial(const events::EventShowTutorial& request);
    void HideAll();

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<PopupTutorial> _popupTutorial;
    std::vector<engine::Ref<engine::GameObject>> _allPopups;
};

}  // namespace zorez::ui::popups
