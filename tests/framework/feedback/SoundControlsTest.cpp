/*
 * Checks the scene components that turn user input into sound: sliders that set the volumes,
 * windows that sound on show and hide, and buttons that sound on a click. The fixture sets up a
 * ready sound manager and records audio and haptics, so a test acts on a control and then reads
 * what was played. Components are mostly added to an inactive object that is switched on
 * afterwards, because enabling is when they hook up to their control. The last test loads the same
 * components from a scene description.
 */
#include <gtest/gtest.h>

#include "engine/haptics/RecordingHapticsOutput.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/feedback/FeedbackComponents.h"
#include "framework/feedback/SoundButton.h"
#include "framework/feedback/SoundSlider.h"
#include "framework/feedback/SoundWindow.h"
#include "tests/framework/feedback/SoundTestSupport.h"

namespace {
using namespace zorez::sound;
using zorez::testing::SoundTest;

// The settings saver is static and outlives a test. The slider test gives it a lambda that refers
// to a local counter, so the destructor clears it; otherwise a later drag would write to a dead
// variable.
class SoundControlsTest : public SoundTest {
protected:
    SoundControlsTest() { MakeManager(); }
    ~SoundControlsTest() override { SoundSlider::SetSettingsSaver({}); }

    std::vector<std::string> Clips() const {
        std::vector<std::string> out;
        for (const auto& p : OneShots())
            out.push_back(p.clip);
        return out;
    }
    std::shared_ptr<engine::RecordingHapticsOutput> haptics =
        std::make_shared<engine::RecordingHapticsOutput>();
    // Must stay declared after haptics, because members are initialised in declaration order and
    // this one takes the recorder.
    engine::ScopedHapticsOutput hapticsOutput{haptics};
};

TEST_F(SoundControlsTest, ASliderShowsTheSavedVolumeAndAppliesEveryDragStep) {
    settings->MusicVolume = 0.3f;
    manager->SetMusicVolume(0.3f);
    auto* g = Make("MusicSlider");
    g->SetActive(false);
    auto* slider = g->AddComponent<engine::Slider>();
    g->AddComponent<SoundSlider>()->SetIsMusic(true);
    // The slider takes the current volume on being enabled, which is why 0.3 is set beforehand.
    g->SetActive(true);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);

