/*
 * Runs the windowed game one frame at a time. Frame lists the canvas, feeds the waiting events to
 * the input against that list, steps the engine, lists the canvas again and draws it over the
 * scene, then presents. The input, the overlay flag and the close flag carry over between frames,
 * while screenshot and capture requests wait for the next frame to serve them. The engine and
 * window are held by reference and must outlive the session.
 */
#include "engine/display/DisplaySession.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

MeshLibrary ShapesOf(const Engine& engine) {
    const std::string path = engine.options().dataDir + "/" + MeshLibrary::kFileName;
    return MeshLibrary::Load(path);
}

}  // namespace

// Members are built in the header's declaration order, so _textures must stay declared before
// _canvas, which is constructed from it.
DisplaySession::DisplaySession(Engine& engine, Window& window)
    : _engine(engine),
      _window(window),
      _scene(std::make_unique<SceneDrawer>(
          ShapesOf(engine), MaterialColors::Load(engine.options().dataDir + "/" + MaterialColors::kFileName))),
      _textures(engine.options().dataDir),
      _canvas(_textures, window.font()) {}

DisplaySession::~DisplaySession() {
    _input.ReleaseAll();
}

void DisplaySession::HandleEvents(const std::vector<CanvasElement>& elements) {
    InputFrame frame;
    frame.elements = &elements;
    frame.fit = _window.PointFit();
    frame.windowWidth = _window.width();
    frame.windowHeight = _window.height();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        // Worked out anew for each event, because an earlier event of the same batch may have
        // toggled the overlay.
        frame.overlayWantsMouse = _overlayShown && ImGui::GetIO().WantCaptureMouse;
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // The loop goes on draining events and the frame runs to its end; Frame reports the
            // request through its return value.
            _closeRequested = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases that happen while another window has the focus may never arrive here,
                // so nothing is left held.
                _input.ReleaseAll();
                _engine.NotifyApplicationFocus(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                _engine.NotifyApplicationFocus(true);
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Later events in this batch must be mapped with the new size, not the one read
                // before the loop.
                frame.fit = _window.PointFit();
                frame.windowWidth = _window.width();
                frame.windowHeight = _window.height();
            }
            continue;
        }
        // Key repeats are ignored, or holding the key would flicker the overlay. Scancodes name a
        // key's position, whatever the keyboard layout.
        if (event.type == SDL_KEYDOWN && !event.key.repeat &&
            (event.key.keysym.scancode == SDL_SCANCODE_F1 || event.key.keysym.scancode == SDL_SCANCODE_GRAVE)) {
            _overlayShown = !_overlayShown;
            if (overlayToggled)
                overlayToggled(_overlayShown);
            continue;
        }
        _input.Handle(event, frame);
    }
    // SDL refreshes the key state while events are pumped, so it is read after the loop. While the
    // overlay has the keyboard, an empty HeldKeys stands in for it.
    const bool keyboardTaken = _overlayShown && ImGui::GetIO().WantCaptureKeyboard;
    _input.UpdateKeys(keyboardTaken ? HeldKeys{} : WindowInput::KeysOf(SDL_GetKeyboardState(nullptr)));
}

void DisplaySession::DrawJoystick() {
    if (!_input.dragging())
        return;
    const CanvasFit fit = _window.PointFit();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const Vector2 origin = fit.CanvasToWindow(_input.dragOrigin());
    // Clamped in canvas units before mapping to the window: a drag of twice the radius leaves the
    // knob's centre on the ring.
    Vector2 offset = (_input.dragPoint() - _input.dragOrigin()).ClampMagnitude(WindowInput::kJoystickRadius);
    const Vector2 knob = fit.CanvasToWindow(_input.dragOrigin() + offset);
    const float radius = WindowInput::kJoystickRadius * fit.scale;
    list.AddCircleFilled({origin.x, origin.y}, radius, IM_COL32(0, 0, 0, 60), 40);
    list.AddCircle({origin.x, origin.y}, radius, IM_COL32(255, 255, 255, 160), 40, 3.f * fit.scale);
    list.AddCircleFilled({knob.x, knob.y}, radius * 0.4f, IM_COL32(255, 255, 255, 200), 30);
}

bool DisplaySession::Frame(float delta) {
    const auto simulationStart = std::chrono::steady_clock::now();
    // Input goes against the canvas as the player saw it, the one drawn last frame.
    std::vector<CanvasElement> elements = CanvasLayout::Collect(_engine);
    HandleEvents(elements);
    _window.BeginFrame();
    _engine.Step(delta);
    _times.simulation = SecondsSince(simulationStart);

    const auto drawingStart = std::chrono::steady_clock::now();
    // Listed again because the step may have moved, added or removed objects, and the elements
    // hold plain pointers to them.
    elements = CanvasLayout::Collect(_engine);
    _scene->Draw(_engine, _window.PixelFit(), _window.drawableWidth(), _window.drawableHeight());
    const CanvasFit points = _window.PointFit();
    ImDrawList& background = *ImGui::GetBackgroundDrawList();
    // ImGui paints a draw list in the order it was filled, so canvas elements cover the world
    // texts.
    _canvas.DrawWorldTexts(background, _scene->worldTexts(), _scene->ViewCamera(), points);
    _canvas.Draw(background, elements, points);
    DrawJoystick();
    // At this point the simulation time is this frame's, while the drawing and presenting times
    // are still the previous frame's.
    if (_overlayShown && overlay)
        overlay(_times);
    _window.RenderInterface();
    // Read after the interface is rendered and before Present, since a swapped back buffer need
    // not keep its contents. A screenshot also replaces the pixels captured() returns.
    if (_capture || !_screenshotPath.empty()) {
        _captured = _window.ReadPixels();
        _capture = false;
    }
    if (!_screenshotPath.empty()) {
        _screenshotWritten = Window::SavePng(_captured, _screenshotPath);
        if (_screenshotWritten)
            Log::Info("screenshot written to " + _screenshotPath);
        // Cleared even when saving failed, so one request makes one attempt.
        _screenshotPath.clear();
    }
    const auto presentStart = std::chrono::steady_clock::now();
    _window.Present();
    _times.presenting = SecondsSince(presentStart);
    _times.drawing = SecondsSince(drawingStart);
    return !_closeRequested;
}

}  // namespace engine
