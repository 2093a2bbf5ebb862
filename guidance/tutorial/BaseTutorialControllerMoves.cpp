// The guide moves of the tutorial between converters, storages and the cashier zone.
#include <functional>
#include <memory>

#include "core/hud/TutorialArrow.h"
#include "core/resources/ResReceiver.h"
#include "engine/core/Log.h"
#include "guidance/tutorial/BaseTutorialController.h"
#include "guidance/tutorial/EventWaits.h"
#include "hunt/views/player/StopZoneView.h"
#include "production/cashiers/CashiersService.h"
#include "production/converters/ConvertersService.h"
#include "production/storages/StorageService.h"

namespace zorez::tutorial {

namespace {

using resources::ResChangeEvent;
using resources::ResId;

// Relies on the order of the enum: ids from Converted_1 upwards are products, those below are raw.
// A raw resource added after Converted_1 would be sent to a storage instead of a converter.
bool IsProduct(ResId id) { return static_cast<int>(id) >= static_cast<int>(ResId::Converted_1); }

void LogNoConverter(ResId id) { engine::Log::ErrorF("Tutorial: no converter {} found", resources::ToString(id)); }

}  // namespace

// The id is that of the converter's product, and its input is looked up from it. The guide ends at
// the first drop of that input in the bag, not when all of it is handed over. The bag isn't tested
// beforehand, so without any input the wait lasts until some has been picked up and given.
engine::Task<> BaseTutorialController::MoveToConverterInZone(engine::CancellationToken token, ResId id) {
    auto self = engine::SharedFrom(this);
    production::ConverterController* converter = nullptr;
    if (!_convertersService->TryGetConverter(id, converter)) {
        LogNoConverter(id);
        co_return;
    }
    // Without a zone the arrow stays as it was, but the wait below still runs.
    if (views::player::StopZoneView* zone = converter->View().InStopZoneView())
        _tutorialArrow->SetTarget(zone->Position());
    const ResId input = _convertersService->GetInId(id);
    resources::ResReceiver* bag = _resReceiver;
    EventWaits::Getter<const ResChangeEvent&> changed = [bag] { return &bag->Changed; };
    std::function<bool(const ResChangeEvent&)> gaveSome = [input](const ResChangeEvent& change) {
        return change.Id() == input && change.Difference() < 0;
    };
    engine::Task<ResChangeEvent> fed = EventWaits::NextOf(changed, gaveSome, token);
    co_await fed;
    _tutorialArrow->ResetTarget();
}

// The count is compared with the bag's whole stock of the product, not with what is picked up from
// now on. With count 3 and 1 held, a pickup of one leaves 2 and the wait goes on; the next makes 3
// and ends it. Raw ids and counts below 1 return at once.
engine::Task<> BaseTutorialController::MoveToConverterOutZone(engine::CancellationToken token, ResId resId,
                                                              int count) {
    auto self = engine::SharedFrom(this);
    if (count <= 0 || !IsProduct(resId)) co_return;
    resources::ResReceiver* bag = _resReceiver;
    // Has to come before the arrow is set: freeing space guides the player elsewhere and resets
    // the same arrow at its end.
    if (bag->IsFull()) co_await FreeSomeBagSpaceTask(token);
    production::ConverterController* converter = nullptr;
    if (!_convertersService->TryGetConverter(resId, converter)) {
        LogNoConverter(resId);
        co_return;
    }
    if (views::player::StopZoneView* zone = converter->View().OutStopZoneView())
        _tutorialArrow->SetTarget(zone->Position());
    EventWaits::Getter<const ResChangeEvent&> changed = [bag] { return &bag->Changed; };
    std::function<bool(const ResChangeEvent&)> holdsEnough = [bag, resId, count](const ResChangeEvent& change) {
        return change.Id() == resId && change.Difference() >= 1 && bag->Count(resId) >= count;
    };
    engine::Task<ResChangeEvent> taken = EventWaits::NextOf(changed, holdsEnough, token);
    co_await taken;
    _tutorialArrow->ResetTarget();
}

// Returns at once when none of the product is held, since the wait needs a change that brings the
// amount to zero and an absent product can't give one.
engine::Task<> BaseTutorialController::MoveToStorage(engine::CancellationToken token, ResId resId) {
    auto self = engine::SharedFrom(this);
    resources::ResReceiver* bag = _resReceiver;
    if (!IsProduct(resId) || bag->Count(resId) <= 0) co_return;
    std::shared_ptr<production::StorageClientsController> storage;
    if (!_storageService->TryGetController(resId, storage)) {
        engine::Log::ErrorF("Tutorial: no storage of {} found", resources::ToString(resId));
        co_return;
    }
    if (views::player::StopZoneView* zone = storage->View().StopZoneView()) _tutorialArrow->SetTarget(zone->Position());
    EventWaits::Getter<const ResChangeEvent&> changed = [bag] { return &bag->Changed; };
    // A partial hand-over, say from 4 to 1, keeps the guide going; the change from 1 to 0 ends it.
    std::function<bool(const ResChangeEvent&)> emptied = [resId](const ResChangeEvent& change) {
        return change.Id() == resId && change.NewAmount() <= 0;
    };
    engine::Task<ResChangeEvent> stored = EventWaits::NextOf(changed, emptied, token);
    co_await stored;
    _tutorialArrow->ResetTarget();
}

// Guides a single sale: the first EventSell of this resource ends it, whatever its count. The
// overload that takes a quest calls this one in its loop.
engine::Task<> BaseTutorialController::SellTask(engine::CancellationToken token, ResId resId) {
    auto self = engine::SharedFrom(this);
    production::CashiersService* cashiers = _cashiersService;
    _tutorialArrow->SetTarget(cashiers->PlayerStopZonePosition());
    EventWaits::Getter<const resources::ResCount&> sold = [cashiers] { return &cashiers->EventSell; };
    std::function<bool(const resources::ResCount&)> isThis = [resId](const resources::ResCount& sale) {
        return sale.Id() == resId;
    };
    engine::Task<resources::ResCount> sale = EventWaits::NextOf(sold, isThis, token);
    co_await sale;
    _tutorialArrow->ResetTarget();
}

// Waits for the next EventStopped and doesn't look at whether the converter is running at the time
// of the call.
engine::Task<> BaseTutorialController::WaitUntilConversionStopped(engine::CancellationToken token, ResId resId) {
    auto self = engine::SharedFrom(this);
    production::ConverterController* converter = nullptr;
    if (!IsProduct(resId) || !_convertersService->TryGetConverter(resId, converter)) {
        LogNoConverter(resId);
        co_return;
    }
    EventWaits::Getter<> stopped = [converter] { return &converter->EventStopped; };
    engine::Task<> stop = EventWaits::Next(stopped, token);
    co_await stop;
}

// Products go to their storage until none is left, raw resources to the first converter that takes
// them, where the first drop is enough.
engine::Task<> BaseTutorialController::GetRidOfResInBagTask(ResId resId, engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    if (_resReceiver->Count(resId) <= 0) co_return;
    if (IsProduct(resId)) {
        co_await MoveToStorage(token, resId);
        co_return;
    }
    const std::vector<ResId> converters = _convertersService->GetConverterIdsWithThisInput(resId);
    // Also guards front() below, which is undefined on an empty vector.
    if (converters.empty()) {
        engine::Log::ErrorF("Tutorial: no converter takes {}", resources::ToString(resId));
        co_return;
    }
    co_await MoveToConverterInZone(token, converters.front());
}

// Gets rid of the resource held in the largest number. The strict comparison lets the first of
// equals win: with counts 4, 7 and 7 the second id is chosen. In an empty bag Res_1 stays chosen
// with a count of zero, and GetRidOfResInBagTask returns at once.
engine::Task<> BaseTutorialController::FreeSomeBagSpaceTask(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    ResId most = ResId::Res_1;
    int mostCount = 0;
    for (ResId id : _resReceiver->GetIds()) {
        const int count = _resReceiver->Count(id);
        if (count > mostCount) {
            most = id;
            mostCount = count;
        }
    }
    co_await GetRidOfResInBagTask(most, token);
}

engine::Task<> BaseTutorialController::FreeAllBagSpaceTask(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    if (_resReceiver->IsEmpty()) co_return;
    // One id after another, because the guides share a single arrow.
    for (ResId id : _resReceiver->GetIds()) co_await GetRidOfResInBagTask(id, token);
}

}  // namespace zorez::tutorial
