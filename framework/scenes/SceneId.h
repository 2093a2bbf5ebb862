#pragma once
// The game's scenes by build index.
namespace zorez::scenes {

enum class SceneId {
    Loading = 0,
    MainMenu = 1,
    Level1 = 2,
    Level2 = 3,
    Level3 = 4,
};

}  // namespace zorez::scenes
