/*
 * Checks the language names and numbers, how a locale string or the environment is turned into a
 * language, and the state that DeviceInfo keeps without a real device. The locale tests call
 * static functions with plain strings or a lookup over a local map, so they do not depend on the
 * machine's own settings. The other tests create a DeviceInfo with a given language and look at
 * its listeners, remembered flags and defaults.
 */
#include "engine/platform/DeviceInfo.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/SystemLanguage.h"

namespace engine {
namespace {

TEST(SystemLanguageTest, NamesAndValuesRoundTrip) {
    // The values run from 0 to 43 without a gap, and each name must parse back to the value it
    // came from.
    for (int value = 0; value <= 43; ++value) {
        auto language = static_cast<SystemLanguage>(value);
        SystemLanguage parsed = SystemLanguage::Afrikaans;
        ASSERT_TRUE(IsDefined(language));
        ASSERT_TRUE(Parse(ToString(language), parsed)) << value;
        EXPECT_EQ(parsed, language);
    }
    EXPECT_EQ(ToString(SystemLanguage::English), "English");
    // A round trip would still pass if the members were renumbered, so some names are also tied to
    // fixed numbers.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Russian), 30);
    EXPECT_EQ(ToString(static_cast<SystemLanguage>(31)), "SerboCroatian");
    EXPECT_EQ(ToString(static_cast<SystemLanguage>(40)), "ChineseSimplified");
    EXPECT_EQ(ToString(static_cast<SystemLanguage>(42)), "Hindi");
    EXPECT_EQ(ToString(static_cast<SystemLanguage>(43)), "Unknown");
}

TEST(SystemLanguageTest, UnknownNamesAndNumbersAreNotMembers) {
    SystemLanguage out = SystemLanguage::Thai;
    // Names must match exactly: other case, a trailing space and a number as text are all refused.
    for (const char* name : {"english", "English ", "", "10", "Klingon"})
        EXPECT_FALSE(Parse(name, out)) << name;
    // A failed Parse leaves the output as it was.
    EXPECT_EQ(out, SystemLanguage::Thai);
    EXPECT_FALSE(IsDefined(static_cast<SystemLanguage>(44)));
    EXPECT_FALSE(IsDefined(static_cast<SystemLanguage>(-1)));
    // A value outside the enum is printed as its number, though Parse does not accept numbers.
    EXPECT_EQ(ToString(static_cast<SystemLanguage>(99)), "99");
}

TEST(DeviceInfoTest, LanguageComesFromTheLocale) {
    // The codeset after the dot and the modifier after the at sign do not matter, so
    // "pt_BR.utf8@euro" is Portuguese. The region decides only between the two Chinese entries
    // here. "C" and "POSIX" name no language, and "english" is a word, not a language code.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"en_US", SystemLanguage::English},
        {"de", SystemLanguage::German},
        {"pt_BR.utf8@euro", SystemLanguage::Portuguese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"hi_IN", SystemLanguage::Hindi},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"xx_XX", SystemLanguage::Unknown},
        {"english", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(DeviceInfo::LanguageOfLocale(locale), language) << locale;
}

TEST(DeviceInfoTest, TheFirstSetLocaleVariableDecides) {
    std::map<std::string, const char*> env;
    // The map is captured by reference, so each variable set below is seen by the next call.
    auto lookup = [&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second;
    };
    EXPECT_EQ(DeviceInfo::LanguageFromEnvironment(lookup), SystemLanguage::Unknown);
    env["LANG"] = "fr_FR.UTF-8";
    EXPECT_EQ(DeviceInfo::LanguageFromEnvironment(lookup), SystemLanguage::French);
    // LC_MESSAGES wins over LANG, which is still set to French.
    env["LC_MESSAGES"] = "ru_RU.UTF-8";
    EXPECT_EQ(DeviceInfo::LanguageFromEnvironment(lookup), SystemLanguage::Russian);
    // An empty LC_ALL is treated as unset, so LC_MESSAGES still decides. Once it has a value, it
    // comes before both others.
    env["LC_ALL"] = "";
    EXPECT_EQ(DeviceInfo::LanguageFromEnvironment(lookup), SystemLanguage::Russian);
    env["LC_ALL"] = "ja_JP";
    EXPECT_EQ(DeviceInfo::LanguageFromEnvironment(lookup), SystemLanguage::Japanese);
}

TEST(DeviceInfoTest, FocusAndQuitReachListenersAndAreRemembered) {
    DeviceInfo device(SystemLanguage::English);
    std::vector<bool> focus;
    int quits = 0;
    device.NotifyFocus(false);  // nobody listens yet
    // The notice sent before this point is not repeated for a listener that joins later.
    device.FocusChanged.Add([&](bool focused) { focus.push_back(focused); });
    device.Quitting.Add([&] { ++quits; });

    // Focus is already lost, but the notice is still passed on. Repeats are not filtered, so the
    // list starts with false.
    device.NotifyFocus(false);
    device.NotifyFocus(true);
    EXPECT_TRUE(device.HasFocus());
    device.NotifyQuit();

    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(device.IsQuitting());
}

TEST(DeviceInfoTest, HeadlessDefaults) {
    DeviceInfo device(SystemLanguage::Russian);
    EXPECT_EQ(device.Language(), SystemLanguage::Russian);
    EXPECT_EQ(device.TargetFrameRate(), 60);
    device.SetTargetFrameRate(30);
    EXPECT_EQ(device.TargetFrameRate(), 30);
    EXPECT_EQ(device.ScreenWidth(), 1080);
    EXPECT_EQ(device.ScreenHeight(), 1920);
    // By default the safe area covers the whole 1080 by 1920 screen.
    EXPECT_EQ(device.SafeArea(), (ScreenRect{0.f, 0.f, 1080.f, 1920.f}));
    // Calls are counted, so a test can tell how often vibration was asked for.
    device.Vibrate();
    device.Vibrate();
    EXPECT_EQ(device.VibrationCount(), 2);
}

}  // namespace
}  // namespace engine
