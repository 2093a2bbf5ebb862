/*
 * Runs the engine against a real window so that tests can build a scene, send mouse input and read
 * back pixels. SetUp opens the window and then the session that joins it to the engine, and the
 * frame, capture and mouse helpers need both. Mouse helpers turn canvas points into window points
 * and only queue SDL events, so a test has to run a frame afterwards for them to be handled.
 */
#include "tests/display/DisplayTest.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/display/XvfbServer.h"

namespace zorez::testing {

void DisplayTest::SetUp() {
    std::string whyNot;
    // A failed assert leaves SetUp, and GoogleTest then skips the test body but still calls
    // TearDown, where resetting an empty pointer does nothing.
    ASSERT_TRUE(XvfbServer::Ensure(whyNot)) << whyNot;
    engine::WindowOptions options;
    options.dataDir = engine().options().dataDir;
    _window = engine::Window::Open(options, whyNot);
    ASSERT_NE(_window, nullptr) << whyNot;
    _session = std::make_unique<engine::DisplaySession>(engine(), *_window);
}

void DisplayTest::TearDown() {
    // The session was built on a reference to the window, so it has to go first.
    _session.reset();
    _window.reset();
}

void DisplayTest::Frames(int count) {
    // Each pass advances the clock by a fixed step, so Frames(30) is half a second however long
    // drawing takes. A count of zero or less runs nothing.
    for (int i = 0; i < count; ++i) _session->Frame(1.f / 60.f);
}

engine::WindowPixels DisplayTest::Shot() {
    // The capture has to be requested before the frame it records. That frame also advances the
    // clock by 1/60 s, so taking a shot moves the scene on.
    _session->CaptureNextFrame();
    _session->Frame(1.f / 60.f);
    return _session->captured();
}

engine::Camera* DisplayTest::MakeCamera() {
    engine::GameObject* object = Make("Main Camera");
    object->transform()->SetPosition({0.f, 12.f, -10.f});
    // Must follow SetPosition, since the direction to the origin depends on where the camera
    // stands.
    object->transform()->LookAt({0.f, 0.f, 0.f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetMain(true);
    return camera;
}

engine::GameObject* DisplayTest::MakeMesh(const std::string& name, const std::string& mesh, engine::Color color,
                                          engine::Vector3 position) {
    engine::GameObject* object = Make(name);
    object->transform()->SetPosition(position);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetColor("_BaseColor", color);
    return object;
}

engine::GameObject* DisplayTest::MakeCanvas() {
    engine::GameObject* object = Make("Canvas");
    engine::RectTransform::Of(object);
    object->AddComponent<engine::Canvas>();
    return object;
}

engine::GameObject* DisplayTest::MakeElement(const std::string& name, engine::GameObject* parent,
                                             engine::Vector2 anchor, engine::Vector2 position,
                                             engine::Vector2 size) {
    engine::GameObject* object = Make(name, parent->transform());
    auto* rect = engine::RectTransform::Of(object);
    // Equal anchors pin the element to one point of its parent, so the size delta is its own size
    // and does not stretch with the parent.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

engine::Vector2 DisplayTest::WindowPoint(engine::Vector2 canvas) {
    return _window->PointFit().CanvasToWindow(canvas);
}

namespace {
void PushButton(Uint32 type, engine::Vector2 at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // Rounded to the nearest pixel, where a plain cast would cut the fraction off: 10.7 becomes
    // 11, not 10.
    event.button.x = static_cast<Sint32>(std::lround(at.x));
    event.button.y = static_cast<Sint32>(std::lround(at.y));
    // SDL copies the event into its queue, so the local one may go out of scope at once.
    SDL_PushEvent(&event);
}
}  // namespace

void DisplayTest::MouseDown(engine::Vector2 canvas) {
    PushButton(SDL_MOUSEBUTTONDOWN, WindowPoint(canvas));
}

void DisplayTest::MouseUp(engine::Vector2 canvas) {
    PushButton(SDL_MOUSEBUTTONUP, WindowPoint(canvas));
}

// Fills in the position but no button state, so a drag is made by calling MouseDown, MouseMove and
// MouseUp in turn.
void DisplayTest::MouseMove(engine::Vector2 canvas) {
    const engine::Vector2 at = WindowPoint(canvas);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(std::lround(at.x));
    event.motion.y = static_cast<Sint32>(std::lround(at.y));
    SDL_PushEvent(&event);
}

}  // namespace zorez::testing
