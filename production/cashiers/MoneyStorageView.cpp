/*
 * Shows the cash pile: a label that pops in and out as the amount leaves or reaches zero, and a
 * stack of items that fly in and out. The amount and the number of visible items are tracked
 * separately, so UpdateCount never touches the stack and SetMoneyCount never touches the label.
 * Initialize must come first, as it supplies the animations factory and prepares the stack. The
 * flights are coroutines that hold the view and check that it is still alive before changing the
 * stack on landing.
 */
#include "production/cashiers/MoneyStorageView.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"
#include "framework/numbers/CounterTweenExtensions.h"

namespace zorez::views::cashiers {

using numbers::BigValue;

// Copies the scene references and the range but not the animations factory or the counts, so a
// clone needs its own Initialize. The references still point at the source's objects until
// OnCloned remaps them.
MoneyStorageView::MoneyStorageView(const MoneyStorageView& other)
    : ComponentOf(other),
      _countText(other._countText),
      _countContainer(other._countContainer),
      _takeMoneyRange(other._takeMoneyRange),
      _takeMoneyPoint(other._takeMoneyPoint),
      _storageLayoutView(other._storageLayoutView),
      _visibilityChecker(other._visibilityChecker) {}

// Divides the items into parts that differ by one at most and add up to visible, larger parts
// first. 10 items in 4 parts: base 2, remainder 2, so 3, 3, 2, 2.
std::vector<int> MoneyStorageView::SplitParts(int visible, int parts) {
    if (parts <= 0 || visible <= 0) return {};
    const int base = visible / parts;
    const int larger = visible % parts;
    std::vector<int> split(static_cast<std::size_t>(parts), base);
    for (int i = 0; i < larger; ++i) ++split[static_cast<std::size_t>(i)];
    return split;
}

engine::Vector3 MoneyStorageView::PlayerTriggerPosition() const {
    // The take point is optional; without it the view's own position is used.
    const engine::Transform* point = _takeMoneyPoint.get();
    return point != nullptr ? point->position() : transform()->position();
}

void MoneyStorageView::Initialize(std::shared_ptr<animations::AnimationsFactory> animationsFactory) {
    _animationsFactory = std::move(animationsFactory);
    if (storages::StorageLayoutView* grid = _storageLayoutView.get()) grid->Initialize();
    if (engine::Transform* container = _countContainer.get()) container->gameObject()->SetActive(false);
}

void MoneyStorageView::UpdateCount(const BigValue& amount) {
    engine::Transform* container = _countContainer.get();
    const BigValue zero = BigValue::Zero();
    // Pops the label in only on the step from zero to a positive amount: 0 to 50 does, 50 to 80
    // only runs the counter.
    if (container != nullptr && _previousCount <= zero && amount > zero) {
        // Stops a hide tween still running under the same id, whose completion would switch the
        // label off again.
        engine::Tweens::Kill(engine::TweenId(container));
        container->gameObject()->SetActive(true);
        container->SetLocalScale(engine::Vector3::One() * 0.1f);
        engine::Tweens::Scale(container, 1.f, kPopTime)
            .SetEase(engine::Ease::OutBack)
            .SetLink(container->gameObject())
            .SetId(engine::TweenId(container));
    }
    if (engine::Text* text = _countText.get())
        numbers::CounterTweenExtensions::DoAbcCounter(text, _previousCount, amount, kCountTime);
    if (container != nullptr && amount <= zero) {
        engine::Tweens::Kill(engine::TweenId(container));
        // A Ref rather than the raw pointer, since the container may be destroyed before the tween
        // completes.
        engine::Ref<engine::Transform> hidden(container);
        engine::Tweens::Scale(container, 0.1f, kPopTime)
            .SetEase(engine::Ease::InBack)
            .SetId(engine::TweenId(container))
            .OnComplete([hidden] {
                if (engine::Transform* shown = hidden.get()) shown->gameObject()->SetActive(false);
            });
    }
    // Updated last, because the pop-in check and the counter's start value above need the old
    // amount.
    _previousCount = amount;
}

void MoneyStorageView::SetMoneyCount(int count) {
    _currentVisibleCount = count;
    if (storages::StorageLayoutView* grid = _storageLayoutView.get()) grid->SetAmount(count);
}

engine::Task<> MoneyStorageView::AddOne(engine::Vector3 from) {
    auto self = engine::SharedFrom(this);
    storages::StorageLayoutView* grid = _storageLayoutView.get();
    // Slots count from 0, so with 3 items shown index 3 is the next free one.
    const engine::Vector3 target = grid != nullptr ? grid->GetPosition(_currentVisibleCount) : Position();
    PlayPitch(sound::SoundType::CashGet);
    if (_animationsFactory) co_await _animationsFactory->ToPlace(from, target, transform(), true, true);
    // Holding the pointer keeps the object in memory, but the component can still be destroyed in
    // the scene during the flight.
    if (!IsAlive()) co_return;
    // Uses the count at landing, not at take-off, so overlapping flights each add their item.
    SetMoneyCount(_currentVisibleCount + 1);
}

engine::Task<> MoneyStorageView::GivePlayerDirectly(engine::Transform* toTransform, engine::Vector3 from) {
    auto self = engine::SharedFrom(this);
    PlayPitch(sound::SoundType::CashGet);
    if (_animationsFactory && toTransform != nullptr)
        co_await _animationsFactory->ToUnit(from, toTransform, engine::Vector3::Zero(), true, true);
    engine::Haptics::LightImpact();
}

// Empties the stack in a limited number of staggered flights, each standing for a share of the
// visible items. With 10 visible and at most 4 flights, the shares are 3, 3, 2, 2 and the stack
// shrinks to 7, 4, 2 and 0 as they start. An empty stack starts no flight.
engine::Task<> MoneyStorageView::GivePlayer(engine::Transform* toTransform) {
    auto self = engine::SharedFrom(this);
    // Without a factory a single part is used, which takes the whole stack away without an
    // animation.
    const int maxFlights = _animationsFactory ? _animationsFactory->MaxAnimationCount() : 1;
    const int visible = _currentVisibleCount;
    const int flights = std::min(visible, maxFlights);
    const std::vector<int> parts = SplitParts(visible, flights);
    storages::StorageLayoutView* grid = _storageLayoutView.get();
    std::vector<engine::Task<>> flying;
    for (int i = 0; i < flights; ++i) {
        const engine::Vector3 from = grid != nullptr ? grid->GetPosition(i) : Position();
        // Part i starts i × kPartDelay after the first, which has no delay.
        flying.push_back(GivePartToPlayer(toTransform, from, parts[static_cast<std::size_t>(i)],
                                          static_cast<float>(i) * kPartDelay));
    }
    PlayPitch(sound::SoundType::CashGet);
    co_await engine::WhenAll(std::move(flying));
    if (!IsAlive()) co_return;
    SetMoneyCount(0);
}

engine::Task<> MoneyStorageView::GivePartToPlayer(engine::Transform* toTransform, engine::Vector3 from, int count,
                                                  float delay) {
    auto self = engine::SharedFrom(this);
    // The token ends the wait if the view is destroyed, so a part that has not started does not
    // touch the stack.
    co_await engine::Delay(delay, GetCancellationTokenOnDestroy());
    // The share leaves the stack when its flight starts, not when it lands. The floor of 0 matters
    // because SetMoneyCount may have lowered the count during the delay.
    SetMoneyCount(std::max(0, _currentVisibleCount - count));
    PlayPitch(sound::SoundType::ResourceGet);
    if (_animationsFactory && toTransform != nullptr)
        co_await _animationsFactory->ToUnit(from, toTransform, engine::Vector3::Zero(), true, true);
    engine::Haptics::LightImpact();
}

// Plays only while the pile is visible. A missing checker is logged on each attempt and means
// silence, not sound.
void MoneyStorageView::PlayPitch(sound::SoundType type) const {
    const tools::VisibilityChecker* checker = _visibilityChecker.get();
    if (checker == nullptr) {
        engine::Log::Error("MoneyStorageView '" + gameObject()->name() + "' has no VisibilityChecker; it stays silent");
        return;
    }
    if (checker->IsVisible()) sound::SoundManager::PlayPitch(type, 1.f, 0.5f);
}

// Points the copied references at the clone's own objects. A new reference field has to be added
// here as well as in the copy constructor and Deserialize.
void MoneyStorageView::OnCloned(const engine::CloneMap& map) {
    _countText = map.Remap(_countText);
    _countContainer = map.Remap(_countContainer);
    _takeMoneyPoint = map.Remap(_takeMoneyPoint);
    _storageLayoutView = map.Remap(_storageLayoutView);
    _visibilityChecker = map.Remap(_visibilityChecker);
}

// The strings are keys in the scene data, so renaming a member must leave its key unchanged.
void MoneyStorageView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_countText", _countText);
    reader.ComponentRef("_countContainer", _countContainer);
    _takeMoneyRange = reader.Float("_takeMoneyRange", _takeMoneyRange);
    reader.ComponentRef("_takeMoneyPoint", _takeMoneyPoint);
    reader.ComponentRef("_storageLayoutView", _storageLayoutView);
    reader.ComponentRef("_visibilityChecker", _visibilityChecker);
}

}  // namespace zorez::views::cashiers
