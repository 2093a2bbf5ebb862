/*
 * Sizes a rectangle to the largest one of a set width-to-height ratio that fits inside its parent.
 */
#include "framework/ui/tools/UIPreserveAspectRatio.h"

#include "engine/scene/SceneReader.h"
#include "engine/ui/RectTransform.h"

namespace zorez::ui::tools {

void UIPreserveAspectRatio::SetAspect(float width, float height) {
    _width = width;
    _height = height;
}

void UIPreserveAspectRatio::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    // An aspect without both sides has no shape to keep.
    if (!rect || _width <= 0.f || _height <= 0.f)
        return;
    engine::Vector2 parent = rect->parentRect().size();
    float r = _width / _height;
    // With an aspect of 2:1, a 100 by 80 parent gives 100 by 50, limited by width; a 100 by 40
    // parent gives 80 by 40, limited by height.
    if (parent.y >= parent.x / r)
        rect->SetSize({parent.x, parent.x / r});
    else
        rect->SetSize({r * parent.y, parent.y});
}

void UIPreserveAspectRatio::Deserialize(engine::SceneReader& reader) {
    _width = reader.Float("_width", _width);
    _height = reader.Float("_height", _height);
}

}  // namespace zorez::ui::tools
