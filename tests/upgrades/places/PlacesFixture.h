/*
 * Holds the state that the place tests share and the path a stop takes through it. Start() gives
 * the service a factory that makes a FakeStopZone per zone view, keeps it in zones and hands back
 * a ZoneHandle to it. A test calls Stop() on the zone that Zone() finds, the subscribed handlers
 * run, and the outcome shows in save, in the view objects and in events. Places and data go in
 * before Start().
 */
#pragma once
// An island's places built in code: per place a view with its locked look,
// pay view, building and camera, zones that a test stops in or moves from,
// and the places' service over a fresh save.
#include <memory>
#include <string>
#include <vector>

#include "core/currencies/CurrencySaveData.h"
#include "core/currencies/CurrencyService.h"
#include "core/saves/LockedPlacesSave.h"
#include "engine/haptics/HapticsOutput.h"
#include "engine/haptics/RecordingHapticsOutput.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/feedback/AnimationsFactory.h"
#include "tests/support/EngineFixture.h"
#include "hunt/views/player/StopZoneView.h"
#include "upgrades/places/BaseLockedPlaceView.h"
#include "upgrades/places/LockedPlacesService.h"

namespace zorez::testing {

// A zone the test drives: Stop() is a release inside the circle, Move() a press.
class FakeStopZone : public places::IStopZone {
public:
    engine::Event<>& EventPlayerStopped() override { return _stopped; }
    engine::Event<>& EventMove() override { return _move; }
    void AddListeners() override { listening = true; }
    void RemoveListeners() override { listening = false; }
    // Clearing the events drops the handlers, so a later Stop() calls nobody. The disposed mark
    // makes Zone() pass over this one.
    void Dispose() override {
        disposed = true;
        _stopped.Clear();
        _move.Clear();
    }

    // Does nothing while listening is off, so a zone made or left without listeners stays silent
    // in a test.
    void Stop() {
        if (listening) _stopped.Invoke();
    }
    void Move() {
        if (listening) _move.Invoke();
    }

    // The view this zone was made for; Zone() compares it to find the right entry.
    views::player::StopZoneView* view = nullptr;
    bool listening = false;
    bool disposed = false;

private:
    engine::Event<> _stopped;
    engine::Event<> _move;
};

// What a controller owns: forwards to a zone the test keeps.
class ZoneHandle : public places::IStopZone {
public:
    // The handle goes away with its controller while the shared zone lives on in zones, so a test
    // can still call Stop() on it afterwards.
    explicit ZoneHandle(std::shared_ptr<FakeStopZone> zone) : _zone(std::move(zone)) {}
    engine::Event<>& EventPlayerStopped() override { return _zone->EventPlayerStopped(); }
    engine::Event<>& EventMove() override { return _zone->EventMove(); }
    void AddListeners() override { _zone->AddListeners(); }
    void RemoveListeners() override { _zone->RemoveListeners(); }
    void Dispose() override { _zone->Dispose(); }

private:
    std::shared_ptr<FakeStopZone> _zone;
};

class PlacesTest : public EngineTest {
protected:
    using PlaceId = places::PlaceId;
    using View = views::buildableplace::BaseLockedPlaceView;

    PlacesTest() {
        engine::Log::SetConsoleEnabled(false);
        // Comes before the factory, which takes the component. The object itself belongs to coin;
        // coinTemplate is a plain pointer to its component.
        coinTemplate = coin->AddComponent<views::animations::CurrencyAnimation>();
        animations->Set(40, kFlight, 0.1f);
        factory = std::make_unique<views::animations::AnimationsFactory>(animations, coinTemplate, true);
    }
    ~PlacesTest() override {
        // Null when a test never started the service or has already reset it. Disposing here
        // happens while the members it works with still exist.
        if (service) service->Dispose();
    }

    // The object names form the paths that Object(), Zone() and Active() look up, such as
    // "LockedView/Tooltip/Reasons", so a renamed object breaks those lookups. Without a building,
    // parts.view stays null and there is no "Building" path.
    View* AddPlace(PlaceId id, bool withBuilding = true) {
        engine::GameObject* root = Make(places::ToString(id));
        auto* view = root->AddComponent<View>();
        View::Parts parts;
        parts.lockedView = Make("Locked", root->transform());
        parts.camera = Make("Camera", root->transform());
        parts.camera->SetActive(false);
        if (withBuilding) parts.view = Make("Building", root->transform());
        engine::GameObject* pay = Make("Pay", root->transform());
        parts.buildAblePlaceView = pay->AddComponent<views::buildableplace::BuildAblePlaceView>();
        parts.buildAblePlaceView->SetParts(Make("Count", pay->transform())->AddComponent<engine::Text>(), nullptr);
        parts.buildAblePlaceView->SetStopZoneView(
            Make("PayZone", pay->transform())->AddComponent<views::player::StopZoneView>());
        engine::GameObject* locked = Make("LockedView", root->transform());
        parts.lockedPlaceView = locked->AddComponent<views::buildableplace::LockedPlaceView>();
        engine::GameObject* tooltip = Make("Tooltip", locked->transform());
        tooltip->SetActive(false);
        parts.lockedPlaceView->SetParts(Make("Reasons", tooltip->transform())->AddComponent<engine::Text>(), tooltip);
        parts.lockedPlaceView->SetStopZoneView(
            Make("LockZone", locked->transform())->AddComponent<views::player::StopZoneView>());
        view->SetParts(parts);
        // The service gets views, which a test may empty; placeViews keeps the view within reach
        // of PlaceView() after that.
        views.Set(id, view);
        placeViews.Set(id, engine::Ref<View>(view));
        return view;
    }

