/*
 * Keeps an optional safe-area override in one function-local static shared by all callers; while
 * it is unset, the safe area is worked out from width and height.
 */
#include "engine/camera/Screen.h"

#include <optional>

namespace engine {
namespace {
std::optional<ScreenRect>& SafeAreaOverride() {
    static std::optional<ScreenRect> area;
    return area;
}
}  // namespace

ScreenRect Screen::safeArea() {
    if (SafeAreaOverride())
        return *SafeAreaOverride();
    return {0.f, 0.f, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetSafeArea(ScreenRect area) {
    SafeAreaOverride() = area;
}

void Screen::ResetSafeArea() {
    SafeAreaOverride().reset();
}

}  // namespace engine
