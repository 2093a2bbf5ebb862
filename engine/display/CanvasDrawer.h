#pragma once
// Draws the canvas through Dear ImGui's draw lists, in canvas order: images
// as coloured or textured quads (a fill amount below 1 fills from the left),
// texts centred in their rectangles in the window's font, sliders as a track
// with its filled part, toggles as a check box, drop-downs as a box with an
// arrow, scroll views clipping their content, each under the alpha of its
// canvas groups. Texts outside any canvas are drawn where the main camera
// sees their object, facing the viewer.
#include <vector>

#include "engine/display/CanvasFit.h"
#include "engine/display/CanvasLayout.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class Camera;
class SpriteTextures;
class Text;

class CanvasDrawer {
public:
    CanvasDrawer(SpriteTextures& textures, ImFont* font) : _textures(textures), _font(font) {}

    void Draw(ImDrawList& list, const std::vector<CanvasElement>& elements, const CanvasFit& fit);
    // Texts outside every canvas (see SceneDrawer::worldTexts), where the camera sees their objects.
    void DrawWorldTexts(ImDrawList& list, const std::vector<Text*>& texts, const Camera& camera, const CanvasFit& fit);

    // The text size for a rectangle's height, in canvas pixels.
    static float TextSize(float rectHeight);

private:
    void DrawElement(ImDrawList& list, const CanvasElement& element, const CanvasFit& fit);

    SpriteTextures& _textures;
    ImFont* _font;
};

}  // namespace engine
