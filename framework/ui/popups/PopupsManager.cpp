/*
 * Keeps a list of the popups below its object and passes tutorial requests from the event bus to
 * the highlight popup. The list is filled once on waking, so children added later are not covered
 * by HideAll. Requests arrive only while the component is enabled.
 */
#include "framework/ui/popups/PopupsManager.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventManager.h"

namespace zorez::ui::popups {

void PopupsManager::Awake() {
    auto children = gameObject()->children();
    for (const auto& child : children) {
        child->SetActive(false);
        _allPopups.emplace_back(child.get());
    }
}

void PopupsManager::OnEnable() {
    events::EventManager::AddListener<events::EventShowTutorial>(this, &PopupsManager::ShowTutorial);
}

void PopupsManager::OnDisable() {
    events::EventManager::RemoveListener<events::EventShowTutorial>(this, &PopupsManager::ShowTutorial);
}

void PopupsManager::ShowTutorial(const events::EventShowTutorial& request) {
    PopupTutorial* popup = _popupTutorial.get();
    if (!popup)
        return;
    // A missing or destroyed target does not drop the request: null is passed on, and the popup
    // still opens and handles OnClose.
    engine::Transform* target = request.Target.get();
    popup->Set(target ? target->gameObject()->GetComponent<engine::RectTransform>() : nullptr,
               request.OnClose);
}

void PopupsManager::HideAll() {
    // Popups destroyed since waking resolve to null and are skipped.
    for (const auto& popup : _allPopups)
        if (engine::GameObject* g = popup.get())
            g->SetActive(false);
}

void PopupsManager::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_popupTutorial", _popupTutorial);
}

void PopupsManager::OnCloned(const engine::CloneMap& map) {
    _popupTutorial = map.Remap(_popupTutorial);
    for (auto& popup : _allPopups)
        popup = map.Remap(popup);
}

}  // namespace zorez::ui::popups
