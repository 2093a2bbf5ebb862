/*
 * Boots the whole game through GameRunner and plays its first island in a real window on an Xvfb
 * display, checking the money counter, a HUD button and the drag that walks the player. Play
 * supplies the window and session, and each test body runs inside the game's frame loop, first
 * stepping frames until the island is initialized. Game time moves just when a test asks for
 * frames, so steps and waits are counted in sixtieths of a second. Positions are worked out in
 * canvas units, then mapped with PointFit for mouse events or PixelFit for captured pixels.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include "core/hud/LevelsUIView.h"
#include "engine/camera/Camera.h"
#include "engine/display/DisplaySession.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/GameRunner.h"
#include "hunt/views/units/PlayerUnitView.h"
#include "tests/display/XvfbServer.h"

namespace {

using engine::Vector2;

// Island 1 from a fresh save, booted as zorez boots it, played in a window frame by frame.
class IslandWindowTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test tries to open a window
    // without a display.
    void SetUp() override {
        std::string whyNot;
        ASSERT_TRUE(zorez::testing::XvfbServer::Ensure(whyNot)) << whyNot;
        // The process id keeps test processes running side by side out of each other's saves.
        // Tests within one process share the path, so it is emptied both before and after each of
        // them.
        _saveDir = std::filesystem::path(::testing::TempDir()) /
                   ("zorez_island_window_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_saveDir);
    }
    void TearDown() override { std::filesystem::remove_all(_saveDir); }

    // Runs the game with this front end over a fresh save.
    void Play(const std::function<void(engine::Engine&, engine::DisplaySession&)>& body) {
        zorez::game::RunOptions options;
        // Without the variable, options.dataDir keeps the default that RunOptions gives it.
        if (const char* dir = std::getenv("ZOREZ_DATA_DIR"))
            options.dataDir = dir;
        options.saveDir = _saveDir.string();
        // Capturing by reference works because Run() calls this loop while Play's locals are still
        // alive.
        options.frameLoop = [&](engine::Engine& host) -> std::optional<int> {
            engine::WindowOptions windowOptions;
            windowOptions.dataDir = host.options().dataDir;
            std::string whyNot;
            auto window = engine::Window::Open(windowOptions, whyNot);
            // ASSERT_NE returns without a value, which does not compile in a lambda returning
            // std::optional<int>; hence EXPECT_NE followed by an explicit return.
            EXPECT_NE(window, nullptr) << whyNot;
            if (!window)
                return 1;
            // The session refers to the window, so it is declared after it and destroyed before
            // it.
            engine::DisplaySession session(host, *window);
            // A failed ASSERT in the body leaves just the body. The loop still returns 0 and the
            // game shuts down in its usual way, while gtest keeps the failure.
            body(host, session);
            return 0;
        };
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(zorez::game::GameRunner(options, out, err).Run(), 0) << err.str();
    }

    // Frames until the island has started (at most ten seconds of them).
    static void UntilTheIslandRuns(engine::DisplaySession& session) {
        for (int i = 0; i < 600 && !(zorez::game::Game::Current() && zorez::game::Game::Current()->IsInitialized());
             ++i)
            session.Frame(1.f / 60.f);
        ASSERT_NE(zorez::game::Game::Instance(), nullptr);
        ASSERT_TRUE(zorez::game::Game::Instance()->IsInitialized());
    }

    static void Frames(engine::DisplaySession& session, int count) {
        for (int i = 0; i < count; ++i) session.Frame(1.f / 60.f);
    }

    // The capture is requested first and filled by the frame that follows, so each shot also moves
    // the game on by one frame.
    static engine::WindowPixels Shot(engine::DisplaySession& session) {
        session.CaptureNextFrame();
        session.Frame(1.f / 60.f);
        return session.captured();
    }

    // The element of an object path of the loaded island.
    static const engine::CanvasElement* Element(const std::vector<engine::CanvasElement>& elements,
                                                engine::GameObject* object) {
        // The result points into the caller's vector, so that vector must stay alive and unchanged
        // while the element is used. Null means the object has no element in this layout.
        for (const auto& e : elements)
            if (e.object == object)
                return &e;
        return nullptr;
    }

    // Sends a mouse event at a canvas point as the window would, then runs a frame.
    static void Mouse(engine::DisplaySession& session, Uint32 type, Vector2 canvas) {
        // SDL reports the mouse in window points, not framebuffer pixels, and the two differ on a
        // high-density display; hence PointFit. The mapping also turns y round, since canvas y
        // grows upwards and window y downwards.
        const Vector2 at = session.window().PointFit().CanvasToWindow(canvas);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            // The mask marks the left button as held during the motion, which makes it a drag
            // rather than a hover.
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = static_cast<Sint32>(at.x);
            event.motion.y = static_cast<Sint32>(at.y);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
        }
        // SDL copies the event into its queue, so the local may go. The frame run next gives the
        // session its chance to handle it before another event is pushed.
        SDL_PushEvent(&event);
        Frames(session, 1);
    }

    static engine::GameObject* Find(engine::Engine& host, const std::string& path) {
        engine::Scene* scene = host.ActiveScene();
        if (!scene)
            return nullptr;
        // "HUD/Levels/MenuButton" splits into the root "HUD" and the child path
        // "Levels/MenuButton". A path without a slash is a root name: substr(0, npos) keeps it
        // whole, and the root itself is returned.
        const auto slash = path.find('/');
        engine::GameObject* root = scene->FindRoot(path.substr(0, slash));
        if (!root || slash == std::string::npos)
            return root;
        engine::Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }

private:
    std::filesystem::path _saveDir;
};

TEST_F(IslandWindowTest, TheFirstIslandIsDrawnWithItsMoneyCounter) {
    Play([&](engine::Engine& host, engine::DisplaySession& session) {
        UntilTheIslandRuns(session);
        ASSERT_EQ(host.ActiveScene()->name(), "Level1");
        // Money to show in the counter.
        zorez::game::Game::Instance()->Services().currencyService->Add(zorez::currencies::CurrencyId::Soft,
                                                                      zorez::numbers::BigValue(1234));
        // With the frame that Shot runs, one second passes between adding the money and the
        // picture.
        Frames(session, 59);
        const engine::WindowPixels shot = Shot(session);
        // Not blank: the ground, its pieces and the HUD bring many colours.
        std::set<std::uint32_t> colours;
        // Every fourth pixel both ways, one in sixteen, is enough to count colours.
        for (int y = 0; y < shot.height; y += 4)
            for (int x = 0; x < shot.width; x += 4) colours.insert(shot.At(x, y));
        EXPECT_GT(colours.size(), 8u);

        // The money counter's rectangle holds drawn text: its pixels change when the text goes.
        engine::GameObject* count = Find(host, "HUD/Inventory/Soft/Count");
        ASSERT_NE(count, nullptr);
        // Collected while the text is still set. The element points into this vector, and its
        // rectangle is read again after the text has been cleared.
        const auto elements = engine::CanvasLayout::Collect(host);
        const engine::CanvasElement* element = Element(elements, count);
        ASSERT_NE(element, nullptr);
        auto* text = count->GetComponent<engine::Text>();
        // An already empty counter would make the comparison below meaningless.
        ASSERT_FALSE(text->text().empty());
        text->SetText("");
        const engine::WindowPixels bare = Shot(session);
        const engine::CanvasFit fit = session.window().PixelFit();
        // The canvas rectangle starts at its lower-left corner, so its top edge is y + height,
        // which becomes the smaller row number in the picture.
        const Vector2 topLeft = fit.CanvasToWindow({element->rect.x, element->rect.y + element->rect.height});
        const Vector2 bottomRight = fit.CanvasToWindow({element->rect.x + element->rect.width, element->rect.y});
        int changed = 0;
        for (int y = static_cast<int>(topLeft.y); y < static_cast<int>(bottomRight.y); ++y)
            for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x)
                changed += shot.At(x, y) != bare.At(x, y) ? 1 : 0;
        // The shots are one frame apart, so something moving behind the counter could change a few
        // pixels too; a single differing pixel would not show that text was there.
        EXPECT_GT(changed, 20);
    });
}

TEST_F(IslandWindowTest, AClickOnAHudButtonRaisesItsClickOnce) {
    Play([&](engine::Engine& host, engine::DisplaySession& session) {
        UntilTheIslandRuns(session);
        Frames(session, 5);
        // The tutorial keeps the islands-menu button hidden until its last steps.
        host.FindFirstObjectByType<zorez::views::hud::LevelsUIView>()->SetActive(true);
        engine::GameObject* object = Find(host, "HUD/Levels/MenuButton");
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        int clicks = 0;
        button->onClick().Add([&] { ++clicks; });
        // The layout is taken after the view has been shown, so that it includes the button.
        const auto elements = engine::CanvasLayout::Collect(host);
        const engine::CanvasElement* element = Element(elements, object);
        ASSERT_NE(element, nullptr);
        const Vector2 centre{element->rect.x + element->rect.width * 0.5f,
                             element->rect.y + element->rect.height * 0.5f};
        // Makes sure no other control covers the button's centre, where the click would go to that
        // one instead.
        ASSERT_EQ(engine::CanvasLayout::ControlAt(elements, centre), object);
        const Vector2 at = session.window().PointFit().CanvasToWindow(centre);
        // Press and release go into separate frames, as a real click usually does.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
            SDL_PushEvent(&event);
            Frames(session, 1);
        }
        // Further frames give a repeated click time to show up; without them the test could not
        // tell once from twice.
        Frames(session, 5);
        EXPECT_EQ(clicks, 1);
    });
}

// The real player of island 1, moved by its own controller: a drag from the
// screen's centre to the right walks it along the camera's right for as long
// as it is held, and it stands still once released.
TEST_F(IslandWindowTest, ADragOnIslandOneWalksThePlayerToTheRightUntilReleased) {
    Play([&](engine::Engine& host, engine::DisplaySession& session) {
        UntilTheIslandRuns(session);
        Frames(session, 5);
        auto* player = host.FindFirstObjectByType<zorez::views::units::PlayerUnitView>();
        ASSERT_NE(player, nullptr);
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        engine::Vector3 right = camera->transform()->right();
        // Dropping the height and normalizing again gives a unit vector along the ground, so a dot
        // product with it is a distance in world units.
        right.y = 0.f;
        right = right.Normalized();
        const Vector2 centre{540.f, 960.f};
        // A control under the point could take the press, and the drag would not steer the player.
        ASSERT_EQ(engine::CanvasLayout::ControlAt(engine::CanvasLayout::Collect(host), centre), nullptr);

        const engine::Vector3 start = player->transform()->position();
        Mouse(session, SDL_MOUSEBUTTONDOWN, centre);
        Mouse(session, SDL_MOUSEMOTION, {centre.x + 300.f, centre.y});
        // One second without new mouse events: the walk has to continue from the held drag alone.
        Frames(session, 60);
        const engine::Vector3 moved = player->transform()->position() - start;
        EXPECT_GT(engine::Vector3::Dot(moved, right), 1.f);
        // The cross product is the horizontal direction at right angles to the walk; fabs makes
        // its sign irrelevant. With 4 units to the right, a sideways drift of 1.9 passes and 2.1
        // fails.
        EXPECT_LT(std::fabs(engine::Vector3::Dot(moved, engine::Vector3::Cross(right, engine::Vector3::Up()))),
                  0.5f * engine::Vector3::Dot(moved, right));

        // Released where the drag ended, so that the release brings no further movement of its
        // own.
        Mouse(session, SDL_MOUSEBUTTONUP, {centre.x + 300.f, centre.y});
        // Ten frames let the player come to rest before the position to compare with is taken.
        Frames(session, 10);
        const engine::Vector3 released = player->transform()->position();
        Frames(session, 30);
        EXPECT_LT(engine::Vector3::Distance(player->transform()->position(), released), 0.05f);
    });
}

}  // namespace
