#pragma once
// The screen in pixels: headless, a fixed 1080 x 1920 portrait screen whose safe
// area is the whole screen unless a test sets another (a notch, a rounded corner).
#include "engine/platform/DeviceInfo.h"

namespace engine {

class Screen {
public:
    static int width() { return DeviceInfo::kScreenWidth; }
    static int height() { return DeviceInfo::kScreenHeight; }
    static ScreenRect safeArea();
    static void SetSafeArea(ScreenRect area);
    // Back to the whole screen.
    static void ResetSafeArea();
};

}  // namespace engine
