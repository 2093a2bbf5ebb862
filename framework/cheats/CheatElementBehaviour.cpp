/*
 * Turns one action description into a working row: the name goes into the text and the action onto
 * the button's click. A missing text or button only skips its half.
 */
#include "framework/cheats/CheatElementBehaviour.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::cheats {

void CheatElementBehaviour::SetParts(engine::Text* text, engine::Button* button) {
    _text = engine::Ref<engine::Text>(text);
    _button = engine::Ref<engine::Button>(button);
}

void CheatElementBehaviour::Setup(const CheatActionDescription& description) {
    if (engine::Text* text = _text.get())
        text->SetText(description.Name);
    if (engine::Button* button = _button.get()) {
        // The action is copied into the handler because the description belongs to a list that
        // ShowCheatPanel drops once the rows are built.
        button->onClick().Add([action = description.CheatAction] {
            if (action)
                action();
        });
    }
}

void CheatElementBehaviour::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_text", _text);
    reader.ComponentRef("_button", _button);
}

void CheatElementBehaviour::OnCloned(const engine::CloneMap& map) {
    _text = map.Remap(_text);
    _button = map.Remap(_button);
}

}  // namespace zorez::cheats
