/*
 * Keeps a button's list index in step with the default game speed held in TimeManager, which
 * SpeedUpButton also reads and writes. Enabling looks the index up from that stored speed; a click
 * advances it and writes the new speed back. The data root must be initialized for either to touch
 * the stored value.
 */
#include "framework/ui/tools/SpeedButtonLoading.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/async/TimeManager.h"
#include "framework/singletons/DataRoot.h"
#include "framework/ui/tools/SpeedLabel.h"
#include "framework/ui/tools/SpeedList.h"

namespace zorez::ui::tools {
namespace {
using zorez::tools::DataRoot;
using zorez::tools::time_utils::TimeManager;
}  // namespace

void SpeedButtonLoading::SetParts(std::vector<float> speeds, engine::Text* text, bool isSetSpeedNow) {
    _speed = std::move(speeds);
    _text = engine::Ref<engine::Text>(text);
    _isSetSpeedNow = isSetSpeedNow;
}

void SpeedButtonLoading::Awake() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void SpeedButtonLoading::OnEnable() {
    float speed = DataRoot::IsInitialized() ? TimeManager::DefaultGameSpeed : 1.f;
    // With speeds 1, 2, 3 and a stored 2 the index is 1, so the next click gives 3. A speed
    // missing from the list gives -1, which the next click advances to the first entry.
    _currentSpeedIndex = SpeedList::IndexOf(_speed, speed);
    if (engine::Text* t = _text.get())
        t->SetText(SpeedLabel("X", speed));
    if (engine::Button* b = _button.get())
        b->onClick().Add(this, &SpeedButtonLoading::OnClick);
}

void SpeedButtonLoading::OnDisable() {
    if (engine::Button* b = _button.get())
        b->onClick().Remove(this, &SpeedButtonLoading::OnClick);
}

void SpeedButtonLoading::OnClick() {
    if (!SpeedList::Advance(_speed, _currentSpeedIndex, name()))
        return;
    float speed = _speed[static_cast<std::size_t>(_currentSpeedIndex)];
    // Without a data root the choice is not kept, and the next enable starts from 1 again.
    if (DataRoot::IsInitialized())
        TimeManager::DefaultGameSpeed = speed;
    if (engine::Text* t = _text.get())
        t->SetText(SpeedLabel("x", speed));
    // When this is off, a click leaves the running time scale alone.
    if (_isSetSpeedNow)
        engine::Engine::Current().SetTimeScale(speed);
}

void SpeedButtonLoading::Deserialize(engine::SceneReader& reader) {
    _speed = SpeedList::Read(reader, "_speed", _speed);
    reader.ComponentRef("_text", _text);
    _isSetSpeedNow = reader.Bool("_isSetSpeedNow", _isSetSpeedNow);
}

void SpeedButtonLoading::OnCloned(const engine::CloneMap& map) {
    _text = map.Remap(_text);
    _button = map.Remap(_button);
}

}  // namespace zorez::ui::tools
