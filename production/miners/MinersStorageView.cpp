/*
 * Flies resources into and out of the miners' storage and passes counts on to the floating panel.
 * Both flight coroutines launch items one by one at a fixed interval, collect the flights and
 * finish when the last one has ended. The items come from one factory per kind, built on first use
 * from the visual data given to Initialize, so before that call nothing flies, though the launch
 * delays still run. The panel may be absent, in which case counts are dropped.
 */
#include "production/miners/MinersStorageView.h"

#include <algorithm>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "framework/feedback/CurrencyAnimation.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::production {

namespace {
constexpr float kPitchResetTime = 0.5f;
}  // namespace

void MinersStorageView::SetParts(views::player::StopZoneView* stopZone, engine::Transform* serverPoint,
                                 tools::VisibilityChecker* visibilityChecker,
                                 std::shared_ptr<const views::animations::AnimationsStaticData> animationsStaticData) {
    _stopZone = stopZone;
    _serverPoint = serverPoint;
    _visibilityChecker = visibilityChecker;
    _animationsStaticData = std::move(animationsStaticData);
}

engine::Vector3 MinersStorageView::ServerPoint() const {
    const engine::Transform* point = _serverPoint.get();
    return point != nullptr ? point->position() : Position();
}

void MinersStorageView::Initialize(views::hud::MinersStorageUiView* uiView,
                                   const resources::ResVisualData& visualData) {
    _uiView = uiView;
    _visualData = &visualData;
    if (uiView != nullptr) uiView->Initialize(transform(), visualData);
}

void MinersStorageView::UpdateCount(resources::ResId id, int count) {
    if (views::hud::MinersStorageUiView* panel = _uiView.get()) panel->UpdateCount(id, count);
}

void MinersStorageView::SetCount(resources::ResId id, int count) { UpdateCount(id, count); }

void MinersStorageView::SetMaxCount(int maxCount) {
    if (views::hud::MinersStorageUiView* panel = _uiView.get()) panel->SetMaxCount(maxCount);
}

engine::Task<> MinersStorageView::MoveFromUnit(resources::ResId id, tools::Delegates::GetVector getPosition, int from,
                                               int to) {
    // Holds the view across the suspensions below, as the coroutine frame otherwise has only a raw
    // this.
    auto self = engine::SharedFrom(this);
    // The cap keeps a big unload from taking ever longer: with a cap of 10, going from 5 to 30
    // launches 10 items, not 25. If to is not above from, the loop is skipped.
    const int count = std::min(to - from, Timings().MaxAnimationCount());
    const auto factory = Factory(id);
    std::vector<engine::Task<>> flights;
    for (int i = 0; i < count && IsAlive(); ++i) {
        // The position is asked for at each launch, so items leave from wherever a moving carrier
        // is by then.
        if (factory) flights.push_back(factory->ToPlace(getPosition(), Position(), transform(), true, true));
        PlayPitch(sound::SoundType::ResourceGet);
        co_await engine::Delay(Timings().AnimationInterval());
    }
    co_await engine::WhenAll(std::move(flights));
}

engine::Task<> MinersStorageView::MoveToUnit(resources::ResId id, int from, int to, engine::Transform* toTransform) {
    auto self = engine::SharedFrom(this);
    // The target can vanish during a delay; the loop tests this reference before each launch and
    // stops once it is gone.
    const engine::Ref<engine::Transform> target(toTransform);
    const int count = std::min(from - to, Timings().MaxAnimationCount());
    const auto factory = Factory(id);
    std::vector<engine::Task<>> flights;
    for (int i = 0; i < count && IsAlive() && target; ++i) {
        if (factory) flights.push_back(MoveOneToUnit(factory, target.get()));
        PlayPitch(sound::SoundType::ProductGet);
        co_await engine::Delay(Timings().AnimationInterval());
    }
    // The panel gets the final count after the last launch, while items may still be in the air,
    // and also when the loop stopped early. MoveFromUnit leaves the count to its caller.
    UpdateCount(id, to);
    co_await engine::WhenAll(std::move(flights));
}

// Takes the factory by value so that the coroutine frame shares ownership until the item arrives;
// the haptic tap marks the arrival, not the launch.
engine::Task<> MinersStorageView::MoveOneToUnit(std::shared_ptr<views::animations::AnimationsFactory> factory,
                                                engine::Transform* toTransform) {
    co_await factory->ToUnit(Position(), toTransform, engine::Vector3::Zero(), true, true);
    engine::Haptics::LightImpact();
}

std::shared_ptr<views::animations::AnimationsFactory> MinersStorageView::Factory(resources::ResId id) {
    if (const auto* made = _animationsFactories.Find(id)) return *made;
    engine::GameObject* flying = _visualData != nullptr ? _visualData->GetAnimation(id) : nullptr;
    auto* item = flying != nullptr ? flying->GetComponent<views::animations::CurrencyAnimation>() : nullptr;
    // The miss is not cached, so a later call looks again; callers skip the flight but keep the
    // sound and the delay.
    if (item == nullptr) return nullptr;
    const auto timings = _animationsStaticData ? _animationsStaticData
                                               : std::make_shared<const views::animations::AnimationsStaticData>();
    // The factory keeps the timings it is made with, so a later SetAnimationsStaticData changes
    // the launch interval and cap but not the flights of a kind already in the map.
    auto factory = std::make_shared<views::animations::AnimationsFactory>(timings, item, false);
    _animationsFactories.Set(id, factory);
    return factory;
}

const views::animations::AnimationsStaticData& MinersStorageView::Timings() const {
    static const views::animations::AnimationsStaticData defaults;
    return _animationsStaticData ? *_animationsStaticData : defaults;
}

void MinersStorageView::PlayPitch(sound::SoundType soundType) const {
    const tools::VisibilityChecker* checker = _visibilityChecker.get();
    if (checker == nullptr) {
        engine::Log::Error("MinersStorageView '" + gameObject()->name() + "' has no visibility checker");
        return;
    }
    if (checker->IsVisible()) sound::SoundManager::PlayPitch(soundType, 1.f, kPitchResetTime);
}

void MinersStorageView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_stopZone", _stopZone);
    reader.ObjectRef("_serverPoint", [this](engine::GameObject* g) { _serverPoint = g->transform(); });
    reader.ComponentRef("_visibilityChecker", _visibilityChecker);
}

void MinersStorageView::OnCloned(const engine::CloneMap& map) {
    _stopZone = map.Remap(_stopZone);
    _serverPoint = map.Remap(_serverPoint);
    _visibilityChecker = map.Remap(_visibilityChecker);
    _uiView = map.Remap(_uiView);
}

}  // namespace zorez::production
