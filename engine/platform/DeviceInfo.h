#pragma once
// The device as the game sees it, headless: application focus and quit
// notifications (raised by whoever drives the application, tests included), the
// target frame rate, the device language, a fixed portrait screen with its safe
// area, and vibration (only counted).
#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

struct ScreenRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
    bool operator==(const ScreenRect&) const = default;
};

class DeviceInfo {
public:
    static constexpr int kDefaultTargetFrameRate = 60;
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;

    // Reads an environment variable; nullptr when unset.
    using Environment = std::function<const char*(const char*)>;

    // The language comes from the locale environment (LC_ALL, LC_MESSAGES, LANG).
    DeviceInfo();
    explicit DeviceInfo(SystemLanguage language) : _language(language) {}

    // The language of a POSIX locale name such as "ru_RU.UTF-8"; Unknown when none matches.
    static SystemLanguage LanguageOfLocale(std::string_view locale);
    static SystemLanguage LanguageFromEnvironment(const Environment& environment);

    // Raised with false when the application loses focus and true when it regains it.
    Event<bool> FocusChanged;
    Event<> Quitting;
    void NotifyFocus(bool focused);
    void NotifyQuit();
    bool HasFocus() const { return _hasFocus; }
    bool IsQuitting() const { return _quitting; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    SystemLanguage Language() const { return _language; }
    void SetLanguage(SystemLanguage language) { _language = language; }

    int ScreenWidth() const { return kScreenWidth; }
    int ScreenHeight() const { return kScreenHeight; }
    // The whole screen: a headless device has no notch.
    ScreenRect SafeArea() const {
        return {0.f, 0.f, static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)};
    }

    void Vibrate() { ++_vibrationCount; }
    int VibrationCount() const { return _vibrationCount; }

private:
    bool _hasFocus = true;
    bool _quitting = false;
    int _targetFrameRate = kDefaultTargetFrameRate;
    SystemLanguage _language = SystemLanguage::Unknown;
    int _vibrationCount = 0;
};

}  // namespace engine
