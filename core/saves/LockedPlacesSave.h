#pragma once
// The places' sub-save: the unlock flag of each place and its part payment.
#include <memory>

#include "core/saves/BoolCatalog.h"
#include "core/saves/PartPaySave.h"
#include "core/saves/PlaceId.h"
#include "engine/core/Event.h"

namespace zorez::saves {

class LockedPlacesSave {
public:
    engine::Event<> EventDataChangedInEditor;

    BoolCatalog<places::PlaceId>& UnlockState() { return _unlockState; }
    const BoolCatalog<places::PlaceId>& UnlockState() const { return _unlockState; }
    PartPaySave<places::PlaceId>& PayState() { return _payState; }
    const PartPaySave<places::PlaceId>& PayState() const { return _payState; }

    // Every place locked and unpaid again, raising nothing.
    void Reset() {
        _unlockState.Reset();
        _payState.Reset();
    }
    void OnChangeInEditor() {
        if (EventDataChangedInEditor.HasListeners()) EventDataChangedInEditor.Invoke();
    }

    std::shared_ptr<LockedPlacesSave> Clone() const { return std::make_shared<LockedPlacesSave>(*this); }

    template <class Archive>
    void serialize(Archive& archive) {
        archive(_unlockState, _payState);
    }

private:
    BoolCatalog<places::PlaceId> _unlockState;
    PartPaySave<places::PlaceId> _payState;
};

}  // namespace zorez::saves
