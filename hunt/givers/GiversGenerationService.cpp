/*
 * Keeps the generated giver kinds at their authored numbers. A loop fills them once and then tops
 * them up pass by pass; a new giver takes a view from the pool, joins the live list of its kind
 * and is announced. Its death comes back through the removal event, which announces it, disposes
 * the giver and frees the place. Queries read the same lists, and givers receive the list of their
 * own kind. Disposal stops the loop and lets go of the givers.
 */
#include "hunt/givers/GiversGenerationService.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "framework/pool/PoolManager.h"
#include "hunt/givers/SpawnPoint.h"
#include "hunt/views/givers/UnitGiverView.h"

namespace zorez::givers {

namespace {

views::givers::UnitGiverView* ViewTemplate(const GiverData& data) {
    return data.View() ? data.View()->GetComponent<views::givers::UnitGiverView>() : nullptr;
}

}  // namespace

GiversGenerationService::GiversGenerationService(const GiversStaticData& staticData,
                                                 resources::PickUpFactory& factory,
                                                 const ISpawnPointProvider& spawnPointProvider,
                                                 currencies::CurrencyService& currencyService,
                                                 const resources::ResVisualData& resVisualData,
                                                 const currencies::CurrencyStaticData& currencyStaticData,
                                                 interfaces::IAttackAble& player)
    : _staticData(&staticData),
      _factory(&factory),
      _currencyService(&currencyService),
      _resVisualData(&resVisualData),
      _currencyStaticData(&currencyStaticData),
      _player(&player),
      _spawnPointsProvider(&spawnPointProvider),
      _cts(std::make_unique<engine::CancellationTokenSource>()) {
    // A kind can be created only if it gets its list here. Each listed id must have data, since
    // the lookup result is used directly. Filling the pool now moves the cost of cloning views out
    // of play.
    for (const GiverId id : _staticData->AllGivers()) {
        _givers.Set(id, std::make_shared<GiverList>());
        const GiverData& data = *_staticData->GetGiverData(id);
        pool::PoolManager::FillPool(ViewTemplate(data), data.MaxCount(), 0, false);
    }
}

GiversGenerationService::~GiversGenerationService() {
    Dispose();
}

void GiversGenerationService::StartGeneration() {
    // After Dispose there is no source, so a late start does nothing.
    if (_cts)
        engine::Forget(GenerationLoop(this, _cts->Token()));
}

// Touches the service only while its token is not cancelled: Dispose (and so
// the destructor) cancels it, and a listener of a new giver may dispose it.
engine::Task<> GiversGenerationService::GenerationLoop(GiversGenerationService* self,
                                                       engine::CancellationToken token) {
    // The first fill takes no pauses: a kind with a maximum of 5 and no live givers gets all 5 at
    // once.
    for (const GiverId id : self->_staticData->GenerateIds()) {
        const GiverData* data = self->_staticData->GetGiverData(id);
        const std::int32_t maxCount = data != nullptr ? data->MaxCount() : 0;
        // A failed creation leaves the count as it was, so without the break this loop would never
        // end.
        while (!token.IsCancellationRequested() && self->Count(id) < maxCount)
            if (!self->CreateNewGiver(id))
                break;
        if (token.IsCancellationRequested())
            co_return;
    }
    // Copied out of the service, so the waits between passes do not depend on it.
    const std::vector<GiverId> ids = self->_staticData->GenerateIds();
    const float interval = self->_staticData->GenerationInterval();
    while (!token.IsCancellationRequested()) {
        // Each pass adds at most one giver per kind. If 3 of 5 were killed, the count goes from 2
        // back to 5 in three passes, one interval apart.
        for (const GiverId id : ids) {
            if (token.IsCancellationRequested())
                co_return;
            const GiverData* data = self->_staticData->GetGiverData(id);
            if (data != nullptr && self->Count(id) < data->MaxCount())
                self->CreateNewGiver(id);
        }
        co_await engine::Delay(interval, token);
    }
}

GiversGenerationService::GiverPtr GiversGenerationService::CreateNewGiver(GiverId id) {
    SpawnPoint* spawnPoint = _spawnPointsProvider->GetSpawnPoint(id);
    if (spawnPoint == nullptr)
        return nullptr;
    return CreateNewGiver(id, spawnPoint->GetRandomPosition());
}

GiversGenerationService::GiverPtr GiversGenerationService::CreateNewGiver(GiverId id,
                                                                          engine::Vector3 position) {
    const std::shared_ptr<GiverList>* list = _givers.Find(id);
    // There is no list for a kind outside AllGivers, nor for any kind once the service is
    // disposed.
    if (list == nullptr) {
        engine::Log::Error("Giver data with id " + ToString(id) + " was not found");
        return nullptr;
    }
    // Needed even with a given position, because the controller keeps the spawn point.
    SpawnPoint* spawnPoint = _spawnPointsProvider->GetSpawnPoint(id);
    if (spawnPoint == nullptr)
        return nullptr;
    const GiverData& data = *_staticData->GetGiverData(id);
    views::givers::UnitGiverView* viewTemplate = ViewTemplate(data);
    views::givers::UnitGiverView* view = nullptr;
    if (!pool::PoolManager::TryGetInstance(view, viewTemplate, position) || view == nullptr) {
        engine::Log::Error("Can't find giver view in pool with name " +
                           (data.View() ? data.View()->name() : std::string()));
        return nullptr;
    }
    const std::shared_ptr<GiverList> kind = *list;
    GiverPtr giver =
        GiverController::Create(id, data, engine::SharedFrom(view), *_factory, spawnPoint, *_currencyService,
                                *_resVisualData, *_currencyStaticData, *_player, kind);
    // Subscribing and listing come before the announcement: a listener then finds the giver in the
    // count, and if it kills the giver at once, the removal still works.
    giver->EventRemoved.Add(this, &GiversGenerationService::OnGiverRemoved);
    kind->push_back(giver);
    EventUnitCreated.Invoke(giver);
    return giver;
}

std::int32_t GiversGenerationService::Count(GiverId id) const {
    const std::shared_ptr<GiverList>* list = _givers.Find(id);
    return list == nullptr ? 0 : static_cast<std::int32_t>((*list)->size());
}

// A known kind gives the live list itself, not a snapshot. A killing hit erases from it, so do not
// hit givers while iterating over it.
std::shared_ptr<const GiversGenerationService::GiverList> GiversGenerationService::GetGivers(
    GiverId id) const {
    const std::shared_ptr<GiverList>* list = _givers.Find(id);
    return list == nullptr ? std::make_shared<const GiverList>() : *list;
}

bool GiversGenerationService::TryGetFirstUnit(GiverId id, GiverPtr& giver) const {
    const std::shared_ptr<GiverList>* list = _givers.Find(id);
    giver = list == nullptr || (*list)->empty() ? nullptr : (*list)->front();
    return giver != nullptr;
}

// Gives a copy, so callers may kill the givers they found while walking the result.
std::vector<GiversGenerationService::GiverPtr> GiversGenerationService::InRange(engine::Vector3 position,
                                                                                float range) const {
    std::vector<GiverPtr> result;
    for (const GiverId id : _givers.Keys())
        for (const GiverPtr& giver : **_givers.Find(id)) {
            // Squares are compared to avoid a root, and the edge counts as inside: with range 3
            // and a giver range of 0, a giver 3 units away gives 9 <= 9 and is included.
            const float reach = range + giver->Range();
            if (engine::Vector3::SqrDistance(giver->Position(), position) <= reach * reach)
                result.push_back(giver);
        }
    return result;
}

engine::Task<GiversGenerationService::GiverPtr> GiversGenerationService::GiverAsync(
    GiverId id, engine::CancellationToken token) {
    GiverPtr first;
    if (TryGetFirstUnit(id, first))
        co_return first;

    const auto source = std::make_shared<engine::TaskCompletionSource<GiverPtr>>();
    // The token can be cancelled after the service is gone. This weak reference tells the callback
    // whether the event still exists.
    const std::weak_ptr<int> alive = _lifetime;
    // The listener has to remove itself, but its id is known only after Add returns, so both share
    // this cell.
    const auto listener = std::make_shared<engine::ListenerId>(0);
    *listener = EventUnitCreated.Add([this, id, source, listener](const GiverPtr& giver) {
        if (giver->Id() != id)
            return;
        EventUnitCreated.Remove(*listener);
        source->TrySetResult(giver);
    });
    const auto stopWaiting = [this, alive, listener, source] {
        if (!alive.expired())
            EventUnitCreated.Remove(*listener);
        source->TrySetCanceled();
    };
    engine::CancellationTokenRegistration registration = token.Register(stopWaiting);
    GiverPtr giver = co_await source->GetTask();
    // The giver has arrived, so a later cancellation has nothing left to stop.
    registration.Dispose();
    co_return giver;
}

// Listeners run first and still find the dead giver in its list and not yet disposed. The search
// comes last because they may have changed the list. Holding the list itself keeps it valid if one
// of them disposes the service; it is then empty and nothing is erased.
void GiversGenerationService::OnGiverRemoved(const GiverPtr& giver) {
    giver->EventRemoved.Remove(this, &GiversGenerationService::OnGiverRemoved);
    const std::shared_ptr<GiverList>* found = _givers.Find(giver->Id());
    if (found == nullptr)
        return;
    const std::shared_ptr<GiverList> list = *found;
    EventUnitRemoved.Invoke(giver);
    giver->Dispose();
    const auto at = std::find(list->begin(), list->end(), giver);
    if (at != list->end())
        list->erase(at);
}

void GiversGenerationService::Dispose() {
    for (const GiverId id : _givers.Keys()) {
        const std::shared_ptr<GiverList> list = *_givers.Find(id);
        // Walks a copy, so changes to the list during a giver's disposal cannot upset the loop.
        const GiverList givers = *list;
        for (const GiverPtr& giver : givers) {
            // Unsubscribed first: givers let go here are not deaths and raise no EventUnitRemoved.
            giver->EventRemoved.Remove(this, &GiversGenerationService::OnGiverRemoved);
            giver->Dispose();
        }
        list->clear();
    }
    _givers.Clear();
    // A repeated call, such as the destructor's after an explicit Dispose, finds no lists and no
    // source.
    if (_cts) {
        _cts->Cancel();
        _cts->Dispose();
        _cts.reset();
    }
    EventUnitCreated.Clear();
    EventUnitRemoved.Clear();
}

}  // namespace zorez::givers
