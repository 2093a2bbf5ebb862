/*
 * Spawns clients on a timer, tracks the live ones by storage id and hands one to callers that ask.
 * Generation picks the id, AddClient enters the new client in _clients and its data in the shared
 * game state, and OnLifeCircleCompleted takes both out again when the client reports its end.
 * _tokenSource stops the spawn loop, while the separate timed source covers only the return from a
 * temporary interval. The service has to be owned by a shared_ptr, because its coroutines hold it
 * through shared_from_this.
 */
#include "production/clients/ClientsService.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Random.h"
#include "framework/pool/PoolManager.h"

namespace zorez::production {

std::shared_ptr<ClientsService> ClientsService::Create(
    interfaces::IGetPosition& view, const GenerationSettings& generationSettings, CashiersService& cashiersService,
    StorageService& storageService, std::shared_ptr<game::GameDataState> gameDataState,
    std::shared_ptr<player::PlayerMoveController> playerMoveController) {
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    return std::shared_ptr<ClientsService>(new ClientsService(view, generationSettings, cashiersService,
                                                              storageService, std::move(gameDataState),
                                                              std::move(playerMoveController)));
}

ClientsService::ClientsService(interfaces::IGetPosition& view, const GenerationSettings& generationSettings,
                               CashiersService& cashiersService, StorageService& storageService,
                               std::shared_ptr<game::GameDataState> gameDataState,
                               std::shared_ptr<player::PlayerMoveController> playerMoveController)
    : _view(&view),
      _generationSettings(&generationSettings),
      _cashiersService(&cashiersService),
      _storageService(&storageService),
      _gameDataState(std::move(gameDataState)),
      _playerMoveController(std::move(playerMoveController)),
      _timedIntervalTokenSource(std::make_unique<engine::CancellationTokenSource>()),
      _generationInterval(generationSettings.GenerationInterval()) {}

void ClientsService::StartGeneration() { engine::Forget(Generation(_tokenSource.Token())); }

engine::Task<> ClientsService::Generation(engine::CancellationToken token) {
    // Keeps the service alive while the loop is suspended; Dispose ends the loop through the
    // token.
    auto self = shared_from_this();
    while (!token.IsCancellationRequested()) {
        // Read again each round, since the set of enabled storages can change between waits.
        const std::vector<resources::ResId> ids = _storageService->GetEnabledControllers();
        if (!ids.empty()) {
            // The modulo walks the ids in turn: with three ids, indices 0, 1, 2, 3 pick entries 0,
            // 1, 2, 0. The index moves on even when the picked storage is full, so one full
            // storage costs its turn but does not block the others.
            const resources::ResId id = ids[static_cast<std::size_t>(_lastClientIndex) % ids.size()];
            ++_lastClientIndex;
            if (GetClientsCount(id) < _generationSettings->MaxClientsCount()) AddClient(id);
        }
        co_await engine::Delay(_generationInterval, token);
    }
}

int ClientsService::GetClientsCount(resources::ResId resId) const {
    const auto* clients = _clients.Find(resId);
    return clients != nullptr ? static_cast<int>(clients->size()) : 0;
}

void ClientsService::AddClient(resources::ResId id) {
    std::vector<resources::ResCount> order;
    for (const resources::ResCount& line : _generationSettings->GetClientOptionByResId(id)) {
        std::shared_ptr<StorageClientsController> storage;
        if (_storageService->TryGetController(line.Id(), storage)) order.push_back(line);
    }
    // Leaving before the pool is asked means no view is taken for a client with nothing to order.
    if (order.empty()) return;
    auto data = std::make_shared<ClientData>(std::move(order));
    views::clients::ClientView* view = nullptr;
    // A failed request needs no undoing, because the game state and _clients are changed only
    // further down.
    if (!pool::PoolManager::TryGetInstance(view, _generationSettings->ClientView(), _view->Position())) return;
    auto client = ClientController::Create(std::make_shared<production::ClientDataController>(data), *view,
                                           *_cashiersService, *_storageService, *_playerMoveController,
                                           _generationSettings->ClientLeaveTime());
    // This is the same pointer the client's data controller was built on, and
    // OnLifeCircleCompleted searches the list by it.
    _gameDataState->Clients().push_back(data);
    if (auto* clients = _clients.Find(id))
        clients->push_back(client);
    else
        _clients.Set(id, std::vector<std::shared_ptr<ClientController>>{client});
    // Tracking and subscribing come before StartLifeCycle, so even a life cycle that ended during
    // the start would be noticed and its client found in _clients.
    client->EventClientLifeCycleCompleted.Add(this, &ClientsService::OnLifeCircleCompleted);
    client->StartLifeCycle();
    if (EventClientAdded.HasListeners()) EventClientAdded.Invoke(*client);
}

void ClientsService::OnLifeCircleCompleted(ClientController& client) {
    auto& clients = _gameDataState->Clients();
    const auto data = std::find(clients.begin(), clients.end(), client.ClientDataController().DataPtr());
    if (data != clients.end()) clients.erase(data);
    client.EventClientLifeCycleCompleted.Remove(this, &ClientsService::OnLifeCircleCompleted);
    // Keeps the client alive until its Dispose below.
    std::shared_ptr<ClientController> removed;
    // The event carries no storage id, so each list is searched until the client turns up.
    for (auto& [id, list] : _clients) {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&client](const auto& entry) { return entry.get() == &client; });
        if (found == list.end()) continue;
        removed = *found;
        list.erase(found);
        break;
    }
    // Listeners run between removal and Dispose: GetClientsCount no longer includes the client,
    // yet it has not been disposed.
    if (EventClientRemoved.HasListeners()) EventClientRemoved.Invoke(client);
    client.Dispose();
}

