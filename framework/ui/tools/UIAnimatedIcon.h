#pragma once
// Icons flying over the canvas to a counter icon: pooled copies of the icon
// scatter from a point, gather on the icon, and the icon gives a punch.
#include <functional>

#include "engine/async/Task.h"
#include "engine/camera/Camera.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace zorez::ui::tools {

class UIAnimatedIcon : public engine::ComponentOf<UIAnimatedIcon> {
public:
    static constexpr float ScaleAnimationTime = 0.5f;
    static constexpr int MaxCount = 15;

    void SetIcon(engine::RectTransform* icon) { Icon = engine::Ref<engine::RectTransform>(icon); }

    // Flies count icons (1 to 15) from the point, one every duration / count seconds;
    // a single icon flies straight, several scatter first.
    void StartAnimation(engine::Vector3 uiPoint, float moveTime, float duration, int count);
    void MoveFromPointOne(engine::Vector3 uiPoint, float time, std::function<void()> callback);
    void MoveFromPoint(engine::Vector3 uiPoint, float time, float factor = 1.f);
    engine::Vector3 WorldToScreen(engine::Vector3 point) const;
    void ScaleIcon();

    engine::Ref<engine::RectTransform> Icon;

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    engine::Task<> Launch(engine::Vector3 uiPoint, float moveTime, float interval, int count, float factor,
                          engine::CancellationToken token);
    // A pooled copy of the icon at the point under the root of the icon's hierarchy.
    engine::RectTransform* TakeCopy(engine::Vector3 uiPoint);

    float _coinCloudRadius = 150.f;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace zorez::ui::tools
