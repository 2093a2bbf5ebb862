#pragma once
// Wraps a BigValueCatalog and announces every change made through it with a
// BigValueChangeSaveDataEvent<T> (id, new amount, previous amount), raised only
// when someone listens. Changes made to the catalog directly go unannounced. The
// catalog must outlive the service.
#include "core/saves/BigValueCatalog.h"
#include "core/saves/BigValueChangeSaveDataEvent.h"
#include "engine/core/Event.h"
#include "framework/numbers/BigValue.h"

namespace zorez::saves {

template <class T>
class BigValueCountService {
public:
    using BigValue = numbers::BigValue;

    engine::Event<const BigValueChangeSaveDataEvent<T>&> EventChanged;

    explicit BigValueCountService(BigValueCatalog<T>& catalog) : _catalog(&catalog) {
        _catalog->EventChangedInEditor.Add(this, &BigValueCountService::OnChangedInEditor);
    }
    ~BigValueCountService() { Dispose(); }
    BigValueCountService(const BigValueCountService&) = delete;
    BigValueCountService& operator=(const BigValueCountService&) = delete;

    void Dispose() {
        if (!_subscribed)
            return;
        _subscribed = false;
        _catalog->EventChangedInEditor.Remove(this, &BigValueCountService::OnChangedInEditor);
    }

    BigValue GetCount(T id) const { return _catalog->Count(id); }
    BigValue TotalCount() const { return _catalog->TotalCount(); }

    // Announces the amount read back afterwards (0 when the entry was removed),
    // also when it did not change.
    void Add(T id, const BigValue& count) {
        BigValue previous = _catalog->Count(id);
        _catalog->Add(id, count);
        Announce(id, std::move(previous));
    }

    // Announces the amount read back afterwards: 0, not the argument, when an
    // amount of 0 or less removed the entry.
    void Set(T id, const BigValue& count) {
        BigValue previous = _catalog->Count(id);
        _catalog->Set(id, count);
        Announce(id, std::move(previous));
    }

    void Reset(T id) { _catalog->Reset(id); }
    void Reset() { _catalog->Reset(); }

    // Passes an editor change of the catalog on to this service's listeners.
    void OnChangedInEditor(const BigValueChangeSaveDataEvent<T>& dataEvent) {
        if (EventChanged.HasListeners())
            EventChanged.Invoke(dataEvent);
    }

private:
    void Announce(T id, BigValue previous) {
        if (EventChanged.HasListeners())
            EventChanged.Invoke(BigValueChangeSaveDataEvent<T>(id, _catalog->Count(id), std::move(previous)));
    }

    BigValueCatalog<T>* _catalog;
    bool _subscribed = true;
};

}  // namespace zorez::saves
