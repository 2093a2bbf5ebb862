#pragma once
// What a converter's model asks of its scene view: counts, icons, the
// progress bar, the working look and the flying inputs and products.
#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/async/Delegates.h"
#include "hunt/units/IGetPosition.h"
#include "hunt/views/player/StopZoneView.h"

namespace zorez::production {

class IClientResCountView;

class IConverterView : public interfaces::IGetPosition {
public:
    // Where a storage worker stands to take products.
    virtual engine::Vector3 ServerPoint() const = 0;

    virtual void Init(engine::GameObject* resourceTemplate, engine::GameObject* inAnimation,
                      engine::GameObject* outAnimation, engine::Color color, int inCountToConvert) = 0;
    virtual void SetIcons(engine::SpritePtr inIcon, engine::SpritePtr outIcon) = 0;
    virtual void SetOutAmount(int amount) = 0;
    virtual void SetInAmount(int amount) = 0;
    // One product flies from the stack to the transform.
    virtual engine::Task<> RemoveOne(engine::Transform* toTransform) = 0;
    // Products fly onto a carrier's tray.
    virtual engine::Task<> RemoveCount(int count, IClientResCountView* clientResCountView) = 0;
    // Inputs fly in from a moving position while the count text runs from `from` to `to`.
    virtual engine::Task<> AddInCount(int from, int to, tools::Delegates::GetVector fromPosition) = 0;
    // Where the player drops inputs, takes products and opens the grade menu.
    virtual views::player::StopZoneView* InStopZoneView() const = 0;
    virtual views::player::StopZoneView* OutStopZoneView() const = 0;
    virtual views::player::StopZoneView* GradeStopZoneView() const = 0;
    // Tweens the bar to `progress` over `time` seconds.
    virtual void SetProgress(float progress, float time) = 0;
    virtual void SetProgress(float progress) = 0;
    virtual void SetWorkState(bool isWorking) = 0;
    // One product flies from the machine onto the stack; `amount` is the stack before it lands.
    virtual engine::Task<> ConvertOne(int amount) = 0;
};

}  // namespace zorez::production
