/*
 * Checks how a text becomes one particle. The config maps each character to a cell of a glyph
 * sheet, packs the cells as digits into the particle's two custom vectors together with the text
 * length, and widens the particle to fit. The expected numbers follow from that packing, so a
 * change to the layout shows up in several tests at once. The last two tests cover the helper that
 * prepares the renderer, emits damage numbers and keeps a single shared copy of itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/ParticleSystemRenderer.h"
#include "framework/feedback/TextParticleConfig.h"
#include "framework/feedback/TextParticleHelper.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace zorez::plugins::particle_text;
using engine::Vector2;
using engine::Vector4;

std::shared_ptr<TextParticleConfig> DigitsConfig() {
    auto config = std::make_shared<TextParticleConfig>();
    config->material = "Glyphs";
    // Row by row from the top left of a 10 x 10 sheet: digits on the top row, letters below.
    config->symbols = "0123456789abcdefghijklmnopqrstuvwxyz+-";
    return config;
}

class TextParticleTest : public zorez::testing::EngineTest {
protected:
    engine::ParticleSystem* MakeSystem() {
        auto* g = Make("Damage");
        g->AddComponent<engine::ParticleSystemRenderer>();
        auto* ps = g->AddComponent<engine::ParticleSystem>();
        ps->looping = true;
        ps->startLifetime = 1.f;
        return ps;
    }
};

TEST_F(TextParticleTest, CellsCountColumnsFromTheLeftAndRowsFromTheBottom) {
    auto config = DigitsConfig();
    struct Case {
        char symbol;
        Vector2 cell;
    };
    // Characters missing from the sheet give (0, 0), which is the bottom left cell. The capital A
    // is among them, as lookups are case-sensitive unless forceLowerInvariant is set.
    for (const Case& c : {Case{'0', {0, 9}}, Case{'9', {9, 9}}, Case{'a', {0, 8}}, Case{'k', {0, 7}},
                          Case{'-', {7, 6}}, Case{'?', {0, 0}}, Case{'A', {0, 0}}}) {
        const Vector2 cell = config->GetTextureCoordinates(c.symbol);
        EXPECT_EQ(cell.x, c.cell.x) << c.symbol;
        EXPECT_EQ(cell.y, c.cell.y) << c.symbol;
    }
    auto lower = DigitsConfig();
    lower->forceLowerInvariant = true;
    EXPECT_EQ(lower->GetTextureCoordinates('K').y, 7.f);
}

TEST_F(TextParticleTest, TheFirstOccurrenceOfACharacterWins) {
    TextParticleConfig config;
    config.columnCount = 4;
    config.rowsCount = 2;
    // The two literals join into abca, so the letter a has indices 0 and 3. The first gives column
    // 0 in the top row, which is y = 1 with two rows; the second would give column 3.
    config.symbols =
        "ab"
        "ca";
    const Vector2 a = config.GetTextureCoordinates('a');
    EXPECT_EQ(a.x, 0.f);
    EXPECT_EQ(a.y, 1.f);
    EXPECT_EQ(config.GetTextureCoordinates('c').x, 2.f);
}

TEST_F(TextParticleTest, PackingPutsThreeCellsInSixDigits) {
    const Vector2 cells[3] = {{1, 2}, {3, 4}, {5, 6}};
    // Each cell takes two digits, column then row, and the first cell comes first: 12, 34, 56.
    // Missing cells leave zeros at the end, so one cell gives 120000, not 12.
    EXPECT_EQ(TextParticleConfig::PackFloat(cells, 3), 123456.f);
    EXPECT_EQ(TextParticleConfig::PackFloat(cells, 1), 120000.f);
    EXPECT_EQ(TextParticleConfig::PackFloat(nullptr, 3), 0.f);
    EXPECT_EQ(TextParticleConfig::PackFloat(cells, 0), 0.f);
    const Vector2 nines[3] = {{9, 9}, {9, 9}, {9, 9}};
    // The largest value still fits a float exactly, since whole numbers up to 16777216 do. A
    // fourth cell would need eight digits and lose precision.
    EXPECT_EQ(TextParticleConfig::PackFloat(nines, 3), 999999.f);
    // Five cells: a full group, then a group of the two present, and the vector ends.
    const Vector2 five[5] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    EXPECT_EQ(TextParticleConfig::CreateCustomData(five, 5, 0), (Vector4{112233.f, 445500.f, 0.f, 0.f}));
    // The last argument is the cell to start from: skipping three leaves (4, 4) and (5, 5), packed
    // as 445500.
    EXPECT_EQ(TextParticleConfig::CreateCustomData(five, 5, 3), (Vector4{445500.f, 0.f, 0.f, 0.f}));
}

TEST_F(TextParticleTest, EmittingATextPacksItsCellsAndLengthIntoTheNewParticle) {
    auto config = DigitsConfig();
    auto* ps = MakeSystem();
    ps->startSizeMultiplier = 2.f;
    config->SpawnParticle(*ps, "-15", {1.f, 2.f, 3.f}, engine::Color::Red(), 0.2f);
    ASSERT_EQ(ps->particleCount(), 1);
    const engine::Particle& p = ps->Particles()[0];
    // '-' (7, 6), '1' (1, 9), '5' (5, 9).
    EXPECT_EQ(p.custom1.x, 761959.f);
    // The length sits in the last two digits of the second stream's last component.
    EXPECT_EQ(std::fmod(p.custom2.w, 100.f), 3.f);
    // The height is 2 * 0.2 = 0.4, from the system's size multiplier and the requested size. The
    // width is that times the three characters, so glyphs keep their shape.
    EXPECT_FLOAT_EQ(p.startSize.x, 0.4f * 3.f);
    EXPECT_FLOAT_EQ(p.startSize.y, 0.4f);
    EXPECT_EQ(p.startColor, engine::Color::Red());
    EXPECT_EQ(p.position, (engine::Vector3{1.f, 2.f, 3.f}));
    ASSERT_EQ(ps->Calls().size(), 1u);
    EXPECT_TRUE(ps->Calls()[0].emit.applyShapeToPosition);

    // A second, shorter text lands on the newest particle; older cells stay in the shared buffer.
    config->SpawnParticle(*ps, "7", {0.f, 0.f, 0.f}, 1.f);
    ASSERT_EQ(ps->particleCount(), 2);
    EXPECT_EQ(ps->Particles()[0].custom1.x, 761959.f);
    const engine::Particle& q = ps->Particles()[1];
    // Only the first cell is new: 7 is at (7, 9), giving 79, and 19 and 59 are left from the text
    // before. The length of 1 stored with it tells how many cells count.
    EXPECT_EQ(q.custom1.x, 791959.f);
    EXPECT_EQ(std::fmod(q.custom2.w, 100.f), 1.f);
    EXPECT_FLOAT_EQ(q.startSize.x, 2.f);
}

// Two vectors of four components with three cells each make 24 slots. The last slot holds the
// length, which leaves 23 for characters. The final component is therefore 99, 99 and then 23.
TEST_F(TextParticleTest, ALongTextIsCutTo23Characters) {
    auto config = DigitsConfig();
    auto* ps = MakeSystem();
    const std::string text(30, '9');
    config->SpawnParticle(*ps, text, {0.f, 0.f, 0.f}, 1.f);
    const engine::Particle& p = ps->Particles()[0];
    EXPECT_EQ(p.custom2.w, 999923.f);
    EXPECT_FLOAT_EQ(p.startSize.x, 23.f);
}

TEST_F(TextParticleTest, TheHelperPreparesItsRendererOnceAndShowsDamageAtItsPosition) {
    auto* ps = MakeSystem();
    auto* renderer = ps->GetComponent<engine::ParticleSystemRenderer>();
    // Starts with two of the four streams the text needs, to show that the helper adds the missing
    // ones behind them without repeating those present.
    renderer->SetActiveVertexStreams(
        {engine::ParticleSystemVertexStream::Position, engine::ParticleSystemVertexStream::Custom1XYZW});
    auto* g = Make("Shower");
    g->SetActive(false);
    auto* helper = g->AddComponent<TextParticleHelper>();
    helper->config = DigitsConfig();
    helper->textParticle = engine::Ref<engine::ParticleSystem>(ps);
    g->transform()->SetPosition({4.f, 0.f, 0.f});
    // Activated only after the config and particle system are assigned, because that is when the
    // helper sets up the renderer.
    g->SetActive(true);
    std::vector<engine::ParticleSystemVertexStream> streams;
    renderer->GetActiveVertexStreams(streams);
    using S = engine::ParticleSystemVertexStream;
    EXPECT_EQ(streams, (std::vector<S>{S::Position, S::Custom1XYZW, S::UV2, S::Custom2XYZW}));
    EXPECT_EQ(renderer->material(), "Glyphs");

    helper->ShowDamage(42);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_EQ(ps->Particles()[0].position, (engine::Vector3{4.f, 0.f, 0.f}));
    EXPECT_FLOAT_EQ(ps->Particles()[0].startSize.y, 0.2f);
}

TEST_F(TextParticleTest, GetInstanceMakesOneCopyAndANewOneAfterItIsDestroyed) {
    auto tmpl = engine::Engine::CreateTemplate("DamageText");
    auto* original = tmpl->AddComponent<TextParticleHelper>();
    auto* first = TextParticleHelper::GetInstance(*original);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextParticleHelper::GetInstance(*original), first);
    // Saved before the destruction, as the pointer can't be read afterwards. Ids are compared
    // instead of addresses because a new object may be given the old one's memory.
    const int firstId = first->GetInstanceID();
    engine().Destroy(first->gameObject());
    engine().Step();
    auto* second = TextParticleHelper::GetInstance(*original);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_NE(second->GetInstanceID(), firstId);
}

}  // namespace
