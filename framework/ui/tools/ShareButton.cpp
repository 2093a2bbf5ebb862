/*
 * Subscribes the click handler on enable and removes the same handler on disable, so enable and
 * disable must stay paired or a press would reach the handler more than once.
 */
#include "framework/ui/tools/ShareButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::ui::tools {

void ShareButton::OnEnable() {
    if (engine::Button* b = _button.get())
        b->onClick().Add(this, &ShareButton::OnClick);
}

void ShareButton::OnDisable() {
    if (engine::Button* b = _button.get())
        b->onClick().Remove(this, &ShareButton::OnClick);
}

void ShareButton::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_button", _button);
}

void ShareButton::OnCloned(const engine::CloneMap& map) {
    _button = map.Remap(_button);
}

}  // namespace zorez::ui::tools
