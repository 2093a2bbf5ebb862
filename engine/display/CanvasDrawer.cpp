/*
 * Turns laid-out canvas elements and free-standing texts into ImGui draw commands. Draw walks the
 * elements in the order given, sets each one's clip rectangle and hands it to DrawElement, which
 * looks up the object's components and paints those that are enabled. Positions arrive in canvas
 * pixels with y upwards and pass through CanvasFit into window pixels; sizes fixed in canvas
 * pixels are multiplied by fit.scale so that they shrink and grow with the window.
 */
#include "engine/display/CanvasDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>

#include "engine/camera/Camera.h"
#include "engine/display/SpriteTextures.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {
constexpr float kWorldTextSize = 36.f;

ImU32 ToColor(Color c, float alpha) {
    // Adding 0.5 rounds to the nearest step instead of cutting down: 0.5 gives 128. Clamping first
    // keeps out-of-range colours from spilling into the neighbouring channels.
    auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha));
}

struct WindowRect {
    ImVec2 min;
    ImVec2 max;
};

// Canvas y runs upwards and window y downwards, so the rectangle's upper edge, y + height, becomes
// min.y. At scale 0.5 on a canvas 1920 high with no bars, y = 100 and height = 200 give 810 to
// 910.
WindowRect ToWindow(const UiRect& r, const CanvasFit& fit) {
    const Vector2 topLeft = fit.CanvasToWindow({r.x, r.y + r.height});
    const Vector2 bottomRight = fit.CanvasToWindow({r.x + r.width, r.y});
    return {{topLeft.x, topLeft.y}, {bottomRight.x, bottomRight.y}};
}

void DrawText(ImDrawList& list, ImFont* font, const std::string& text, float size, ImVec2 centre, float wrap,
              ImU32 color) {
    if (text.empty() || size <= 0.f)
        return;
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    // Measured with the same wrap width as it is drawn with, otherwise wrapped text would sit off
    // centre. A wrap of 0 means no wrapping.
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, begin, end);
    list.AddText(font, size, {centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f}, color, begin, end, wrap);
}

}  // namespace

float CanvasDrawer::TextSize(float rectHeight) {
    // In canvas pixels, so callers still multiply by fit.scale. A height of 50 gives 30, while 20
    // is raised to 20 from 12 and 200 is held at 72.
    return std::clamp(rectHeight * 0.6f, 20.f, 72.f);
}

void CanvasDrawer::Draw(ImDrawList& list, const std::vector<CanvasElement>& elements, const CanvasFit& fit) {
    for (const CanvasElement& element : elements) {
        if (element.alpha <= 0.f || element.clip.width <= 0.f || element.clip.height <= 0.f)
            continue;
        const WindowRect clip = ToWindow(element.clip, fit);
        // The true argument intersects this clip with the one already in force. Each push needs
        // its pop before the next element, or the clips would pile up.
        list.PushClipRect(clip.min, clip.max, true);
        DrawElement(list, element, fit);
        list.PopClipRect();
    }
}