engine::Task<std::shared_ptr<ClientController>> ClientsService::GiverAsync(engine::CancellationToken token) {
    for (const auto& [id, list] : _clients)
        if (!list.empty())
            co_return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    auto self = shared_from_this();
    auto next = std::make_shared<engine::TaskCompletionSource<std::shared_ptr<ClientController>>>();
    // The callbacks need the listener's id to remove it, but Add returns that id only after the
    // callback exists, so both share this holder.
    auto listener = std::make_shared<engine::ListenerId>();
    *listener = EventClientAdded.Add([this, next, listener](ClientController& client) {
        EventClientAdded.Remove(*listener);
        next->TrySetResult(client.shared_from_this());
    });
    engine::CancellationTokenRegistration registration = token.Register([this, next, listener] {
        EventClientAdded.Remove(*listener);
        next->TrySetCanceled();
    });
    std::shared_ptr<ClientController> client;
    bool cancelled = false;
    try {
        client = co_await next->GetTask();
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is only noted here and thrown again below, so the registration is disposed
        // on this path as well as on success.
        cancelled = true;
    }
    registration.Dispose();
    if (cancelled) throw engine::OperationCanceledException();
    co_return client;
}

void ClientsService::SetGenerationInterval(float interval, float duration) {
    _generationInterval = interval;
    if (duration <= 0.f) return;
    // Drops the pending reset so that an older countdown does not cut the new one short: 10
    // seconds requested at second 0 and again at second 6 should end at second 16, not 10.
    _timedIntervalTokenSource->Cancel();
    _timedIntervalTokenSource->Dispose();
    // A cancelled source stays cancelled, so each countdown needs a new one.
    _timedIntervalTokenSource = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(ResetIntervalAfter(duration, _timedIntervalTokenSource->Token()));
}

engine::Task<> ClientsService::ResetIntervalAfter(float duration, engine::CancellationToken token) {
    auto self = shared_from_this();
    co_await engine::Delay(duration, token);
    ResetGenerationInterval();
}

void ClientsService::ResetGenerationInterval() { _generationInterval = _generationSettings->GenerationInterval(); }

void ClientsService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    for (auto& [id, list] : _clients)
        for (const auto& client : list) {
            // Unsubscribing first keeps a completion raised during Dispose from erasing entries of
            // the list being walked. These clients leave without EventClientRemoved.
            client->EventClientLifeCycleCompleted.Remove(this, &ClientsService::OnLifeCircleCompleted);
            client->Dispose();
        }
    _clients.Clear();
    _timedIntervalTokenSource->Cancel();
    _timedIntervalTokenSource->Dispose();
    _tokenSource.Cancel();
    _tokenSource.Dispose();
}

}  // namespace zorez::production
