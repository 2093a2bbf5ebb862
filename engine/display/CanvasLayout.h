#pragma once
// The canvas as the window draws it and a finger finds it: every active
// element under the active canvases of the loaded scenes, in drawing order
// (a canvas's elements in hierarchy order, parents before children), each with
// its rectangle in canvas pixels (anchors, pivot and scale applied), the alpha
// of the canvas groups above it and the clip of the scroll views above it.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Engine;
class GameObject;

struct CanvasElement {
    GameObject* object = nullptr;
    UiRect rect;
    float alpha = 1.f;
    UiRect clip;
};

class CanvasLayout {
public:
    static std::vector<CanvasElement> Collect(const Engine& engine);

    // The topmost control (a button, slider, toggle or drop-down) under the
    // canvas point that pointers may reach; null when the point is on none.
    static GameObject* ControlAt(const std::vector<CanvasElement>& elements, Vector2 point);

    static bool Contains(const UiRect& rect, Vector2 point);
};

}  // namespace engine
