/*
 * Keeps the selected index and its caption in step and raises the change event. SetValue and
 * Choose both end in Set, which stores the index and refreshes the caption before notifying, so
 * listeners see the new state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/PointerInput.h"

namespace engine {

void Dropdown::Set(int index, bool notify) {
    int last = static_cast<int>(_options.size()) - 1;
    // With three options, index 7 becomes 2 and -1 becomes 0; with none, last is -1 and the index
    // settles on 0.
    int next = std::clamp(index, 0, std::max(last, 0));
    bool changed = next != _value;
    _value = next;
    RefreshShownValue();
    if (changed && notify && _onValueChanged.HasListeners())
        _onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    Text* caption = _captionText.get();
    if (!caption)
        return;
    // The options can be edited from outside without touching the index, so it may lie past the
    // end; the caption is then blanked.
    if (_value >= 0 && _value < static_cast<int>(_options.size()))
        caption->SetText(_options[static_cast<std::size_t>(_value)].text);
    else
        caption->SetText("");
}

void Dropdown::Choose(int index) {
    // Holds the dropdown alive through the tap and the listeners, which may destroy it.
    auto keep = SharedFrom(this);
    PointerInput::Tap(gameObject());
    if (IsInteractable())
        SetValue(index);
}

void Dropdown::Deserialize(SceneReader& reader) {
    Selectable::Deserialize(reader);
    if (const auto* options = reader.Raw("options")) {
        if (!options->is_array()) {
            reader.Error("options", "must be an array of texts");
        } else {
            _options.clear();
            for (const auto& o : *options) {
                if (o.is_string())
                    _options.push_back({o.get<std::string>(), nullptr});
                else
                    reader.Error("options", "an option must be a text; it is skipped");
            }
        }
    }
    _value = reader.Int("value", _value);
    reader.ComponentRef("captionText", _captionText);
}

void Dropdown::OnCloned(const CloneMap& map) {
    _captionText = map.Remap(_captionText);
}

}  // namespace engine
