#pragma once
// A hint button: while a finger holds it the hint bubble shows its localised
// text (for at most 20 s), and it hides on release. An empty key sends nothing.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace zorez::ui::popups {

class HintShower : public engine::ComponentOf<HintShower>,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    static constexpr float kDuration = 20.f;

    void SetKey(std::string key) { _localizationText = std::move(key); }
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    void Deserialize(engine::SceneReader& reader) override;

private:
    std::string _localizationText;
};

}  // namespace zorez::ui::popups
