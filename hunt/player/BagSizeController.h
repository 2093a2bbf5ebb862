#pragma once
// Pairs a bag with its model: after every change of the bag (also one of zero)
// the model shows the total against the size. A change of the size alone shows
// with the next change. Header-only, because the pick-up collector of the core
// layer holds it too.
#include "core/resources/ResReceiver.h"
#include "hunt/player/IBagView.h"

namespace zorez::player {

class BagSizeController {
public:
    // The bag and the view outlive the controller.
    BagSizeController(resources::ResReceiver& playerBag, views::player::IBagView& bagView)
        : _playerBag(&playerBag), _bagView(&bagView) {
        _playerBag->Changed.Add(this, &BagSizeController::OnBagChanged);
    }
    ~BagSizeController() { Dispose(); }
    BagSizeController(const BagSizeController&) = delete;
    BagSizeController& operator=(const BagSizeController&) = delete;

    resources::ResReceiver& PlayerBag() const { return *_playerBag; }
    engine::Transform* Transform() const { return _bagView->Transform(); }

    void Dispose() {
        if (!_subscribed) return;
        _subscribed = false;
        _playerBag->Changed.Remove(this, &BagSizeController::OnBagChanged);
    }

private:
    void OnBagChanged(const resources::ResChangeEvent&) { _bagView->SetSize(_playerBag->TotalCount(), _playerBag->Size()); }

    resources::ResReceiver* _playerBag;
    views::player::IBagView* _bagView;
    bool _subscribed = true;
};

}  // namespace zorez::player
