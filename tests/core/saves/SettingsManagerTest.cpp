/*
 * Checks that a SettingsManager writes through to the save it shares with the fixture, and when it
 * raises EventChange. The fixture's listener counts events in changes, while each test writes
 * through settings and reads back the count, the save or the getters. Vibration, language and
 * quality raise an event as soon as their value differs, but the volumes stay silent until
 * SaveSettings raises one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/saves/GameSettingsSave.h"
#include "core/saves/SettingsManager.h"

namespace {
using engine::SystemLanguage;
using zorez::saves::GameSettingsSave;
using zorez::saves::QualityId;
using zorez::saves::SettingsManager;

TEST(GameSettingsSaveTest, ANewSaveHoldsTheDefaults) {
    GameSettingsSave save;
    EXPECT_FLOAT_EQ(save.SoundVolume, 1.f);
    EXPECT_FLOAT_EQ(save.MusicVolume, 1.f);
    EXPECT_TRUE(save.Vibration);
    EXPECT_EQ(save.Language, SystemLanguage::English);
    EXPECT_EQ(save.QualityId, QualityId::High);
}

class SettingsManagerTest : public ::testing::Test {
protected:
    SettingsManagerTest() { settings.EventChange.Add([this] { ++changes; }); }

    // Declared before settings, which is built from it, because members are initialised in
    // declaration order. Keeping the pointer here lets a test look at the stored values directly.
    std::shared_ptr<GameSettingsSave> save = std::make_shared<GameSettingsSave>();
    SettingsManager settings{save};
    int changes = 0;
};

TEST_F(SettingsManagerTest, ChangingVibrationLanguageOrQualityRaisesOnceAndTheSameValueNothing) {
    struct Case {
        const char* name;
        std::function<void()> writeSame, writeOther;
        std::function<bool()> stored;
    };
    const Case cases[] = {
        {"Vibration", [&] { settings.SetVibration(true); }, [&] { settings.SetVibration(false); },
         [&] { return !save->Vibration && !settings.Vibration(); }},
        {"Language", [&] { settings.SetLanguage(SystemLanguage::English); },
         [&] { settings.SetLanguage(SystemLanguage::German); },
         [&] { return save->Language == SystemLanguage::German && settings.Language() == SystemLanguage::German; }},
        {"QualityId", [&] { settings.SetQualityId(QualityId::High); }, [&] { settings.SetQualityId(QualityId::Low); },
         [&] { return save->QualityId == QualityId::Low && settings.QualityId() == QualityId::Low; }},
    };
    for (const Case& c : cases) {
        changes = 0;
        // Counts as the same value only because a new save starts with vibration on, English and
        // High. Each case touches a different field, so earlier cases do not disturb this.
        c.writeSame();
        EXPECT_EQ(changes, 0) << c.name;
        c.writeOther();
        EXPECT_EQ(changes, 1) << c.name;
        EXPECT_TRUE(c.stored()) << c.name;
        // The other value is now the stored one, so repeating it must leave the count at 1.
        c.writeOther();
        EXPECT_EQ(changes, 1) << c.name;
    }
}

TEST_F(SettingsManagerTest, VolumesAreWrittenWithoutAnEventAndSaveSettingsRaisesOne) {
    settings.SetSoundVolume(0.3f);
    settings.SetMusicVolume(0.f);
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(save->SoundVolume, 0.3f);
    EXPECT_FLOAT_EQ(settings.MusicVolume(), 0.f);
    settings.SaveSettings();
    EXPECT_EQ(changes, 1);
}

TEST(SettingsManagerWiring, ANullSaveIsRefused) {
    EXPECT_THROW(SettingsManager(nullptr), std::invalid_argument);
}

}  // namespace
