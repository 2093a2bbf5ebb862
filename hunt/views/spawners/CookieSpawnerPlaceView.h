#pragma once
// The cookie spawner's place on the island, with the spawner it shows once bought.
//
// Authored field, besides those of the place view: "_cookieSpawnerView" (object path).
#include "engine/scene/Ref.h"
#include "hunt/views/spawners/CookieSpawnerView.h"
#include "upgrades/places/BaseLockedPlaceView.h"

namespace zorez::views::spawners {

class CookieSpawnerPlaceView
    : public engine::ComponentOf<CookieSpawnerPlaceView, buildableplace::BaseLockedPlaceView> {
public:
    spawners::CookieSpawnerView* CookieSpawnerView() const { return _cookieSpawnerView.get(); }
    void SetCookieSpawnerView(spawners::CookieSpawnerView* view) { _cookieSpawnerView = view; }

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<spawners::CookieSpawnerView> _cookieSpawnerView;
};

}  // namespace zorez::views::spawners