void CanvasDrawer::DrawElement(ImDrawList& list, const CanvasElement& element, const CanvasFit& fit) {
    GameObject* object = element.object;
    const WindowRect r = ToWindow(element.rect, fit);
    const float alpha = element.alpha;
    // One object may carry several of these components. Later commands paint over earlier ones, so
    // the order of the blocks puts the image at the back and the text in front.
    if (auto* image = object->GetComponent<Image>(); image && image->enabled() && image->color().a > 0.f) {
        ImVec2 max = r.max;
        // The right edge and the texture's right coordinate shrink by the same fraction, so a
        // partly filled image is cropped rather than squeezed. Without a texture the same area
        // becomes a tinted rounded box.
        max.x = r.min.x + (r.max.x - r.min.x) * image->fillAmount();
        const unsigned texture = image->sprite() ? _textures.Texture(image->sprite()->name()) : 0;
        if (texture != 0)
            list.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)), r.min, max, {0, 0},
                          {image->fillAmount(), 1}, ToColor(image->color(), alpha));
        else
            list.AddRectFilled(r.min, max, ToColor(image->color(), alpha), 6.f * fit.scale);
    }
    if (auto* slider = object->GetComponent<Slider>(); slider && slider->enabled()) {
        // Cutting 30% from the top and bottom leaves a track of 40% of the height: 40 pixels out
        // of 100.
        const float inset = (r.max.y - r.min.y) * 0.3f;
        const ImVec2 min{r.min.x, r.min.y + inset};
        const ImVec2 max{r.max.x, r.max.y - inset};
        list.AddRectFilled(min, max, ToColor({0.1f, 0.1f, 0.1f, 0.6f}, alpha), 8.f * fit.scale);
        list.AddRectFilled(min, {min.x + (max.x - min.x) * slider->normalizedValue(), max.y},
                           ToColor({0.35f, 0.8f, 0.35f, 1.f}, alpha), 8.f * fit.scale);
    }
    if (auto* toggle = object->GetComponent<Toggle>(); toggle && toggle->enabled()) {
        // The box is as tall as the rectangle but at most 60 canvas pixels, set at the left edge
        // and centred vertically.
        const float side = std::min(r.max.y - r.min.y, 60.f * fit.scale);
        const ImVec2 min{r.min.x, (r.min.y + r.max.y - side) * 0.5f};
        const ImVec2 max{min.x + side, min.y + side};
        list.AddRectFilled(min, max, ToColor({1.f, 1.f, 1.f, 0.9f}, alpha), 4.f * fit.scale);
        if (toggle->isOn()) {
            const float pad = side * 0.22f;
            list.AddRectFilled({min.x + pad, min.y + pad}, {max.x - pad, max.y - pad},
                               ToColor({0.2f, 0.6f, 0.2f, 1.f}, alpha), 2.f * fit.scale);
        }
    }
    if (auto* dropdown = object->GetComponent<Dropdown>(); dropdown && dropdown->enabled()) {
        list.AddRect(r.min, r.max, ToColor({0.1f, 0.1f, 0.1f, 1.f}, alpha), 6.f * fit.scale, 0, 2.f * fit.scale);
        const float h = r.max.y - r.min.y;
        // A square of side h at the right end is kept for the arrow; the option's text is centred
        // and wrapped in the width that remains.
        const ImVec2 centre{r.max.x - h * 0.5f, (r.min.y + r.max.y) * 0.5f};
        list.AddTriangleFilled({centre.x - h * 0.2f, centre.y - h * 0.1f}, {centre.x + h * 0.2f, centre.y - h * 0.1f},
                               {centre.x, centre.y + h * 0.15f}, ToColor({0.1f, 0.1f, 0.1f, 1.f}, alpha));
        const int index = dropdown->value();
        // The option is drawn here only when no caption text is set, and the index is checked
        // first because it may lie outside the list.
        if (!dropdown->captionText() && index >= 0 && index < static_cast<int>(dropdown->options().size()))
            DrawText(list, _font, dropdown->options()[static_cast<std::size_t>(index)].text,
                     TextSize(element.rect.height) * fit.scale, {(r.min.x + r.max.x - h) * 0.5f, centre.y},
                     r.max.x - r.min.x - h, ToColor({0.1f, 0.1f, 0.1f, 1.f}, alpha));
    }
    // The wrap width is held at 1 or more, since ImGui would read 0 as no wrapping and let the
    // text run out of a collapsed rectangle.
    if (auto* text = object->GetComponent<Text>(); text && text->enabled() && text->color().a > 0.f)
        DrawText(list, _font, text->text(), TextSize(element.rect.height) * fit.scale,
                 {(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f}, std::max(r.max.x - r.min.x, 1.f),
                 ToColor(text->color(), alpha));
}

void CanvasDrawer::DrawWorldTexts(ImDrawList& list, const std::vector<Text*>& texts, const Camera& camera,
                                  const CanvasFit& fit) {
    // Limits the texts to the canvas area, so none spill onto the bars beside it.
    list.PushClipRect({fit.x, fit.y}, {fit.x + fit.width, fit.y + fit.height}, true);
    for (Text* text : texts) {
        if (!text->isActiveAndEnabled())
            continue;
        const Vector3 screen = camera.WorldToScreenPoint(text->transform()->position());
        // Points at or behind the near plane are not in view and must not be drawn.
        if (screen.z <= camera.nearClipPlane())
            continue;
        const Vector2 at = fit.CanvasToWindow({screen.x, screen.y});
        // The size depends on the window's scale alone, not on the distance to the camera, and no
        // canvas group alpha applies.
        DrawText(list, _font, text->text(), kWorldTextSize * fit.scale, {at.x, at.y}, 0.f,
                 ToColor(text->color(), 1.f));
    }
    list.PopClipRect();
}

}  // namespace engine
