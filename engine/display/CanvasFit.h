#pragma once
// Where the screen's canvas (1080 x 1920 portrait) sits in a window: scaled to
// fit whole, keeping its aspect, centred, with bars on the spare sides. Window
// points run from the upper-left corner; canvas points from the lower-left,
// one unit a canvas pixel.
#include "engine/core/Vector2.h"

namespace engine {

struct CanvasFit {
    // The canvas's rectangle in the window.
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
    // Window pixels per canvas pixel.
    float scale = 1.f;
    float canvasWidth = 0.f;
    float canvasHeight = 0.f;

    // The fit of the screen's canvas in a window of that size.
    static CanvasFit Of(int windowWidth, int windowHeight);
    static CanvasFit Of(int windowWidth, int windowHeight, float canvasWidth, float canvasHeight);

    Vector2 WindowToCanvas(Vector2 window) const;
    Vector2 CanvasToWindow(Vector2 canvas) const;
    bool Contains(Vector2 window) const;
};

}  // namespace engine
