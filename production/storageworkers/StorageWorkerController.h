#pragma once
// One hired storage worker: after a 1 s start it fetches products from the
// converter of the least stocked storage whose converter has products
// waiting, walks them to that storage and unloads them, over and over. With
// nothing to fetch it looks sad and looks again every second. Its bag lives
// only while the island runs.
#include <memory>

#include "core/resources/ResReceiver.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "hunt/player/PlayerMoveController.h"
#include "production/converters/ConvertersService.h"
#include "production/storages/StorageService.h"
#include "production/storageworkers/IStorageWorkerView.h"

namespace zorez::production {

class StorageWorkerController : public std::enable_shared_from_this<StorageWorkerController> {
public:
    static constexpr float kStartDelay = 1.f;
    static constexpr float kSadRecheck = 1.f;
    static constexpr float kHandOverWait = 0.5f;

    // Every argument outlives the controller; the bag is the worker's own.
    StorageWorkerController(IStorageWorkerView& view, std::shared_ptr<resources::ResReceiver> resReceiver,
                            const ConvertersService& convertersService, const StorageService& storageService,
                            const player::PlayerMoveController& playerMoveController);
    StorageWorkerController(const StorageWorkerController&) = delete;
    StorageWorkerController& operator=(const StorageWorkerController&) = delete;

    resources::ResReceiver& Bag() const { return *_resReceiver; }
    void SetBagSize(int size) { _resReceiver->SetSize(size); }
    void SetSpeed(float speed) { _view->SetSpeed(speed); }
    // The converter to fetch from: that of the least stocked storage (the
    // storages' order on a tie) with at least one product waiting; none when
    // no storage has one.
    ConverterController* FindConverter() const;
    // Starts the work cycle without waiting.
    void StartWork();
    void Dispose();

private:
    engine::Task<> Work(engine::CancellationToken token);
    engine::Task<> ConverterPass(engine::CancellationToken token);
    engine::Task<> StoragePass(engine::CancellationToken token);

    std::shared_ptr<resources::ResReceiver> _resReceiver;
    IStorageWorkerView* _view;
    const ConvertersService* _convertersService;
    const StorageService* _storageService;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace zorez::production
