#pragma once
// A locked place: keeps its view's reasons current and shows them in the
// tooltip when the player stops in its zone.
#include <memory>

#include "upgrades/features/FeatureUnlockService.h"
#include "upgrades/places/IStopZone.h"
#include "upgrades/places/LockedPlaceView.h"

namespace zorez::buildplaces {

template <class T>
class UnlockPlaceController {
public:
    engine::Event<T> EventUnlocked;

    // The view and the feature service outlive the controller.
    UnlockPlaceController(T id, views::buildableplace::LockedPlaceView& view,
                          features::FeatureUnlockService<T>& featureUnlockService, const places::StopZoneFactory& zones)
        : _view(&view), _featureUnlockService(&featureUnlockService), _id(id) {
        // The feature events may still reach a disposed controller in the raise that removed it.
        _unlocked = featureUnlockService.EventUnlocked.Add([this, alive = _alive](T unlocked) {
            if (*alive) OnUnlocked(unlocked);
        });
        _updated = featureUnlockService.EventUpdated.Add([this, alive = _alive](T updated) {
            if (*alive && updated == _id) UpdateView();
        });
        UpdateView();
        _stopZone = zones(view.StopZoneView(), true);
        _stopped = _stopZone->EventPlayerStopped().Add([this] {
            if (auto* v = _view.get()) v->OnPlayerStopped();
        });
        _moved = _stopZone->EventMove().Add([this] {
            if (auto* v = _view.get()) v->OnPlayerMoved();
        });
    }
    UnlockPlaceController(const UnlockPlaceController&) = delete;
    UnlockPlaceController& operator=(const UnlockPlaceController&) = delete;

    void UpdateView() {
        if (auto* v = _view.get()) v->SetReasons(_featureUnlockService->GetConditionsDescriptions(_id));
    }

    void Dispose() {
        *_alive = false;
        if (_stopZone) {
            _stopZone->EventPlayerStopped().Remove(_stopped);
            _stopZone->EventMove().Remove(_moved);
            _stopZone->Dispose();
        }
        _featureUnlockService->EventUnlocked.Remove(_unlocked);
        _featureUnlockService->EventUpdated.Remove(_updated);
    }

private:
    void OnUnlocked(T id) {
        if (id == _id && EventUnlocked.HasListeners()) EventUnlocked.Invoke(id);
    }

    engine::Ref<views::buildableplace::LockedPlaceView> _view;
    features::FeatureUnlockService<T>* _featureUnlockService;
    T _id;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::unique_ptr<places::IStopZone> _stopZone;
    engine::ListenerId _unlocked = 0, _updated = 0, _stopped = 0, _moved = 0;
};

}  // namespace zorez::buildplaces
