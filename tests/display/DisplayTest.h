#pragma once
// A fresh engine and an open window (on the tests' own Xvfb) for each test,
// driven frame by frame on the virtual clock.
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/display/DisplaySession.h"
#include "engine/display/Window.h"
#include "tests/support/EngineFixture.h"

namespace zorez::testing {

class DisplayTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Window& window() { return *_window; }
    engine::DisplaySession& session() { return *_session; }
    // Frames of 1/60 s.
    void Frames(int count);
    // One more frame, as drawn.
    engine::WindowPixels Shot();

    // A main camera high behind the origin, looking down at it.
    engine::Camera* MakeCamera();
    // A renderer of that mesh and colour at a place.
    engine::GameObject* MakeMesh(const std::string& name, const std::string& mesh, engine::Color color,
                                 engine::Vector3 position);
    // A full-screen canvas.
    engine::GameObject* MakeCanvas();
    // An element under a parent: anchors at the point, pivot in the middle, at that offset and size.
    engine::GameObject* MakeElement(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size);

    // Sends mouse events as the window would, at canvas points.
    void MouseDown(engine::Vector2 canvas);
    void MouseMove(engine::Vector2 canvas);
    void MouseUp(engine::Vector2 canvas);
    // The window point of a canvas point.
    engine::Vector2 WindowPoint(engine::Vector2 canvas);

private:
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::DisplaySession> _session;
};

}  // namespace zorez::testing
