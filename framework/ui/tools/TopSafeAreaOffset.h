#pragma once
// Moves a panel clear of the screen's unsafe top edge when it starts.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace zorez::ui::tools {

class TopSafeAreaOffset : public engine::ComponentOf<TopSafeAreaOffset> {
public:
    static constexpr float CorrectionOffset = -10.f;

    void SetTopOnly(bool topOnly) { _isTopOnly = topOnly; }
    // How far the panel goes down for the current safe area.
    static float Offset();

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    bool _isTopOnly = false;
    engine::Ref<engine::RectTransform> _panel;
};

}  // namespace zorez::ui::tools
