#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context and Dear ImGui on
// its SDL2 and OpenGL 3 back ends, one at a time. Its font (with Cyrillic
// glyphs) is read from data/Fonts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/CanvasFit.h"

struct SDL_Window;
struct ImFont;

namespace engine {

struct WindowOptions {
    int width = 540;
    int height = 960;
    // Never shown on the desktop (tests).
    bool hidden = false;
    std::string title = "zorez";
    std::string dataDir = "data";
};

// Pixels read back from the window, rows from the top, four bytes (RGBA) each.
struct WindowPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // Red, green, blue at a point from the upper-left corner; black outside.
    std::uint32_t At(int x, int y) const;
};

class Window {
public:
    static constexpr const char* kFontFile = "Fonts/DejaVuSans.ttf";

    // Why no window can be opened here (no display named in the environment), or nothing.
    static std::optional<std::string> MissingDisplay();
    // A window, or null with the reason in whyNot.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& whyNot);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return _window; }
    // Size in window points (what pointer events use) and in framebuffer pixels.
    int width() const;
    int height() const;
    int drawableWidth() const;
    int drawableHeight() const;
    CanvasFit PointFit() const { return CanvasFit::Of(width(), height()); }
    CanvasFit PixelFit() const { return CanvasFit::Of(drawableWidth(), drawableHeight()); }
    void SetSize(int width, int height);

    ImFont* font() const { return _font; }

    // Starts the user-interface frame (after the frame's events).
    void BeginFrame();
    // Draws the user interface over what was drawn.
    void RenderInterface();
    void Present();
    // The frame drawn so far, before it is presented.
    WindowPixels ReadPixels() const;
    // Writes a PNG; false (and logged) on failure.
    static bool SavePng(const WindowPixels& pixels, const std::string& path);

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    ImFont* _font = nullptr;
    bool _imgui = false;
};

}  // namespace engine
