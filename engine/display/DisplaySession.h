#pragma once
// The game in a window, frame by frame: the window's events to the input
// devices, one engine step, then the scene, the canvas, the floating joystick
// and the developer overlay drawn, and the frame presented. The caller
// chooses each frame's delta: the real clock in play, fixed steps in tests.
//
// F1 (or the key left of 1) shows and hides the developer overlay; closing the
// window asks to quit; losing and regaining focus is told to the engine.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/CanvasDrawer.h"
#include "engine/display/SceneDrawer.h"
#include "engine/display/SpriteTextures.h"
#include "engine/display/Window.h"
#include "engine/display/WindowInput.h"

namespace engine {

class Engine;

// How long the last frame spent in the engine's step and in drawing it, seconds.
struct FrameTimes {
    double simulation = 0.0;
    double drawing = 0.0;
    // Of the drawing, the time the frame took to present: a renderer that
    // draws only when the frame is presented (Mesa's software one) fills
    // its pixels here, so the rest of the drawing is the commands' making.
    double presenting = 0.0;
};

class DisplaySession {
public:
    DisplaySession(Engine& engine, Window& window);
    ~DisplaySession();
    DisplaySession(const DisplaySession&) = delete;
    DisplaySession& operator=(const DisplaySession&) = delete;

    // One frame; false once the window was asked to close (the frame still ran).
    bool Frame(float delta);
    // Writes the next frame, as drawn, to a PNG file.
    void RequestScreenshot(std::string path) { _screenshotPath = std::move(path); }
    // Whether the last requested screenshot was written.
    bool screenshotWritten() const { return _screenshotWritten; }
    // Keeps the pixels of the next frame, as drawn.
    void CaptureNextFrame() { _capture = true; }
    const WindowPixels& captured() const { return _captured; }

    bool overlayShown() const { return _overlayShown; }
    void SetOverlayShown(bool shown) { _overlayShown = shown; }
    // Draws the overlay's contents with Dear ImGui while it shows.
    std::function<void(const FrameTimes&)> overlay;
    // Runs when the overlay is shown or hidden.
    std::function<void(bool)> overlayToggled;

    bool closeRequested() const { return _closeRequested; }
    const FrameTimes& lastTimes() const { return _times; }
    WindowInput& input() { return _input; }
    SceneDrawer& scene() { return *_scene; }
    Window& window() { return _window; }

private:
    void HandleEvents(const std::vector<CanvasElement>& elements);
    void DrawJoystick();

    Engine& _engine;
    Window& _window;
    std::unique_ptr<SceneDrawer> _scene;
    SpriteTextures _textures;
    CanvasDrawer _canvas;
    WindowInput _input;
    FrameTimes _times;
    std::string _screenshotPath;
    bool _screenshotWritten = false;
    bool _capture = false;
    WindowPixels _captured;
    bool _overlayShown = false;
    bool _closeRequested = false;
};

}  // namespace engine
