#pragma once
// Wraps an IntCatalog and announces every change made through it with an
// IntChangeSaveDataEvent<T> (id, new count, previous count), raised only when
// someone listens. Changes made to the catalog directly go unannounced. The
// catalog must outlive the service.
#include <cstdint>

#include "core/saves/IntCatalog.h"
#include "core/saves/IntChangeSaveDataEvent.h"
#include "engine/core/Event.h"

namespace zorez::saves {

template <class T>
class IntCountService {
public:
    engine::Event<const IntChangeSaveDataEvent<T>&> EventChanged;

    explicit IntCountService(IntCatalog<T>& catalog) : _catalog(&catalog) {
        _catalog->EventChangedInEditor.Add(this, &IntCountService::OnChangedInEditor);
    }
    ~IntCountService() { Dispose(); }
    IntCountService(const IntCountService&) = delete;
    IntCountService& operator=(const IntCountService&) = delete;

    void Dispose() {
        if (!_subscribed)
            return;
        _subscribed = false;
        _catalog->EventChangedInEditor.Remove(this, &IntCountService::OnChangedInEditor);
    }

    std::int32_t GetCount(T id) const { return _catalog->Count(id); }
    std::int32_t TotalCount() const { return _catalog->TotalCount(); }

    // Announces the count read back afterwards (0 when the entry was removed),
    // also when it did not change.
    void Add(T id, std::int32_t count) {
        const std::int32_t previous = _catalog->Count(id);
        _catalog->Add(id, count);
        Announce(id, previous);
    }

    // Announces the count read back afterwards: 0, not the argument, when a count
    // of 0 or less removed the entry.
    void Set(T id, std::int32_t count) {
        const std::int32_t previous = _catalog->Count(id);
        _catalog->Set(id, count);
        Announce(id, previous);
    }

    void Reset(T id) { _catalog->Reset(id); }
    void Reset() { _catalog->Reset(); }

    // Passes an editor change of the catalog on to this service's listeners.
    void OnChangedInEditor(const IntChangeSaveDataEvent<T>& dataEvent) {
        if (EventChanged.HasListeners())
            EventChanged.Invoke(dataEvent);
    }

private:
    void Announce(T id, std::int32_t previous) {
        if (EventChanged.HasListeners())
            EventChanged.Invoke(IntChangeSaveDataEvent<T>(id, _catalog->Count(id), previous));
    }

    IntCatalog<T>* _catalog;
    bool _subscribed = true;
};

}  // namespace zorez::saves
