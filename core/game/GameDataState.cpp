/*
 * Creates one shared set of run-time lists on first request, enabling it before handing it out,
 * and empties all three on reset.
 */
#include "core/game/GameDataState.h"

namespace zorez::game {

const std::shared_ptr<GameDataState>& GameDataState::Instance() {
    static const std::shared_ptr<GameDataState> instance = [] {
        auto state = std::make_shared<GameDataState>();
        state->OnEnable();
        return state;
    }();
    return instance;
}

void GameDataState::ResetIt() {
    _clients.clear();
    _storageWorkers.clear();
    _miners.clear();
}

}  // namespace zorez::game
