/*
 * Checks that opening a window without a display returns null and gives the reason.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/display/Window.h"

namespace {

TEST(NoDisplayTest, NoDisplayMeansNoWindowAndSaysWhy) {
    const char* display = std::getenv("DISPLAY");
    // Copied before the environment changes, since getenv's pointer may not outlive that.
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    std::string whyNot;
    EXPECT_EQ(engine::Window::Open({}, whyNot), nullptr);
    EXPECT_EQ(whyNot, "neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (display)
        setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
