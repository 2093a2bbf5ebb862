#pragma once
// Client generation: how many clients one storage may have at once, their
// patience per order line, the interval between spawn attempts, the order a
// client spawned for each storage carries, and the client template.
//
// File fields: "maxClientsCount" (20), "clientLeaveTime" (35),
// "generationInterval" (5), "clients" (an object keyed by ResId names, each a
// list of resource counts), "clientView" (the template, with a ClientView).
#include <memory>
#include <vector>

#include "core/data/DataReader.h"
#include "core/resources/ResCount.h"
#include "core/resources/ResId.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/GameObject.h"
#include "production/clients/ClientView.h"

namespace zorez::production {

class GenerationSettings {
public:
    static std::shared_ptr<GenerationSettings> FromData(const data::DataReader& reader);

    views::clients::ClientView* ClientView() const { return _clientView; }
    int MaxClientsCount() const { return _maxClientsCount; }
    float GenerationInterval() const { return _generationInterval; }
    float ClientLeaveTime() const { return static_cast<float>(_clientLeaveTime); }
    int MaxTotalClientsCount() const { return _maxClientsCount * static_cast<int>(_clients.Count()); }
    // A copy of the order lines of clients spawned for the storage; empty when it has none.
    std::vector<resources::ResCount> GetClientOptionByResId(resources::ResId resId) const;

    int _maxClientsCount = 20;
    int _clientLeaveTime = 35;
    float _generationInterval = 5.f;
    engine::OrderedMap<resources::ResId, std::vector<resources::ResCount>> _clients;
    std::shared_ptr<engine::GameObject> _clientTemplate;
    views::clients::ClientView* _clientView = nullptr;
};

}  // namespace zorez::production
