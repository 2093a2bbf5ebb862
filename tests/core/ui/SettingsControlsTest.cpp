/*
 * Presses the vibration and quality controls and checks the stored setting, the buttons, the
 * label, and the recorded sounds and haptics. The base fixture loads the localization, takes the
 * shared settings and counts their changes; the two derived fixtures each build one control on an
 * inactive object and give it its parts. A test then activates that object, and the control shows
 * the stored value and answers presses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/data/DataComponents.h"
#include "core/data/DataManager.h"
#include "core/ui/QualityMenu.h"
#include "core/ui/VibrationSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/haptics/HapticsOutput.h"
#include "engine/haptics/RecordingHapticsOutput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/feedback/SoundManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/singletons/DataRoot.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using zorez::data::DataManager;
using zorez::localization::LocalizationManager;
using zorez::saves::QualityId;
using zorez::ui::tools::QualityMenu;
using zorez::ui::tools::VibrationSettings;

class SettingsControlsTest : public zorez::testing::EngineTest {
protected:
    SettingsControlsTest() {
        // The localization is reached through static calls, so a language chosen by one test could
        // carry over to the next; it is reset here before reading and again in the destructor.
        LocalizationManager::Reset();
        LocalizationManager::Read("Localization");
        settings = DataManager::Settings();
        settings->EventChange.Add([this] { ++changes; });
    }
    ~SettingsControlsTest() override {
        LocalizationManager::Reset();
        zorez::tools::DataRoot::SetInitializedQuery(nullptr);
    }
    std::shared_ptr<zorez::saves::SettingsManager> settings;
    int changes = 0;
};

class VibrationTest : public SettingsControlsTest {
protected:
    VibrationTest() {
        auto library = std::make_shared<zorez::sound::SoundLibrary>();
        library->SetSounds(zorez::sound::SoundType::ButtonClick, {AudioClip::Create("click", 0.1f)});
        auto* sound = Make("SoundManager")->AddComponent<zorez::sound::SoundManager>();
        sound->SetSoundLibrary(library);
        // These volumes come from a save of their own, apart from the settings under test, so the
        // sound setup cannot add to changes.
        sound->Initialize(
            zorez::sound::VolumeSettings::Of(std::make_shared<zorez::saves::GameSettingsSave>()));
        onButton = Make("On")->AddComponent<Button>();
        offButton = Make("Off")->AddComponent<Button>();
        auto* g = Make("Vibration");
        // Kept inactive so that the buttons are set before Open activates the control.
        g->SetActive(false);
        g->AddComponent<VibrationSettings>()->SetButtons(onButton, offButton);
    }
    void Open() {
        // The object is still inactive at this point, hence the true; once it is open, a search
        // without it finds the component.
        engine().FindFirstObjectByType<VibrationSettings>(true)->gameObject()->SetActive(true);
        engine().Step();
    }
    // Counts one-shot plays of the click clip only, so other recorded sounds do not affect the
    // result.
    int Clicks() const {
        int n = 0;
        for (const auto& p : audio->Plays())
            if (p.oneShot && p.clip == "click")
                ++n;
        return n;
    }
    std::shared_ptr<RecordingAudioOutput> audio = std::make_shared<RecordingAudioOutput>();
    // Takes the recorder declared just above, so the order of the two matters. As members they are
    // both ready before the constructor body creates the SoundManager, and the scope ends before
    // this fixture lets go of the recorder.
    ScopedAudioOutput audioScope{audio};
    std::shared_ptr<RecordingHapticsOutput> haptics = std::make_shared<RecordingHapticsOutput>();
    ScopedHapticsOutput hapticsScope{haptics};
    Button* onButton;
    Button* offButton;
};

TEST_F(VibrationTest, OnlyTheButtonThatChangesTheSettingCanBePressed) {
    Open();
    EXPECT_FALSE(onButton->interactable());
    EXPECT_TRUE(offButton->interactable());
    // Vibration starts on, so this button is not interactable and the press must change nothing.
    onButton->Press();
    EXPECT_EQ(changes, 0);

    offButton->Press();
    EXPECT_FALSE(settings->Vibration());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(onButton->interactable());
    EXPECT_FALSE(offButton->interactable());
    // Switching vibration off gives a click but no haptic; only switching it on, below, vibrates
    // once.
    EXPECT_TRUE(haptics->Plays().empty());

    engine().Step();
    onButton->Press();
    EXPECT_TRUE(settings->Vibration());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Clicks(), 2);
    // An assert rather than an expect, because the next line indexes the list and must not run
    // when it is empty.
    ASSERT_EQ(haptics->Plays().size(), 1u);
    EXPECT_EQ(haptics->Plays()[0].type, HapticType::Vibrate);
}

TEST_F(VibrationTest, StoringTheSameValueRaisesNoChange) {
    Open();
    auto* vibration = engine().FindFirstObjectByType<VibrationSettings>();
    // Calls the component directly, past the button that would refuse the press. The click still
    // plays, but the settings raise nothing because true is already stored.
    vibration->SetVibration(true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Clicks(), 1);
}

class QualityTest : public SettingsControlsTest {
protected:
    QualityTest() {
        next = Make("Next")->AddComponent<Button>();
        previous = Make("Previous")->AddComponent<Button>();
        label = Make("Label")->AddComponent<Text>();
        menuObject = Make("Quality");
        menuObject->SetActive(false);
        menu = menuObject->AddComponent<QualityMenu>();
        menu->SetParts(next, previous, label);
    }
    Button* next;
    Button* previous;
    Text* label;
    GameObject* menuObject;
    QualityMenu* menu;
};

TEST_F(QualityTest, TheButtonsStepBetweenLowAndHigh) {
    struct Case {
        QualityId stored;
        const char* text;
        bool nextOn;
        bool previousOn;
    };
    const Case cases[] = {
        {QualityId::High, "High", false, true},
        {QualityId::Medium, "Medium", true, true},
        {QualityId::Low, "Low", true, false},
        {QualityId::Menu, "Menu", false, true},
    };
    for (const auto& c : cases) {
        // The value is stored while the menu is inactive, so each check sees what activating it
        // reads from the settings, not a live update.
        menuObject->SetActive(false);
        settings->SetQualityId(c.stored);
        menuObject->SetActive(true);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(next->interactable(), c.nextOn) << c.text;
        EXPECT_EQ(previous->interactable(), c.previousOn) << c.text;
    }
    // From Menu the previous button steps to High, raising one change.
    changes = 0;
    previous->Press();
    EXPECT_EQ(settings->QualityId(), QualityId::High);
    EXPECT_EQ(label->text(), "High");
    EXPECT_EQ(changes, 1);
    // The two presses go from High through Medium to Low and bring the count from 1 to 3. At Low
    // the button is off, so the next press leaves both the quality and the count alone.
    previous->Press();
    previous->Press();
    EXPECT_EQ(settings->QualityId(), QualityId::Low);
    EXPECT_EQ(changes, 3);
    previous->Press();
    EXPECT_EQ(settings->QualityId(), QualityId::Low);
    EXPECT_EQ(changes, 3);
}

TEST_F(QualityTest, TheLabelFollowsTheLanguageWhileEnabled) {
    menuObject->SetActive(true);
    LocalizationManager::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(label->text(), "Высокое");
    // An inactive menu no longer hears language changes, so the Russian text stays after the
    // switch back to English.
    menuObject->SetActive(false);
    LocalizationManager::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(label->text(), "Высокое");
}

}  // namespace
