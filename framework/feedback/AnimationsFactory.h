#pragma once
// Flies pooled items of one template from a point to a place or onto a
// moving unit; each task ends when its item has landed, at once when the pool
// gives no item.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/feedback/AnimationsStaticData.h"
#include "framework/feedback/CurrencyAnimation.h"

namespace zorez::views::animations {

class AnimationsFactory {
public:
    // With isFillPool, fills the template's pool with MaxAnimationCount copies, capped there.
    AnimationsFactory(std::shared_ptr<const AnimationsStaticData> staticData, CurrencyAnimation* itemTemplate,
                      bool isFillPool);

    int MaxAnimationCount() const { return _staticData->MaxAnimationCount(); }
    float AnimationInterval() const { return _staticData->AnimationInterval(); }

    engine::Task<> ToPlace(engine::Vector3 fromPosition, engine::Vector3 toPosition,
                           engine::Transform* parent, bool isScale, bool isRotate);
    engine::Task<> ToPlaceRandom(engine::Vector3 fromPosition, engine::Vector3 toPosition,
                                 engine::Transform* parent, bool isScale, bool isRotate);
    // localPosition is in parent's space.
    engine::Task<> ToUnit(engine::Vector3 fromPosition, engine::Transform* parent,
                          engine::Vector3 localPosition, bool isScale, bool isRotate);

private:
    CurrencyAnimation* TakeItem(engine::Vector3 fromPosition, engine::Transform* parent) const;

    std::shared_ptr<const AnimationsStaticData> _staticData;
    engine::Ref<CurrencyAnimation> _template;
};

}  // namespace zorez::views::animations
