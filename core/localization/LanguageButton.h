#pragma once
// Steps the language through the enabled ones (after the last, the first) on
// each click and stores the choice in the saved settings.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace zorez::localization {

class LanguageButton : public engine::ComponentOf<LanguageButton> {
public:
    void OnClick();

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _button;
};

}  // namespace zorez::localization
