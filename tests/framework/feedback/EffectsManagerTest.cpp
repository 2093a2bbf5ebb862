/*
 * Checks effects from library to screen: the library maps ids to templates, the manager keeps
 * pools of copies, and Show places one. Tests fill the library first and then make the manager,
 * which fills its pools during its first frames. Show is static and returns the copy, or null when
 * there is nothing to show. A copy is switched off when its particle system stops or its time is
 * up, and a capped pool takes back its oldest copy. The last tests load a library from JSON and
 * check what it keeps and what it logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/particles/ParticleSystem.h"
#include "framework/async/TimeManager.h"
#include "framework/feedback/BloodGround.h"
#include "framework/feedback/EffectsManager.h"
#include "framework/feedback/ParticleSystemPoolObject.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace zorez::effects;
using zorez::tools::emoji::EmojiEffect;
using Emoji = EmojiEffect::EmojiType;

class EffectsManagerTest : public zorez::testing::EngineTest {
protected:
    // An effect template: a particle system of that duration returned to its pool when it stops.
    engine::ParticleSystem* MakeEffect(const std::string& name, float duration,
                                       engine::Vector3 scale = {1.f, 1.f, 1.f}) {
        auto t = engine::Engine::CreateTemplate(name);
        t->transform()->SetLocalScale(scale);
        auto* ps = t->AddComponent<engine::ParticleSystem>();
        ps->duration = duration;
        t->AddComponent<ParticleSystemPoolObject>();
        // Callers get a raw pointer; holding the template here keeps it alive for the whole test.
        templates.push_back(t);
        return ps;
    }
    EmojiEffect* MakeEmoji() {
        auto t = engine::Engine::CreateTemplate("Emoji");
        auto* ps = t->AddComponent<engine::ParticleSystem>();
        ps->duration = 1.f;
        // A 4 by 2 sheet has 8 tiles. Happy gets tile 3, Sad an empty list, and other types no
        // entry at all, which covers both ways a type can lack tiles.
        ps->textureSheet.tilesX = 4;
        ps->textureSheet.tilesY = 2;
        t->AddComponent<ParticleSystemPoolObject>();
        auto* emoji = t->AddComponent<EmojiEffect>();
        emoji->SetFrames(Emoji::Happy, {3});
        emoji->SetFrames(Emoji::Sad, {});
        templates.push_back(t);
        return emoji;
    }
    EffectsManager* MakeManager() {
        auto* m = Make("Effects")->AddComponent<EffectsManager>();
        // Set before any step, so the manager has its library when its first frames fill the
        // pools.
        m->SetLibrary(library);
        return m;
    }
    std::vector<engine::ParticleSystem*> ShownCopies(const std::string& name) {
        std::vector<engine::ParticleSystem*> out;
        for (auto* ps : engine().FindObjectsByType<engine::ParticleSystem>())
            if (ps->gameObject()->name() == name)
                out.push_back(ps);
        return out;
    }

    std::vector<std::shared_ptr<engine::GameObject>> templates;
    std::shared_ptr<EffectsLibrary> library = std::make_shared<EffectsLibrary>();
};

TEST_F(EffectsManagerTest, NoneShowsNothingAndLogsNothing) {
    MakeManager();
    EXPECT_EQ(EffectsManager::Show(EffectTypeId::None, {0.f, 0.f, 0.f}), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EffectsManagerTest, AnUnmappedEffectLogsAndShowsTheDefault) {
    library->SetDefaultEffect(MakeEffect("Default", 1.f));
    MakeManager();
    // The error names the missing id, and the caller still gets an effect: a copy of the default.
    auto* shown = EffectsManager::Show(EffectTypeId::DamageEffectGray, {1.f, 0.f, 0.f});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->gameObject()->name(), "Default");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Effect DamageEffectGray in EffectsLibrary"));
}

TEST_F(EffectsManagerTest, WithoutALibraryOrTemplateNothingIsShown) {
    // A manager created on first use has no library.
    EXPECT_EQ(EffectsManager::Show(EffectTypeId::LandingEffect, {0.f, 0.f, 0.f}), nullptr);
    EXPECT_EQ(EffectsManager::Show(Emoji::Happy, {0.f, 0.f, 0.f}), nullptr);
    EXPECT_EQ(log.Count("NO EffectsLibrary is EffectsManager"), 2);
    engine().Step();
    // Its start has nothing to fill.
    EXPECT_EQ(log.Count("NO EffectsLibrary is EffectsManager"), 3);
}

TEST_F(EffectsManagerTest, AShownEffectIsPlacedScaledAndReturnsToItsPoolWhenItStops) {
    library->SetEffect(EffectTypeId::LandingEffect, MakeEffect("Landing", 0.5f, {2.f, 2.f, 2.f}));
    MakeManager();
    auto* parent = Make("Unit");
    parent->transform()->SetPosition({0.f, 5.f, 0.f});
    auto* shown = EffectsManager::Show(EffectTypeId::LandingEffect, {1.f, 2.f, 3.f},
                                       engine::Vector3{1.f, 0.f, 0.f}, parent->transform(), 1.5f);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform()->parent(), parent->transform());
    // The position is in world space even with a parent: under a parent at y = 5 the copy's local
    // y is 2 - 5 = -3.
    EXPECT_TRUE(engine::Vector3::Approximately(shown->transform()->position(), {1.f, 2.f, 3.f}));
    EXPECT_TRUE(engine::Vector3::Approximately(shown->transform()->forward(), {1.f, 0.f, 0.f}));
    // The scale argument multiplies the template's own: 2 * 1.5 = 3.
    EXPECT_EQ(shown->transform()->localScale(), (engine::Vector3{3.f, 3.f, 3.f}));
    EXPECT_TRUE(shown->isPlaying());
    engine().StepSeconds(0.6f);
    EXPECT_FALSE(shown->gameObject()->activeSelf());
}

TEST_F(EffectsManagerTest, ACappedPoolTakesBackItsOldestCopy) {
    // With 5 s to play, no copy stops by itself during the test, so only the cap can free one.
    library->SetEffect(EffectTypeId::GroundStep, MakeEffect("Step", 5.f));
    library->SetEffectCount(EffectTypeId::GroundStep, 2);
    MakeManager();
    engine().StepFrames(3);
    auto* a = EffectsManager::Show(EffectTypeId::GroundStep, {0.f, 0.f, 0.f});
    EffectsManager::Show(EffectTypeId::GroundStep, {1.f, 0.f, 0.f});
    EffectsManager::Show(EffectTypeId::GroundStep, {2.f, 0.f, 0.f});
    // The pool was filled ahead: no pool had to be made on the spot.
    EXPECT_FALSE(log.Contains("Pool created on Fly"));
    // The third Show had to reuse the first copy, so the old pointer a now stands at the third
    // position.
    EXPECT_EQ(a->transform()->position(), (engine::Vector3{2.f, 0.f, 0.f}));
    int active = 0;
    for (auto* ps : ShownCopies("Step"))
        active += ps->gameObject()->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(active, 2);
}

TEST_F(EffectsManagerTest, EmojiShowTheMiddleOfOneOfTheirTiles) {
    library->SetEmojiEffect(MakeEmoji());
    MakeManager();
    auto* bubble = EffectsManager::Show(Emoji::Happy, {0.f, 1.f, 0.f});
    ASSERT_NE(bubble, nullptr);
    // Tile 3 of 8 starts at 3 / 8, and half a tile further is (3 + 0.5) / 8 = 0.4375.
    EXPECT_FLOAT_EQ(bubble->particleSystem()->textureSheet.startFrame, 3.5f / 8.f);
    // A type without tiles leaves the frame it showed before.
    bubble->SetEmoji(Emoji::Sad);
    bubble->SetEmoji(Emoji::Angry);
    EXPECT_FLOAT_EQ(bubble->particleSystem()->textureSheet.startFrame, 3.5f / 8.f);
}

TEST_F(EffectsManagerTest, ABloodDecalShowsOnePictureAndHidesAfterItsTime) {
    auto t = engine::Engine::CreateTemplate("Blood");
    auto* ps = t->AddComponent<engine::ParticleSystem>();
    // A looping system does not stop by itself, so only the disable time can hide the decal.
    ps->looping = true;
    t->AddComponent<ParticleSystemPoolObject>();
    std::vector<engine::GameObject*> pictures;
    for (int i = 0; i < 3; ++i) {
        auto child = engine::Engine::CreateTemplate("Picture" + std::to_string(i));
        child->transform()->SetParent(t->transform(), false);
        pictures.push_back(child.get());
    }
    auto* blood = t->AddComponent<BloodGround>();
    blood->SetBloodTypes(pictures);
    blood->SetDisableTime(2.f);
    templates.push_back(t);
    library->SetEffect(EffectTypeId::GroundBloodEffectRed, ps);
    // A single copy forces the second Show below to take back the one still on screen.
    library->SetEffectCount(EffectTypeId::GroundBloodEffectRed, 1);
    MakeManager();
    engine().StepFrames(3);

    auto* shown = EffectsManager::Show(EffectTypeId::GroundBloodEffectRed, {0.f, 0.f, 0.f});
    ASSERT_NE(shown, nullptr);
    int visible = 0;
    for (int i = 0; i < shown->transform()->childCount(); ++i)
        visible += shown->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(visible, 1);
    // The requested height is 0, but the decal may be lifted by up to 0.111; the extra 1e-6 allows
    // for float rounding.
    EXPECT_GE(shown->transform()->position().y, 0.f);
    EXPECT_LE(shown->transform()->position().y, 0.111f + 1e-6f);

    // Taken back early by its capped pool: the first use's timer must not hide the second.
    engine().StepSeconds(1.5f);
    auto* again = EffectsManager::Show(EffectTypeId::GroundBloodEffectRed, {0.f, 0.f, 0.f});
    ASSERT_EQ(again, shown);
    // The first use would end at 2 s and the second, shown at 1.5 s, at 3.5 s. This step reaches
    // 2.5 s, where the copy must still be visible, and the next reaches 3.6 s, where it must be
    // gone.
    engine().StepSeconds(1.f);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    engine().StepSeconds(1.1f);
    EXPECT_FALSE(again->gameObject()->activeSelf());
}

TEST_F(EffectsManagerTest, StopLetsAnEffectFinishAndReturn) {
    auto* loop = MakeEffect("Alert", 1.f);
    loop->looping = true;
    library->SetEffect(EffectTypeId::AlertAttackCircle, loop);
    MakeManager();
    auto* shown = EffectsManager::Show(EffectTypeId::AlertAttackCircle, {0.f, 0.f, 0.f});
    engine().StepSeconds(3.f);
    ASSERT_TRUE(shown->gameObject()->activeSelf());
    // Stop is given 0.5 s: the looping copy is still active after 0.4 s and gone after 0.6 s.
    shown->GetComponent<ParticleSystemPoolObject>()->Stop(0.5f);
    engine().StepSeconds(0.4f);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    engine().StepSeconds(0.2f);
    EXPECT_FALSE(shown->gameObject()->activeSelf());
}

TEST_F(EffectsManagerTest, TheAuthoredLibraryHasATemplateForEveryEffect) {
    auto authored = EffectsLibrary::LoadShared(EffectsLibrary::kFileName);
    for (EffectTypeId id : AllEffectTypeIds()) {
        // None shows nothing, so it needs no template or count.
        if (id == EffectTypeId::None)
            continue;
        EXPECT_TRUE(authored->HasEffect(id)) << ToString(id);
        EXPECT_TRUE(authored->EffectsInScreen().Contains(id)) << ToString(id);
    }
    ASSERT_NE(authored->EmojiEffect(), nullptr);
    EXPECT_EQ(authored->EmojiPoolSize(), 10);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;

    // A manager over it fills every pool in its first frames and shows the authored effects.
    auto* m = Make("Effects")->AddComponent<EffectsManager>();
    m->SetLibrary(authored);
    engine().StepFrames(5);
    // Drops whatever was logged while the pools filled, so the last check covers the two Shows
    // alone.
    log.Clear();
    auto* blood = EffectsManager::Show(EffectTypeId::GroundBloodEffectGreen, {0.f, 0.f, 0.f});
    ASSERT_NE(blood, nullptr);
    EXPECT_NE(blood->GetComponent<BloodGround>(), nullptr);
    EXPECT_NE(EffectsManager::Show(Emoji::Angry, {0.f, 0.f, 0.f}), nullptr);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
}

TEST_F(EffectsManagerTest, ABrokenLibraryNamesTheFileAndTheField) {
    const auto path = std::filesystem::temp_directory_path() / "zorez_effects_library_test.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(path) << R"({"templates": [{"name": "Puff", "components": [{"type": "ParticleSystem"}]},
                                            {"name": "Plain"}],
        "effects": {"LandingEffect": "Puff", "Sparkles": "Puff", "CatSpawn": "Plain", "GiverSpawn": 4},
        "emojiEffect": "Puff", "emojiPoolSize": -1, "effectsInScreen": {"LandingEffect": "many", "Nope": 2}})";
    // Loading carries on past bad entries. Sparkles and Nope are not effect ids, Plain has no
    // particle system, 4 is not a template name, Puff has no emoji component, and -1 and "many"
    // are not usable counts. Only the mapping of LandingEffect survives.
    auto lib = EffectsLibrary::Load(path.string());
    std::filesystem::remove(path);
    EXPECT_TRUE(lib->HasEffect(EffectTypeId::LandingEffect));
    EXPECT_FALSE(lib->HasEffect(EffectTypeId::CatSpawn));
    EXPECT_EQ(lib->EmojiEffect(), nullptr);
    // The rejected -1 leaves the pool size at its default of 10.
    EXPECT_EQ(lib->EmojiPoolSize(), 10);
    for (const char* field : {"effects.Sparkles", "effects.CatSpawn", "effects.GiverSpawn", "emojiEffect",
                              "emojiPoolSize", "effectsInScreen.LandingEffect", "effectsInScreen.Nope"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("field '") + field + "'")) << field;
    lib->FillEffectCounts();
    // Its count was rejected above, so filling gives it the default of 5.
    EXPECT_EQ(*lib->EffectsInScreen().Find(EffectTypeId::LandingEffect), 5);
}

}  // namespace
