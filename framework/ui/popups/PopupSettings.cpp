/*
 * Attaches one Close handler to two buttons while the popup is enabled and detaches it when it is
 * disabled. Closing only deactivates the object, so the popup can be shown again later.
 */
#include "framework/ui/popups/PopupSettings.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::ui::popups {

// Only stores the references. Handlers are attached in OnEnable and removed through these same
// fields, so set the buttons while the popup is disabled.
void PopupSettings::SetButtons(engine::Button* closeButton, engine::Button* overlayButton) {
    _closeButton = engine::Ref<engine::Button>(closeButton);
    _overlayButton = engine::Ref<engine::Button>(overlayButton);
}

void PopupSettings::OnEnable() {
    // Either button may be absent; the other still closes the popup.
    for (auto* b : {_closeButton.get(), _overlayButton.get()})
        if (b)
            b->onClick().Add(this, &PopupSettings::Close);
}

void PopupSettings::OnDisable() {
    for (auto* b : {_closeButton.get(), _overlayButton.get()})
        if (b)
            b->onClick().Remove(this, &PopupSettings::Close);
}

void PopupSettings::Close() {
    gameObject()->SetActive(false);
}

void PopupSettings::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_closeButton", _closeButton);
    reader.ComponentRef("_overlayButton", _overlayButton);
}

void PopupSettings::OnCloned(const engine::CloneMap& map) {
    _closeButton = map.Remap(_closeButton);
    _overlayButton = map.Remap(_overlayButton);
}

}  // namespace zorez::ui::popups
