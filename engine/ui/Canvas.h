#pragma once
// The root of a screen-space UI tree: its rectangle covers the whole screen, so
// the world position of an element under it is its point on the screen in pixels.
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Canvas : public ComponentOf<Canvas> {
public:
    // Stretches the canvas over the screen again (after the screen changed).
    void FitScreen();

protected:
    void Awake() override { FitScreen(); }
};

}  // namespace engine
