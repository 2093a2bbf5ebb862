/*
 * Computes the largest centred placement of the canvas in a window and converts points between the
 * two by the resulting offset and scale, flipping y.
 */
#include "engine/display/CanvasFit.h"

#include <algorithm>

#include "engine/camera/Screen.h"

namespace engine {

CanvasFit CanvasFit::Of(int windowWidth, int windowHeight) {
    return Of(windowWidth, windowHeight, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

CanvasFit CanvasFit::Of(int windowWidth, int windowHeight, float canvasWidth, float canvasHeight) {
    CanvasFit fit;
    fit.canvasWidth = canvasWidth;
    fit.canvasHeight = canvasHeight;
    const float w = static_cast<float>(std::max(windowWidth, 0));
    const float h = static_cast<float>(std::max(windowHeight, 0));
    // The rectangle stays empty, so Contains is false for every point.
    if (canvasWidth <= 0.f || canvasHeight <= 0.f)
        return fit;
    // The tighter side decides: 1080 x 1920 in a 1000 x 960 window gives scale 0.5, width 540 and
    // x = 230.
    fit.scale = std::min(w / canvasWidth, h / canvasHeight);
    fit.width = canvasWidth * fit.scale;
    fit.height = canvasHeight * fit.scale;
    fit.x = (w - fit.width) * 0.5f;
    fit.y = (h - fit.height) * 0.5f;
    return fit;
}

Vector2 CanvasFit::WindowToCanvas(Vector2 window) const {
    // A window without area has scale 0, which must not be divided by.
    if (scale <= 0.f)
        return {};
    return {(window.x - x) / scale, canvasHeight - (window.y - y) / scale};
}

Vector2 CanvasFit::CanvasToWindow(Vector2 canvas) const {
    return {x + canvas.x * scale, y + (canvasHeight - canvas.y) * scale};
}

bool CanvasFit::Contains(Vector2 window) const {
    return window.x >= x && window.y >= y && window.x < x + width && window.y < y + height;
}

}  // namespace engine
