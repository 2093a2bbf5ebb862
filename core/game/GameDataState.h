#pragma once
// The run-time lists of an island's clients and hired workers: the order of
// each live client, one bag per live storage worker and per live miner, added
// and removed with them by the services that spawn or hire them. One object for the whole run (it outlives island scenes), emptied
// only by the start-up reset of run-time assets.
#include <memory>
#include <vector>

#include "core/resources/ResSave.h"
#include "framework/tools/RuntimeResetAsset.h"

namespace zorez::production {
class ClientData;
}

namespace zorez::game {

class GameDataState : public tools::RuntimeResetAsset {
public:
    // The run's object, registered for the start-up reset when first asked for.
    static const std::shared_ptr<GameDataState>& Instance();

    // The order of each live client, added when it spawns and removed when it has gone home.
    std::vector<std::shared_ptr<production::ClientData>>& Clients() { return _clients; }
    std::vector<std::shared_ptr<resources::ResSave>>& StorageWorkers() { return _storageWorkers; }
    std::vector<std::shared_ptr<resources::ResSave>>& Miners() { return _miners; }

protected:
    void ResetIt() override;

private:
    std::vector<std::shared_ptr<production::ClientData>> _clients;
    std::vector<std::shared_ptr<resources::ResSave>> _storageWorkers;
    std::vector<std::shared_ptr<resources::ResSave>> _miners;
};

}  // namespace zorez::game
