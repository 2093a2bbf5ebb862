#pragma once
// The boot scene's loader: loads the saved game, hands its settings to the
// data root, waits 0.5 s of game time and opens the saved island's scene
// through the scene gates (an island index past the last opens the last).
//
// Authored fields: "_saveData" (the save asset's name), "_levelsStaticData"
// (the islands file).
#include <memory>

#include "core/levels/LevelsStaticData.h"
#include "core/saves/SaveData.h"
#include "engine/scene/Component.h"

namespace zorez::game {

class GameLoader : public engine::ComponentOf<GameLoader> {
public:
    static constexpr float kStartDelay = 0.5f;

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Start() override;

private:
    std::shared_ptr<saves::SaveData> _saveData;
    std::shared_ptr<const levels::LevelsStaticData> _levelsStaticData;
};

}  // namespace zorez::game
