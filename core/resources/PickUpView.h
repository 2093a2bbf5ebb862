#pragma once
// A pick-up lying on the ground, pooled by template. Picking it up parents it
// under the bag and jumps its flying item to the bag; the flying item lands
// by hiding itself (the view, when the item is the view itself, so it returns
// to its pool).
//
// Authored field: "currencyAnimation" (object path of its flying item).
#include <memory>

#include "core/resources/IPickUpView.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/feedback/AnimationsStaticData.h"
#include "framework/feedback/CurrencyAnimation.h"

namespace zorez::views::resources {

class PickUpView : public engine::ComponentOf<PickUpView>, public zorez::resources::IPickUpView {
public:
    void SetCurrencyAnimation(animations::CurrencyAnimation* animation) { _currencyAnimation = animation; }
    // The flight settings whose duration the jump takes; default settings without them.
    void SetAnimationsStaticData(std::shared_ptr<const animations::AnimationsStaticData> data) {
        _animationsStaticData = std::move(data);
    }

    // Full size at the position, the view and its flying item active.
    void SetPosition(engine::Vector3 position) override;
    engine::Vector3 GetPosition() const override;
    // Deactivates the view, which gives it back to its pool.
    void OnTimeOut() override;
    void OnPickUp(zorez::resources::IResBag& bag) override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Task<> JumpInto(engine::Transform* bag);
    float AnimationDuration() const;

    engine::Ref<animations::CurrencyAnimation> _currencyAnimation;
    std::shared_ptr<const animations::AnimationsStaticData> _animationsStaticData;
};

}  // namespace zorez::views::resources
