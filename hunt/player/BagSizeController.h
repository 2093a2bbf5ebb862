#pragma once
// Pairs a bag with its model: after every change of the bag (also one of zero)
// the model shows the total against the size. A change of the size alone shows
// with the next change.
#include "core/resources/IResBag.h"
#include "core/resources/ResReceiver.h"
#include "hunt/player/IBagView.h"

namespace zorez::player {

class BagSizeController final : public resources::IResBag {
public:
    // The bag and the view outlive the controller.
    BagSizeController(resources::ResReceiver& playerBag, views::player::IBagView& bagView);
    ~BagSizeController() override { Dispose(); }
    BagSizeController(const BagSizeController&) = delete;
    BagSizeController& operator=(const BagSizeController&) = delete;

    resources::ResReceiver& PlayerBag() const override { return *_playerBag; }
    engine::Transform* Transform() const override { return _bagView->Transform(); }

    void Dispose();

private:
    void OnBagChanged(const resources::ResChangeEvent&);

    resources::ResReceiver* _playerBag;
    views::player::IBagView* _bagView;
    bool _subscribed = true;
};

}  // namespace zorez::player
