/*
 * Loads the scenes of the build list one after another, runs each for three frames and expects no
 * error in the log at the end.
 */
#include <gtest/gtest.h>

#include "core/game/ComponentTypes.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class AuthoredScenesTest : public zorez::testing::EngineTest {};

TEST_F(AuthoredScenesTest, EveryBuiltSceneLoadsWithoutAnError) {
    zorez::game::RegisterAllComponentTypes();
    auto& scenes = engine().Scenes();
    // An empty list would let the loop pass without loading anything.
    ASSERT_GT(scenes.SceneCountInBuildSettings(), 0);
    for (int index = 0; index < scenes.SceneCountInBuildSettings(); ++index) {
        ASSERT_TRUE(scenes.LoadScene(index)) << index;
        engine().StepFrames(3);
    }
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

}  // namespace
