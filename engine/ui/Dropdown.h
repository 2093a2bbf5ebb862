#pragma once
// A drop-down list: option texts, the selected index and a caption text that
// shows the selected option. Choosing or assigning an index raises
// onValueChanged only when it changes.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

struct DropdownOption {
    std::string text;
    SpritePtr image;
};

class Dropdown : public ComponentOf<Dropdown, Selectable> {
public:
    std::vector<DropdownOption>& options() { return _options; }
    const std::vector<DropdownOption>& options() const { return _options; }
    Text* captionText() const { return _captionText.get(); }
    void SetCaptionText(Text* text) { _captionText = Ref<Text>(text); }

    int value() const { return _value; }
    // Clamped to the options; shows the option in the caption.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    // Writes the selected option's text into the caption.
    void RefreshShownValue();
    Event<int>& onValueChanged() { return _onValueChanged; }

    // A finger opening the list and choosing an option (only while interactable).
    void Choose(int index);

    void Deserialize(SceneReader& reader) override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(int index, bool notify);

    std::vector<DropdownOption> _options;
    Ref<Text> _captionText;
    int _value = 0;
    Event<int> _onValueChanged;
};

}  // namespace engine