    int saves = 0;
    SoundSlider::SetSettingsSaver([&saves] { ++saves; });
    // Covers the whole gesture, the drag and the release, so one call is expected to change the
    // volume and also to save.
    slider->DragTo(0.8f);
    EXPECT_FLOAT_EQ(settings->MusicVolume, 0.8f);
    EXPECT_FLOAT_EQ(manager->MusicSource()->volume(), 0.8f);
    // Letting go saves, clicks, and gives a selection haptic.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Clips(), (std::vector<std::string>{"click"}));
    EXPECT_EQ(haptics->Types(), (std::vector<engine::HapticType>{engine::HapticType::Selection}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Save Volume chnages"));

    // Disabled, it no longer moves the volume.
    g->SetActive(false);
    slider->SetValue(0.1f);
    EXPECT_FLOAT_EQ(settings->MusicVolume, 0.8f);
}

TEST_F(SoundControlsTest, ASoundSliderMovesTheSoundVolume) {
    auto* g = Make("SoundSlider");
    auto* slider = g->AddComponent<engine::Slider>();
    g->AddComponent<SoundSlider>();
    g->SetActive(false);
    // Off and on again, so that enabling runs with both components in place. Without SetIsMusic
    // the slider controls the sound volume.
    g->SetActive(true);
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(settings->SoundVolume, 0.5f);
    // One-shot sources get the square of the volume, 0.5 * 0.5 = 0.25, while the settings keep the
    // plain 0.5. The fourth source stands for the whole ring.
    EXPECT_FLOAT_EQ(manager->SoundSources()[3]->volume(), 0.25f);
}

TEST_F(SoundControlsTest, AWindowSoundsWhenItOpensAndClosesButNotAtQuit) {
    library->SetSounds(SoundType::MenuShow, {engine::AudioClip::Create("show", 0.2f)});
    library->SetSounds(SoundType::MenuHide, {engine::AudioClip::Create("hide", 0.2f)});
    auto* g = Make("Window");
    g->AddComponent<SoundWindow>();
    engine().Step();
    g->SetActive(false);
    EXPECT_EQ(Clips(), (std::vector<std::string>{"show", "hide"}));
    g->SetActive(true);
    engine().Step();
    // After the quit notice the hide sound is suppressed, so the list ends with the second show
    // although the window is switched off once more.
    engine().NotifyApplicationQuit();
    g->SetActive(false);
    EXPECT_EQ(Clips(), (std::vector<std::string>{"show", "hide", "show"}));
}

TEST_F(SoundControlsTest, AWindowWithoutPlayFlagsStaysSilent) {
    auto* g = Make("Popup");
    g->SetActive(false);
    // The flags are set while the object is inactive, since activating it could already play the
    // show sound.
    g->AddComponent<SoundWindow>()->SetPlayOn(false, false);
    g->SetActive(true);
    g->SetActive(false);
    EXPECT_TRUE(OneShots().empty());
}

TEST_F(SoundControlsTest, AButtonPlaysItsSoundOnEveryClickAfterASelectionHaptic) {
    auto* g = Make("Buy");
    g->SetActive(false);
    auto* button = g->AddComponent<engine::Button>();
    g->AddComponent<SoundButton>()->Configure({SoundType::Sell});
    g->SetActive(true);
    button->Press();
    EXPECT_EQ(Clips(), (std::vector<std::string>{"sell"}));
    EXPECT_EQ(haptics->Count(engine::HapticType::Selection), 1);
}

TEST_F(SoundControlsTest, DelayedButtonSoundsQueueOrRestart) {
    struct Case {
        bool resettable;
        std::size_t plays;
    };
    for (const Case& c : {Case{false, 3}, Case{true, 1}}) {
        // The counts below are for one case only, so the plays of the previous round are removed.
        recorder->Clear();
        auto* g = Make("Delayed");
        g->SetActive(false);
        auto* button = g->AddComponent<engine::Button>();
        g->AddComponent<SoundButton>()->Configure({SoundType::Sell, 0.3f, c.resettable});
        g->SetActive(true);
        for (int i = 0; i < 3; ++i) {
            button->Press();
            engine().StepSeconds(0.05f);
        }
        // At 0.15 s not even the first press is due.
        EXPECT_TRUE(OneShots().empty());
        engine().StepSeconds(0.4f);
        EXPECT_EQ(OneShots().size(), c.plays) << c.resettable;
        // A disabled button drops what it still had pending.
        button->Press();
        g->SetActive(false);
        engine().StepSeconds(0.4f);
        EXPECT_EQ(OneShots().size(), c.plays) << c.resettable;
    }
}

TEST_F(SoundControlsTest, APitchButtonRisesOnQuickClicks) {
    auto* g = Make("Collect");
    g->SetActive(false);
    auto* button = g->AddComponent<engine::Button>();
    SoundButton::Settings s;
    s.soundType = SoundType::CashGet;
    s.isPitchSound = true;
    g->AddComponent<SoundButton>()->Configure(s);
    g->SetActive(true);
    button->Press();
    engine().StepSeconds(0.1f);
    // Comes 0.1 s after the first click, soon enough to count as a repeat, so the pitch rises one
    // 0.05 step from 1.
    button->Press();
    ASSERT_EQ(OneShots().size(), 2u);
    EXPECT_FLOAT_EQ(OneShots()[1].pitch, 1.05f);
}

TEST_F(SoundControlsTest, SceneFieldsAreReadAndABadSoundNameIsNamed) {
    // The component types have to be registered before the description is loaded, as it refers to
    // them by name.
    zorez::RegisterFeedbackComponents();
    auto description = nlohmann::json::parse(R"({"objects": [
        {"name": "Popup", "active": false, "components": [{"type": "SoundWindow",
            "fields": {"showSound": "Star", "hideSound": "Meow", "playOnDisable": false}}]},
        {"name": "Audio", "components": [{"type": "SoundManager",
            "fields": {"fadeTime": 0.5, "library": "Sound/library.json"}}]}]})");
    auto* loaded = engine().Scenes().LoadFromDescription("Ui", 9, description, false);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'hideSound': no sound type named 'Meow'"));
    // The scene's manager is a duplicate of the test's and destroys itself.
    auto* popup = loaded->FindRoot("Popup");
    // The library has no Star clip, so the warning below is the proof that showSound was read from
    // the scene. Switching off again stays silent because playOnDisable is false there.
    popup->SetActive(true);
    popup->SetActive(false);
    EXPECT_EQ(Clips().size(), 0u);  // the test library has no Star clip
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Sound Star in soundLibrary"));
}

}  // namespace
