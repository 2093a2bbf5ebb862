/*
 * Checks that render components keep what game code or a scene description sets on them, without
 * looking at a drawn picture. Components are added to objects of the engine fixture, and the trail
 * tests also step the engine, as trail points come and go with its frames. The last test loads a
 * renderer from JSON, where a bad value must be logged and skipped without losing the good ones
 * beside it.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class RendererTest : public zorez::testing::EngineTest {};

TEST_F(RendererTest, MaterialValuesAreKeptPerRendererByName) {
    auto* a = Make("A")->AddComponent<Renderer>();
    auto* b = Make("B")->AddComponent<Renderer>();
    a->SetFloat("_Health", 0.25f);
    a->SetColor("_BaseColor", Color::Red());
    EXPECT_FLOAT_EQ(a->GetFloat("_Health"), 0.25f);
    EXPECT_EQ(a->GetColor("_BaseColor"), Color::Red());
    // A value set on one renderer must not show up on another. For a missing name the getter
    // returns the caller's fallback, here 1, and a missing colour reads as white.
    EXPECT_FALSE(b->HasFloat("_Health"));
    EXPECT_FLOAT_EQ(b->GetFloat("_Health", 1.f), 1.f);
    EXPECT_EQ(b->GetColor("_BaseColor"), Color::White());
}

TEST_F(RendererTest, VisibilityIsASettingThatAnnouncesChanges) {
    auto* r = Make("Giver")->AddComponent<Renderer>();
    std::vector<bool> changes;
    r->VisibilityChanged.Add([&changes](bool v) { changes.push_back(v); });
    EXPECT_TRUE(r->isVisible());
    // Setting the current value again is not a change: a renderer starts visible, so of these four
    // calls the second and the fourth are announced, as false and then true.
    r->SetVisible(true);
    r->SetVisible(false);
    r->SetVisible(false);
    r->SetVisible(true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(RendererTest, TrailsSpritesAndBakedMeshesKeepWhatWasSet) {
    auto* g = Make("Coin");
    auto* trail = g->AddComponent<TrailRenderer>();
    trail->SetWidthMultiplier(0.4f);
    trail->Clear();
    trail->Clear();
    EXPECT_FLOAT_EQ(trail->widthMultiplier(), 0.4f);
    // Each call counts, although the trail had no points to clear.
    EXPECT_EQ(trail->ClearCount(), 2);
    // A trail is found as a renderer too.
    EXPECT_EQ(g->GetComponent<Renderer>(), trail);

    auto* sprite = Make("Icon")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create("Coin"));
    EXPECT_EQ(sprite->sprite()->name(), "Coin");

    auto* skin = Make("Body")->AddComponent<SkinnedMeshRenderer>();
    // The caller owns the mesh; baking fills it in and records how often that was done and the
    // name of the object it came from.
    Mesh mesh("Afterimage");
    skin->BakeMesh(mesh);
    EXPECT_EQ(mesh.bakeCount(), 1);
    EXPECT_EQ(mesh.bakedFrom(), "Body");
}

// A moving trail lays a point per frame once it has moved far enough, each
// lasting its time; it lays none while not emitting, and Clear empties it.
TEST_F(RendererTest, ATrailKeepsWhereItsObjectWasForItsTime) {
    auto* g = Make("Coin");
    auto* trail = g->AddComponent<TrailRenderer>();
    // One position per frame, from x = 0 to x = 5, far enough apart for each frame to lay a point:
    // six frames, six points, the oldest in front.
    for (int i = 0; i < 6; ++i) {
        g->transform()->SetPosition({static_cast<float>(i), 0.f, 0.f});
        engine().Step();
    }
    ASSERT_EQ(trail->points().size(), 6u);
    EXPECT_EQ(trail->points().front().position, Vector3(0.f, 0.f, 0.f));
    EXPECT_EQ(trail->points().back().position, Vector3(5.f, 0.f, 0.f));
    engine().Step();  // standing still: no new point
    EXPECT_EQ(trail->points().size(), 6u);
    trail->SetEmitting(false);
    // Runs slightly longer than a point lasts, so even the newest one expires, and with emitting
    // off nothing takes its place.
    engine().StepSeconds(trail->time() + 0.05f);
    EXPECT_TRUE(trail->points().empty());
    // The object has not moved since, yet one point is laid: the trail is empty, so there is no
    // earlier point to be too close to.
    trail->SetEmitting(true);
    engine().Step();
    EXPECT_EQ(trail->points().size(), 1u);
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(RendererTest, AClonedMeshFilterOwnsItsOwnMesh) {
    auto tmpl = Engine::CreateTemplate("Dummy");
    auto* filter = tmpl->AddComponent<MeshFilter>();
    filter->SetMesh(std::make_shared<Mesh>("m"));
    // The filter holds its mesh through a shared pointer, so a plain member copy would leave both
    // filters with one mesh, and a change made through the copy would show on the template.
    auto* copy = engine().Instantiate(*filter);
    ASSERT_NE(copy->mesh(), nullptr);
    EXPECT_NE(copy->mesh(), filter->mesh());
}

TEST_F(RendererTest, ReadsAuthoredValuesAndNamesBadOnes) {
    // Has to come before loading, which looks up the type name "MeshRenderer".
    RegisterRenderComponents();
    // Each group pairs a good value with a bad one. The integer 1 is accepted as a float and three
    // channels as a colour, while the text "x" and the one-channel colour are rejected.
    auto description =
        nlohmann::json::parse(R"({"objects": [{"name": "Bar", "components": [{"type": "MeshRenderer",
        "fields": {"material": "HealthBar", "visible": false, "floats": {"_Health": 1, "_Bad": "x"},
                   "colors": {"_BaseColor": [1, 0, 0], "_Odd": [1]}}}]}]})");
    auto* loaded = engine().Scenes().LoadFromDescription("Bars", 3, description, false);
    auto* r = loaded->FindRoot("Bar")->GetComponent<Renderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->material(), "HealthBar");
    EXPECT_FALSE(r->isVisible());
    EXPECT_FLOAT_EQ(r->GetFloat("_Health"), 1.f);
    EXPECT_EQ(r->GetColor("_BaseColor"), Color::Red());
    EXPECT_FALSE(r->HasFloat("_Bad"));
    EXPECT_FALSE(r->HasColor("_Odd"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'floats._Bad'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'colors._Odd'"));
}

}  // namespace
