#pragma once
// The authored data of every giver kind of an island and of the generation.
#include <memory>
#include <vector>

#include "core/data/DataReader.h"
#include "core/resources/ResId.h"
#include "core/saves/GiverId.h"
#include "engine/core/OrderedMap.h"
#include "hunt/givers/GiverData.h"

namespace zorez::givers {

// A data file: { "generateIds": [kinds], "generationInterval": 3,
// "giverByResource": { "Res_1": "Giver1", ... }, "defaultGiverData": GIVER,
// "data": [ { "id": kind, GIVER }, ... ] } with GIVER { "pickUpId": [ids],
// "maxCount", "speed", "runSpeed", "health", "attackData": { "seeRange", ... },
// "view": a template carrying a UnitGiverView, "stateMachineProvider":
// { "type": provider, its fields } }.
class GiversStaticData {
public:
    static std::shared_ptr<GiversStaticData> FromData(const data::DataReader& reader);

    // The kinds the generation keeps alive, in visiting order.
    const std::vector<GiverId>& GenerateIds() const { return _generateIds; }
    // Seconds between the generation's top-up passes.
    float GenerationInterval() const { return _generationInterval; }
    // Every kind that can live on the island, in the data's order.
    std::vector<GiverId> AllGivers() const { return _data.Keys(); }
    // The kind's data, else the default data, else none.
    const GiverData* GetGiverData(GiverId id) const {
        const GiverData* found = _data.Find(id);
        return found != nullptr ? found : _defaultGiverData.get();
    }
    // The kind that yields the resource; Giver1 when none does.
    GiverId GetGiverByResId(resources::ResId resId) const {
        const GiverId* found = _giverByResource.Find(resId);
        return found != nullptr ? *found : GiverId::Giver1;
    }

    std::vector<GiverId> _generateIds;
    engine::OrderedMap<GiverId, GiverData> _data;
    engine::OrderedMap<resources::ResId, GiverId> _giverByResource;
    std::shared_ptr<GiverData> _defaultGiverData;
    float _generationInterval = 3.f;
};

}  // namespace zorez::givers
