/*
 * A click advances an index through the speed list, then passes the chosen speed to both the label
 * and the engine's time scale. The click handler is attached in Enabled and removed in Disabled.
 */
#include "framework/ui/tools/SpeedButton.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/ui/tools/SpeedLabel.h"
#include "framework/ui/tools/SpeedList.h"

namespace zorez::ui::tools {

void SpeedButton::SetParts(std::vector<float> speeds, engine::Text* text) {
    _speed = std::move(speeds);
    _text = engine::Ref<engine::Text>(text);
}

void SpeedButton::Awake() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void SpeedButton::Enabled() {
    if (engine::Button* b = _button.get())
        b->onClick().Add(this, &SpeedButton::OnClick);
    // Shows the scale now running, which need not be the entry at the index. With speeds 1, 2, 3
    // and index 0, the first click selects 2 whatever is shown here.
    if (engine::Text* t = _text.get())
        t->SetText(SpeedLabel("X", engine::Engine::Current().timeScale()));
}

void SpeedButton::Disabled() {
    if (engine::Button* b = _button.get())
        b->onClick().Remove(this, &SpeedButton::OnClick);
}

void SpeedButton::OnClick() {
    // Success means the index lies inside the list, as the lookup below needs; an empty list
    // leaves label and time scale unchanged.
    if (!SpeedList::Advance(_speed, _currentSpeedIndex, name()))
        return;
    float speed = _speed[static_cast<std::size_t>(_currentSpeedIndex)];
    if (engine::Text* t = _text.get())
        t->SetText(SpeedLabel("x", speed));
    engine::Engine::Current().SetTimeScale(speed);
}

void SpeedButton::Deserialize(engine::SceneReader& reader) {
    _speed = SpeedList::Read(reader, "_speed", _speed);
    reader.ComponentRef("_text", _text);
    _currentSpeedIndex = reader.Int("_currentSpeedIndex", _currentSpeedIndex);
}

void SpeedButton::OnCloned(const engine::CloneMap& map) {
    _text = map.Remap(_text);
    _button = map.Remap(_button);
}

}  // namespace zorez::ui::tools
