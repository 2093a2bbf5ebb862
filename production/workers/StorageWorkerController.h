#pragma once
// One hired storage worker. Its work cycle, once started: after 1 s, over and
// over, fetch products from the converter whose sale storage holds the fewest
// products (looking sad and asking again every second while none has any),
// then walk each kind it carries to its storage and unload it all.
//
// Held by shared_ptr: its cycle keeps it until the cycle ends (Dispose cancels it).
#include <memory>

#include "core/resources/ResReceiver.h"
#include "core/resources/ResSave.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "production/converters/ConvertersService.h"
#include "production/storages/StorageService.h"
#include "production/workers/IStorageWorkerView.h"

namespace zorez::production {

class StorageWorkerController : public std::enable_shared_from_this<StorageWorkerController> {
public:
    static constexpr float kStartDelay = 1.f;
    static constexpr float kConverterCheckInterval = 1.f;
    static constexpr float kHandOverPause = 0.5f;

    // The services outlive the worker's cycle; the view looks at the player's transform.
    StorageWorkerController(std::shared_ptr<IStorageWorkerView> view, std::shared_ptr<resources::ResSave> bagSave,
                            ConvertersService& convertersService, StorageService& storageService,
                            engine::Transform* playerTransform);
    ~StorageWorkerController();
    StorageWorkerController(const StorageWorkerController&) = delete;
    StorageWorkerController& operator=(const StorageWorkerController&) = delete;

    void SetBagSize(int size) { _resReceiver->SetSize(size); }
    void SetSpeed(float speed) { _view->SetSpeed(speed); }
    resources::ResReceiver& Bag() const { return *_resReceiver; }
    IStorageWorkerView& View() const { return *_view; }

    // Starts the work cycle without waiting for it.
    void StartWork();
    // The converter of the storage that holds the fewest products among those
    // whose converter has some; the storage service's order on a tie.
    ConverterController* FindBestConverter() const;

    void Dispose();

private:
    engine::Task<> WorkCycle(engine::CancellationToken token);
    engine::Task<> ConverterPass(engine::CancellationToken token);
    engine::Task<> StoragePass(engine::CancellationToken token);

    std::shared_ptr<IStorageWorkerView> _view;
    std::shared_ptr<resources::ResSave> _bagSave;
    std::unique_ptr<resources::ResReceiver> _resReceiver;
    ConvertersService* _convertersService;
    StorageService* _storageService;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace zorez::production
