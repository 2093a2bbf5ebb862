#pragma once
// What a giver's controller and behaviour states drive, and what hitters read.
#include <memory>

#include "core/currencies/CurrencyStaticData.h"
#include "core/currencies/Price.h"
#include "core/resources/ResCount.h"
#include "core/resources/ResVisualData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "framework/feedback/EffectTypeId.h"
#include "hunt/givers/GiverEmotions.h"
#include "hunt/health/IHealthView.h"
#include "hunt/units/IMovedUnitView.h"

namespace zorez::player {
class BagSizeController;
}

namespace zorez::givers {

class IGiverView : public virtual interfaces::IMovedUnitView {
public:
    // Once per giver life: which flying items show a paid resource or currency.
    virtual void Initialize(const resources::ResVisualData& visualData,
                            const currencies::CurrencyStaticData& currencyStaticData) = 0;
    // Walks to the point; completes on arrival, ends cancelled by the token.
    virtual engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) = 0;
    virtual float MoveSpeed() const = 0;
    // Shown by hitters where the giver is struck.
    virtual effects::EffectTypeId HitEffect() const = 0;
    // Shown by hitters on the ground under the giver.
    virtual effects::EffectTypeId GroundEffect() const = 0;
    // The turning part of the model.
    virtual engine::Transform* RotatedTransform() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual void SetEmotions(GiverEmotions emotions) = 0;
    virtual std::shared_ptr<health::IHealthView> HealthView() const = 0;
    virtual void SetSpeedMultiplier(float multiplier) = 0;
    virtual void SetRunState(bool isRunning) = 0;
    virtual void SetWalkState(bool isWalking) = 0;
    // An attack's wind-up starts.
    virtual void OnAttack() = 0;
    // The giver was struck.
    virtual void OnHit() = 0;
    // A paid resource flies into the bag; the bag is read before the first wait.
    virtual engine::Task<> ShowGivePlayerAnimation(resources::ResCount resCount,
                                                   player::BagSizeController& bag) = 0;
    // Paid money flies into the bag.
    virtual engine::Task<> ShowGivePlayerAnimation(currencies::Price price,
                                                   player::BagSizeController& bag) = 0;
};

}  // namespace zorez::givers