    // Can run again after the service was disposed: save and views carry over, and new zones are
    // added behind the old ones. The handlers join after construction, so events holds only what
    // is raised from then on.
    void Start() {
        service = std::make_shared<lockedplaces::LockedPlacesService>(
            save, data, currencyService, views,
            [this](views::player::StopZoneView* view, bool isAddListeners) {
                auto zone = std::make_shared<FakeStopZone>();
                zone->view = view;
                zone->listening = isAddListeners;
                zones.push_back(zone);
                return std::unique_ptr<places::IStopZone>(std::make_unique<ZoneHandle>(zone));
            },
            *factory, bag->transform());
        service->EventUnlocked().Add([this](PlaceId id) { events.push_back("Unlocked " + places::ToString(id)); });
        service->EventBought().Add([this](PlaceId id) { events.push_back("Bought " + places::ToString(id)); });
    }

    // The live zone over the object at the path under the place (e.g. "Pay/PayZone").
    FakeStopZone& Zone(PlaceId id, const std::string& path) {
        auto* object = Object(id, path)->GetComponent<views::player::StopZoneView>();
        // Newest first, since a second Start() leaves the zones of the earlier service in the
        // list.
        for (auto it = zones.rbegin(); it != zones.rend(); ++it)
            if ((*it)->view == object && !(*it)->disposed) return **it;
        // ADD_FAILURE() marks the test as failed but does not end it, so a zone has to be
        // returned. This one starts with listening off, and stopping in it does nothing.
        ADD_FAILURE() << "no live zone on " << path;
        static FakeStopZone none;
        return none;
    }
    engine::GameObject* Object(PlaceId id, const std::string& path) {
        // The path has to name an existing child, because the result of Find() is used directly.
        return PlaceView(id).transform()->Find(path)->gameObject();
    }
    View& PlaceView(PlaceId id) { return *placeViews.Find(id)->get(); }
    std::string Remaining(PlaceId id) { return Object(id, "Pay/Count")->GetComponent<engine::Text>()->text(); }
    // Reads the object's own flag, so a child can count as active under a hidden parent.
    bool Active(PlaceId id, const std::string& path) { return Object(id, path)->activeSelf(); }

    saves::LockedPlacesSave save;
    lockedplaces::LockedPlacesStaticData data;
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    lockedplaces::LockedPlacesService::Views views;
    engine::OrderedMap<PlaceId, engine::Ref<View>> placeViews;
    std::vector<std::shared_ptr<FakeStopZone>> zones;
    // Flight time of one coin in seconds. Below, 19 gaps of 0.075 and 0.05 to spare are added:
    // 1.425 + 0.3 + 0.05 = 1.775.
    static constexpr float kFlight = 0.3f;
    // The last of 20 coins lands after this.
    static constexpr float kWholePriceFlight = 19 * 0.075f + kFlight + 0.05f;
    std::shared_ptr<engine::GameObject> coin = engine::Engine::CreateTemplate("Coin");
    views::animations::CurrencyAnimation* coinTemplate = nullptr;
    std::shared_ptr<views::animations::AnimationsStaticData> animations =
        std::make_shared<views::animations::AnimationsStaticData>();
    std::unique_ptr<views::animations::AnimationsFactory> factory;
    engine::GameObject* bag = Make("Bag");
    std::shared_ptr<engine::RecordingHapticsOutput> haptics = std::make_shared<engine::RecordingHapticsOutput>();
    // Takes haptics, which therefore has to be declared above it; tests count taps in that
    // recorder.
    engine::ScopedHapticsOutput hapticsOutput{haptics};
    // Declared after the save, the data, the currency service, the views and the factory, so that
    // it is destroyed before them.
    std::shared_ptr<lockedplaces::LockedPlacesService> service;
    std::vector<std::string> events;
};

}  // namespace zorez::testing
