#pragma once
// One sale storage in play: its stock and its line of clients. The stock rises
// only when flying items land; items in the air belong to nobody. The first
// client of the line is served, the others wait ServeDistance apart in front
// of the shelf and step forward as the line shortens.
#include <memory>
#include <vector>

#include "core/resources/ResChangeEvent.h"
#include "core/resources/ResId.h"
#include "core/saves/StorageSave.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/async/Delegates.h"
#include "production/clients/ILineClient.h"
#include "production/storages/IStorageView.h"

namespace zorez::production {

class StorageClientsController : public std::enable_shared_from_this<StorageClientsController> {
public:
    static constexpr float ServeDistance = 1.f;
    // How often a waiting client looks again.
    static constexpr float kWaitStep = 0.5f;

    engine::Event<const resources::ResChangeEvent&> EventCountChanged;

    // Shows the stock at once. The view outlives the controller; the save is the
    // record the flights count into, also once the island is left.
    StorageClientsController(IStorageView& view, std::shared_ptr<saves::StorageSave> save, resources::ResId resId);
    StorageClientsController(const StorageClientsController&) = delete;
    StorageClientsController& operator=(const StorageClientsController&) = delete;

    int Count() const { return _save->Count; }
    resources::ResId ResId() const { return _resId; }
    IStorageView& View() const { return *_view; }

    // One item flies from the position onto the shelf and is counted when it lands.
    void AddOne(tools::Delegates::GetVector getPosition);
    // The items fly from the carrier's tray and are counted when all have landed.
    void Add(int amount, IClientResCountView* resCountView);
    // Takes up to the stock at once; the items fly to the tray.
    void Remove(int amount, IClientResCountView* resCountView);

    // The client's whole stay at this shelf: queueing, then taking its order's
    // line of this shelf's resource. The client leaves the line however it ends.
    engine::Task<> WaitInLine(std::shared_ptr<ILineClient> client, engine::CancellationToken token);
    engine::Vector3 PositionByOrder(const ILineClient& client) const;
    bool IsFirstInLine(const ILineClient& client) const;
    // Whether any item of the client's order has been handed over.
    bool IsOrderStarted(const ILineClient& client) const;
    // The client takes what it still needs of this shelf, at most the stock.
    void ProcessClient(ILineClient& client);
    void OnEditorChanges();
    void Dispose();

private:
    engine::Task<> AddOneAsync(tools::Delegates::GetVector getPosition);
    engine::Task<> AddAsync(int amount, IClientResCountView* resCountView);
    void SetCount(int count);
    // Walks the client to its place, and anew to the new place whenever the
    // line moves while it walks: two clients never head for one place.
    engine::Task<> WalkToPlace(std::shared_ptr<ILineClient> client, engine::CancellationToken token);
    int IndexOf(const ILineClient& client) const;
    void Leave(const ILineClient& client);

    IStorageView* _view;
    std::shared_ptr<saves::StorageSave> _save;
    resources::ResId _resId;
    std::vector<std::shared_ptr<ILineClient>> _line;
};

}  // namespace zorez::production
