#pragma once
// The island's registry of live givers, one list per kind in creation order.
// It creates givers (its generation loop keeps every generated kind topped up;
// trees and spawners create their kinds through it), removes and disposes a
// giver when it dies, answers range queries and hands givers to callers that
// wait for one.
//
// Views come from the object pool, pre-filled per kind when the service is
// built. The collaborators outlive the service.
#include <memory>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/currencies/CurrencyStaticData.h"
#include "core/resources/PickUpFactory.h"
#include "core/resources/ResVisualData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "hunt/givers/GiverController.h"
#include "hunt/givers/GiversStaticData.h"
#include "hunt/givers/ISpawnPointProvider.h"
#include "hunt/units/IAttackAble.h"
#include "hunt/units/IUnitsProvider.h"

namespace zorez::givers {

class GiversGenerationService final : public interfaces::IUnitsProvider<GiverController> {
public:
    using GiverPtr = std::shared_ptr<GiverController>;
    using GiverList = PanicDispatcher::GiverList;

    // After a giver is created and registered.
    engine::Event<const GiverPtr&> EventUnitCreated;
    // While a dead giver is being removed; it is still in its list then.
    engine::Event<const GiverPtr&> EventUnitRemoved;

    GiversGenerationService(const GiversStaticData& staticData, resources::PickUpFactory& factory,
                            const ISpawnPointProvider& spawnPointProvider,
                            currencies::CurrencyService& currencyService,
                            const resources::ResVisualData& resVisualData,
                            const currencies::CurrencyStaticData& currencyStaticData,
                            interfaces::IAttackAble& player);
    ~GiversGenerationService() override;
    GiversGenerationService(const GiversGenerationService&) = delete;
    GiversGenerationService& operator=(const GiversGenerationService&) = delete;

    // Fills every generated kind up to its maximum at once, then tops each up
    // by one giver per pass, a pass every GenerationInterval of game time.
    // Each call starts a further loop.
    void StartGeneration();

    // A new giver at a random point of its kind's spawn point; none when it
    // cannot be made (the reason is logged).
    GiverPtr CreateNewGiver(GiverId id);
    // A new giver at the point; its home area is still its kind's spawn point.
    GiverPtr CreateNewGiver(GiverId id, engine::Vector3 position);

    std::int32_t Count(GiverId id) const;
    // The registry's own live list of the kind, or a new empty list for a kind it lacks.
    std::shared_ptr<const GiverList> GetGivers(GiverId id) const;
    // The oldest live giver of the kind.
    bool TryGetFirstUnit(GiverId id, GiverPtr& giver) const;
    // Every live giver within the range (3D, the range included), kinds in the
    // registry's order, each kind's givers oldest first.
    std::vector<GiverPtr> InRange(engine::Vector3 position, float range) const override;
    // The oldest live giver of the kind, else the next one created by anyone;
    // the token cancels the wait and leaves no listener behind.
    engine::Task<GiverPtr> GiverAsync(GiverId id, engine::CancellationToken token);
    GiverId GetGiverByResId(resources::ResId resId) const { return _staticData->GetGiverByResId(resId); }

    // Disposes every live giver and empties the registry without raising
    // anything or touching a view; the loops end at their next wake.
    void Dispose();

private:
    static engine::Task<> GenerationLoop(GiversGenerationService* self, engine::CancellationToken token);
    void OnGiverRemoved(const GiverPtr& giver);

    const GiversStaticData* _staticData;
    resources::PickUpFactory* _factory;
    currencies::CurrencyService* _currencyService;
    const resources::ResVisualData* _resVisualData;
    const currencies::CurrencyStaticData* _currencyStaticData;
    interfaces::IAttackAble* _player;
    const ISpawnPointProvider* _spawnPointsProvider;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    engine::OrderedMap<GiverId, std::shared_ptr<GiverList>> _givers;
    // Expires with the service, for callbacks that may outlive it.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace zorez::givers
