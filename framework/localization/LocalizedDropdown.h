#pragma once
// Keeps the options of the drop-down on the same object translated: one key per
// option, in option order; the caption shows the selected option's text.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace zorez::localization {

class LocalizedDropdown : public engine::ComponentOf<LocalizedDropdown> {
public:
    std::vector<std::string> LocalizationKeys;

    void Localize();

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _subscribed = false;
};

}  // namespace zorez::localization
