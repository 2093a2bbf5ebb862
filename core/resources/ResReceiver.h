#pragma once
// A capacity-limited resource container over a saved count catalog (the
// player's bag, each worker's bag); the size bounds the total of all kinds.
// Every change goes through one add step, which raises Changed and then, while
// no space is left, EventFull (each only when someone listens).
#include <cstdint>
#include <vector>

#include "core/resources/ResChangeEvent.h"
#include "core/resources/ResCount.h"
#include "core/resources/ResId.h"
#include "core/resources/ResSave.h"
#include "engine/core/Event.h"

namespace zorez::resources {

class ResReceiver {
public:
    engine::Event<const ResChangeEvent&> Changed;
    engine::Event<> EventFull;

    // The catalog outlives the container.
    explicit ResReceiver(ResSave& save) : _currencySaveData(&save) {}
    ResReceiver(const ResReceiver&) = delete;
    ResReceiver& operator=(const ResReceiver&) = delete;

    std::int32_t Size() const { return _size; }
    // Sets the capacity; raises nothing and removes nothing.
    void SetSize(std::int32_t size) { _size = size; }
    std::int32_t TotalCount() const { return _currencySaveData->TotalCount(); }
    // Negative when the size was set below the total.
    std::int32_t SizeLeft() const { return _size - TotalCount(); }
    bool IsCanAdd(std::int32_t amount) const { return SizeLeft() >= amount; }
    bool IsFull() const { return SizeLeft() <= 0; }
    bool IsEmpty() const { return TotalCount() <= 0; }
    bool IsEmpty(ResId id) const { return Count(id) <= 0; }
    std::int32_t Count(ResId id) const { return _currencySaveData->Count(id); }
    bool IsHave(ResId id, std::int32_t amount) const { return Count(id) >= amount; }
    std::vector<ResId> GetIds() const { return _currencySaveData->GetIds(); }

    // Adds as much as fits (also nothing); gives the amount added.
    std::int32_t Put(ResId id, std::int32_t maxAmount);
    // Adds the whole count when it fits; otherwise nothing changes and nothing is raised.
    bool TryPut(ResId id, std::int32_t count);
    bool TryPut(const ResCount& count) { return TryPut(count.Id(), count.Count()); }
    // Removes up to maxAmount of the kind; gives the amount removed.
    std::int32_t Get(ResId id, std::int32_t maxAmount);
    // Removes everything, kind by kind.
    void Clear();

    // Drops the listeners of Changed; those of EventFull stay.
    void Dispose() { Changed.Clear(); }

private:
    void AddStep(ResId id, std::int32_t amount);

    std::int32_t _size = 0;
    ResSave* _currencySaveData;
};

}  // namespace zorez::resources
