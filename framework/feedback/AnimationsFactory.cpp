/*
 * Takes an item from the pool at the start point and sends it off. The three launch methods differ
 * in the flight they start, but all go through TakeItem and use the duration from the static data.
 * The returned task is the flight's own, or a finished one when there is no item, so callers can
 * await it either way.
 */
#include "framework/feedback/AnimationsFactory.h"

#include "framework/pool/PoolManager.h"

namespace zorez::views::animations {

// Without data the defaults apply: 10 items, 0.7 s per flight and 0.1 s between launches. The
// argument may have been moved from, so the body reads _staticData.
AnimationsFactory::AnimationsFactory(std::shared_ptr<const AnimationsStaticData> staticData,
                                     CurrencyAnimation* itemTemplate, bool isFillPool)
    : _staticData(staticData ? std::move(staticData) : std::make_shared<const AnimationsStaticData>()),
      _template(itemTemplate) {
    if (isFillPool)
        pool::PoolManager::FillPool(itemTemplate, _staticData->MaxAnimationCount(),
                                    _staticData->MaxAnimationCount(), true);
}

CurrencyAnimation* AnimationsFactory::TakeItem(engine::Vector3 fromPosition,
                                               engine::Transform* parent) const {
    CurrencyAnimation* item = nullptr;
    // A failed take is reported as null, which each launch method must check before using the
    // item.
    if (!pool::PoolManager::TryGetInstance(item, _template.get(), fromPosition, std::nullopt, parent))
        return nullptr;
    return item;
}

engine::Task<> AnimationsFactory::ToPlace(engine::Vector3 fromPosition, engine::Vector3 toPosition,
                                          engine::Transform* parent, bool isScale, bool isRotate) {
    CurrencyAnimation* item = TakeItem(fromPosition, parent);
    if (item == nullptr)
        return engine::Task<>::CompletedTask();
    return item->JumpTo(toPosition, _staticData->AnimationDuration(), isScale, isRotate);
}

engine::Task<> AnimationsFactory::ToPlaceRandom(engine::Vector3 fromPosition, engine::Vector3 toPosition,
                                                engine::Transform* parent, bool isScale, bool isRotate) {
    CurrencyAnimation* item = TakeItem(fromPosition, parent);
    if (item == nullptr)
        return engine::Task<>::CompletedTask();
    return item->JumpFlyTo(toPosition, _staticData->AnimationDuration(), isScale, isRotate);
}

// The goal is given in the parent's space, so it moves along with the parent; a fixed world
// position would be left behind by a moving unit.
engine::Task<> AnimationsFactory::ToUnit(engine::Vector3 fromPosition, engine::Transform* parent,
                                         engine::Vector3 localPosition, bool isScale, bool isRotate) {
    CurrencyAnimation* item = TakeItem(fromPosition, parent);
    if (item == nullptr)
        return engine::Task<>::CompletedTask();
    return item->LocalJumpTo(localPosition, _staticData->AnimationDuration(), isScale, isRotate);
}

}  // namespace zorez::views::animations
