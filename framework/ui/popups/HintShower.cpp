/*
 * Turns a press and a release into two broadcasts of the same event type, told apart by IsShow.
 * The button holds no reference to the bubble; whatever listens on the event bus does the drawing.
 */
#include "framework/ui/popups/HintShower.h"

#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "framework/events/BusEvents.h"
#include "framework/events/EventManager.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::ui::popups {

void HintShower::OnPointerDown(const engine::PointerEventData&) {
    if (_localizationText.empty())
        return;
    events::EventShowHint hint;
    hint.IsShow = true;
    // The key is looked up at each press, so the text follows the localisation in force at that
    // moment.
    hint.Text = localization::LocalizationManager::Localize(_localizationText);
    hint.Duration = kDuration;
    // This world position becomes the point the bubble grows from.
    hint.Position = transform()->position();
    events::EventManager::Broadcast(hint);
}

void HintShower::OnPointerUp(const engine::PointerEventData&) {
    if (_localizationText.empty())
        return;
    events::EventShowHint hint;
    hint.IsShow = false;
    events::EventManager::Broadcast(hint);
}

void HintShower::Deserialize(engine::SceneReader& reader) {
    _localizationText = reader.String("_localizationText", _localizationText);
}

}  // namespace zorez::ui::popups
