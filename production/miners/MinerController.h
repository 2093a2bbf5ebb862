#pragma once
// One hired miner: from its creation on it hunts the kind of giver that
// yields what the miners' storage holds least of until its bag is full, then
// carries the bag to the storage and unloads as much of each kind as there is
// room for, waiting sad while a full bag fits nowhere. It never strikes a
// giver that died while it walked or turned: it looks again instead.
//
// Held by shared_ptr: its loop keeps it until the loop ends (Dispose cancels it).
#include <memory>

#include "core/resources/ResReceiver.h"
#include "core/resources/ResSave.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "hunt/givers/GiversGenerationService.h"
#include "hunt/player/BagSizeController.h"
#include "production/miners/IMinerView.h"
#include "production/miners/MinersStorageService.h"

namespace zorez::production {

class MinerController : public std::enable_shared_from_this<MinerController> {
public:
    static constexpr float AttackCoolDown = 0.1f;
    static constexpr float AttackDistance = 1.5f;
    static constexpr float kStartDelay = 1.f;
    static constexpr float kTurnToGiverDuration = 0.2f;
    static constexpr float kTurnToStorageDuration = 0.3f;
    static constexpr float kFreeSpaceCheckInterval = 1.f;

    // The bag over the save shows on the view's bag; the loop starts at once.
    // The giver generation outlives the miner's loop.
    static std::shared_ptr<MinerController> Create(std::shared_ptr<resources::ResSave> bagSave,
                                                   std::shared_ptr<IMinerView> workerView,
                                                   std::shared_ptr<MinersStorageService> minersStorageService,
                                                   givers::GiversGenerationService& giversGenerationService);
    ~MinerController();
    MinerController(const MinerController&) = delete;
    MinerController& operator=(const MinerController&) = delete;

    void SetDamage(int damage) { _damage = damage; }
    void SetBagSize(int size) { _resReceiver->SetSize(size); }
    void SetSpeed(float speed) { _workerView->SetSpeed(speed); }
    resources::ResReceiver& Bag() const { return *_resReceiver; }
    IMinerView& View() const { return *_workerView; }
    int Damage() const { return _damage; }

    void Dispose();

private:
    MinerController(std::shared_ptr<resources::ResSave> bagSave, std::shared_ptr<IMinerView> workerView,
                    std::shared_ptr<MinersStorageService> minersStorageService,
                    givers::GiversGenerationService& giversGenerationService);

    engine::Task<> WorkLoop(engine::CancellationToken token);
    engine::Task<> GoToGiverAndMine(engine::CancellationToken token);
    engine::Task<> MineFromGiver(const std::shared_ptr<givers::GiverController>& giver,
                                 engine::CancellationToken token);
    engine::Task<> GoToStorageAndUnload(engine::CancellationToken token);
    engine::Task<> UnloadToStorage(engine::CancellationToken token);
    engine::Task<> WaitUntilStorageFreeSpace(engine::CancellationToken token);
    bool IsCanUnloadToStorage() const;
    engine::Vector3 BagPosition() const;

    std::shared_ptr<resources::ResSave> _bagSave;
    std::unique_ptr<resources::ResReceiver> _resReceiver;
    std::unique_ptr<player::BagSizeController> _bag;
    std::shared_ptr<IMinerView> _workerView;
    std::shared_ptr<MinersStorageService> _minersStorageService;
    givers::GiversGenerationService* _giversGenerationService;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    int _damage = 0;
};

}  // namespace zorez::production
