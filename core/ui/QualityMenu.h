#pragma once
// The graphics-quality selector: steps the stored quality between Low, Medium
// and High with a next and a previous button and shows its localised name.
#include <memory>
#include <string>

#include "core/saves/GameSettingsSave.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zorez::ui::tools {

class QualityMenu : public engine::ComponentOf<QualityMenu> {
public:
    void SetParts(engine::Button* nextButton, engine::Button* previousButton, engine::Text* qualityText);
    void OnNext();
    void OnPrevious();
    // Shows, stores and updates the buttons for the selected quality.
    void SetQuality();
    void UpdateText();
    void UpdateButtonsState();
    saves::QualityId qualityId() const { return _qualityId; }

    // The member name of a quality ("Low"); a value that is no member prints as its number.
    static std::string NameOf(saves::QualityId quality);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _previousButton;
    engine::Ref<engine::Text> _qualityText;
    std::string _qualityKey = "QualityId.";
    saves::QualityId _qualityId = saves::QualityId::High;
};

}  // namespace zorez::ui::tools
