/*
 * At start, works out one vertical offset from the screen's safe area and shifts the panel by it
 * once; later safe area changes are not followed.
 */
#include "framework/ui/tools/TopSafeAreaOffset.h"

#include "engine/camera/Screen.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::ui::tools {

float TopSafeAreaOffset::Offset() {
    engine::ScreenRect safe = engine::Screen::safeArea();
    float screenHeight = static_cast<float>(engine::Screen::height());
    // The correction is negative, so subtracting it adds 10: a safe y of 44 gives 54. With y at 0,
    // a 2400 high screen and a 2300 high safe area give 110.
    if (safe.y > 0.f)
        return safe.y - CorrectionOffset;
    if (screenHeight != safe.height)
        return screenHeight - safe.height - CorrectionOffset;
    return 0.f;
}

void TopSafeAreaOffset::Start() {
    if (!_panel)
        _panel = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    engine::RectTransform* panel = _panel.get();
    if (!panel)
        return;
    float a = Offset();
    // Zero offsets mean the panel fills its anchors, so only its top edge is lowered; otherwise
    // the whole panel moves.
    bool stretched =
        panel->offsetMin() == engine::Vector2::Zero() && panel->offsetMax() == engine::Vector2::Zero();
    if (_isTopOnly || stretched)
        panel->SetOffsetMax(panel->offsetMax() - engine::Vector2{0.f, a});
    else
        panel->SetAnchoredPosition(panel->anchoredPosition() - engine::Vector2{0.f, a});
}

void TopSafeAreaOffset::Deserialize(engine::SceneReader& reader) {
    _isTopOnly = reader.Bool("_isTopOnly", _isTopOnly);
    reader.ComponentRef("_panel", _panel);
}

void TopSafeAreaOffset::OnCloned(const engine::CloneMap& map) {
    _panel = map.Remap(_panel);
}

}  // namespace zorez::ui::tools
