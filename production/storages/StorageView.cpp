/*
 * Keeps the shelf's numbers in step with items that take time to fly. Two counters carry the
 * state: _visibleCount includes places reserved by items still in the air, while _shownCount is
 * what the text and the stack show. SetCount sets both, FlyIn raises the first at the start and
 * the second on landing, and MoveOne lowers both at departure. AddCount and RemoveCount launch one
 * such flight per interval, then wait for the whole batch. Init has to run before flights can be
 * animated.
 */
#include "production/storages/StorageView.h"

#include <algorithm>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "framework/feedback/SoundManager.h"
#include "framework/tools/VisibilityChecker.h"

namespace zorez::views::storages {

// Counters, the animations factory, the item template and the logged-once flag start afresh, so a
// clone needs its own Init and SetCount. The scene references copied here are still the original's
// until OnCloned remaps them.
StorageView::StorageView(const StorageView& other)
    : ComponentOf(other),
      _layoutView(other._layoutView),
      _resourceView(other._resourceView),
      _stopZoneView(other._stopZoneView),
      _resIcon(other._resIcon),
      _animationsStaticData(other._animationsStaticData),
      _serverPoint(other._serverPoint) {}

void StorageView::SetParts(const Parts& parts) {
    _layoutView = parts.layoutView;
    _resourceView = parts.resourceView;
    _stopZoneView = parts.stopZoneView;
    _resIcon = parts.resIcon;
    _serverPoint = parts.serverPoint;
}

engine::Vector3 StorageView::Position() const { return transform()->position(); }

engine::Vector3 StorageView::Direction() const { return transform()->forward(); }

// Where a storage worker walks to unload. Without a server point the storage's own position
// serves.
engine::Vector3 StorageView::ServerPoint() const {
    const engine::Transform* point = _serverPoint.get();
    return point ? point->position() : Position();
}

void StorageView::Init(engine::SpritePtr icon, engine::GameObject* resourceTemplate,
                       animations::CurrencyAnimation* currencyAnimation) {
    _resourceTemplate = engine::Ref<engine::GameObject>(resourceTemplate);
    // The factory is built with the static data held at this moment, so SetAnimationsStaticData
    // has to come before Init. A null animation drops the factory, and FlyIn and MoveOne then skip
    // their flight.
    _animationsFactory = currencyAnimation ? std::make_unique<animations::AnimationsFactory>(
                                                 _animationsStaticData, currencyAnimation, false)
                                           : nullptr;
    if (auto* renderer = _resIcon.get()) renderer->SetSprite(std::move(icon));
}

void StorageView::SetCount(int count) {
    // Both counters move together here: after SetCount(5) the next arriving item asks the layout
    // for position 5.
    _visibleCount = count;
    UpdateCount(count);
}

void StorageView::UpdateCount(int count) {
    // _visibleCount stays as it is, so places reserved by items in the air are kept.
    _shownCount = count;
    if (auto* view = _resourceView.get()) view->SetCount(count);
    if (auto* layout = _layoutView.get()) layout->SetAmount(count);
}

float StorageView::AnimationInterval() const {
    // Before any static data is set, a default-made set supplies the interval.
    return _animationsStaticData ? _animationsStaticData->AnimationInterval()
                                 : animations::AnimationsStaticData().AnimationInterval();
}

void StorageView::PlayProductSound() {
    const auto* checker = gameObject()->GetComponent<tools::VisibilityChecker>();
    if (checker == nullptr) {
        if (!_reportedNoChecker)
            engine::Log::Error(gameObject()->name() + ": the storage has no VisibilityChecker; its sounds are off");
        _reportedNoChecker = true;
        return;
    }
    if (checker->IsVisible()) sound::SoundManager::PlayPitch(sound::SoundType::ProductGet, 1.f, 0.5f);
}

engine::Task<> StorageView::FlyIn(engine::Vector3 fromPosition, bool isScale) {
    // Holds the view's memory through the flight, so members can still be read after the wait even
    // if the object has been destroyed.
    auto self = engine::SharedFrom(this);
    StorageLayoutView* layout = _layoutView.get();
    // The place is read before the counter grows. With 3 items on the shelf, one flight aims at
    // position 3 and another started before it lands aims at 4; the shown count goes to 4 and 5 as
    // they land.
    const engine::Vector3 target = layout ? layout->GetPosition(_visibleCount) : Position();
    ++_visibleCount;
    PlayProductSound();
    if (_animationsFactory) co_await _animationsFactory->ToPlace(fromPosition, target, transform(), isScale, true);
    // A view destroyed during the flight must not touch its text or stack.
    if (!IsAlive()) co_return;
    UpdateCount(_shownCount + 1);
}

engine::Task<> StorageView::AddOne(tools::Delegates::GetVector getPosition) {
    // The start point is read once, at the call; the flight does not follow a source that moves
    // later.
    return FlyIn(getPosition(), true);
}

engine::Task<> StorageView::AddCount(int count, production::IClientResCountView* tray) {
    auto self = engine::SharedFrom(this);
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    std::vector<engine::Task<>> flights;
    for (int i = 0; i < count; ++i) {
        engine::Vector3 from = Position();
        if (tray != nullptr) {
            // The position is read before hiding, because afterwards the tray's last item is a
            // different one. Without a tray the items start from the storage itself.
            from = tray->GetLastPosition();
            tray->HideLast();
        }
        flights.push_back(FlyIn(from, false));
        co_await engine::Delay(AnimationInterval(), token);
    }
    // The task ends when the last item has landed, not when it was launched.
    co_await engine::WhenAll(std::move(flights));
}

engine::Task<> StorageView::RemoveCount(int count, production::IClientResCountView* tray) {
    auto self = engine::SharedFrom(this);
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    // Told once per batch, before the first item leaves. The count is not clamped here, so it must
    // not exceed what the shelf holds.
    if (tray != nullptr) tray->OnGetOrder();
    std::vector<engine::Task<>> flights;
    for (int i = 0; i < count; ++i) {
        flights.push_back(MoveOne(tray));
        co_await engine::Delay(AnimationInterval(), token);
    }
    co_await engine::WhenAll(std::move(flights));
}

engine::Task<> StorageView::MoveOne(production::IClientResCountView* tray) {
    auto self = engine::SharedFrom(this);
    StorageLayoutView* layout = _layoutView.get();
    // Read before the stack shrinks, as the last visible item is the one about to leave. With 5
    // shown and 7 reserved, the counters then become 4 and 6.
    const engine::Vector3 start = layout ? layout->GetLastVisiblePosition() : Position();
    UpdateCount(_shownCount - 1);
    --_visibleCount;
    PlayProductSound();
    // With no tray to fly to, the item just leaves the shelf.
    if (tray == nullptr) co_return;
    // A tray on a scene object may be gone by the time the item lands.
    const auto* trayComponent = dynamic_cast<const engine::Component*>(tray);
    // The cast only serves the reference type; the tray is not changed through it.
    const engine::Ref<engine::Component> trayAlive(const_cast<engine::Component*>(trayComponent));
    if (_animationsFactory)
        co_await _animationsFactory->ToUnit(start, tray->Transform(), tray->GetNextPosition(), false, true);
    // A tray that is not a component cannot be checked this way, so it has to outlive the flight.
    if (trayComponent != nullptr && trayAlive.get() == nullptr) co_return;
    tray->Show(_resourceTemplate.get());
}

// Moves the references copied by the constructor over to the clone's own objects. A new scene
// reference has to be added in the copy constructor, here and in Deserialize.
void StorageView::OnCloned(const engine::CloneMap& map) {
    _layoutView = map.Remap(_layoutView);
    _resourceView = map.Remap(_resourceView);
    _stopZoneView = map.Remap(_stopZoneView);
    _resIcon = map.Remap(_resIcon);
    _serverPoint = map.Remap(_serverPoint);
}

void StorageView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_layoutView", _layoutView);
    reader.ComponentRef("_resourceView", _resourceView);
    reader.ComponentRef("_stopZoneView", _stopZoneView);
    reader.ComponentRef("_resIcon", _resIcon);
    // Authored as an object rather than a component, so its transform is taken.
    reader.ObjectRef("_serverPoint", [this](engine::GameObject* g) { _serverPoint = engine::Ref(g->transform()); });
}

}  // namespace zorez::views::storages
