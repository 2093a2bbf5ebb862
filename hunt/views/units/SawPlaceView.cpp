/*
 * Shows and hides the saw model by scaling it, with the tweens filed under the saw's own id so
 * that a new Show can replace the one still running. A missing saw makes Show do nothing.
 */
#include "hunt/views/units/SawPlaceView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::units {

void SawPlaceView::Show(bool isActive) {
    engine::Transform* saw = _sawTransform.get();
    if (saw == nullptr) return;
    // A hide takes 0.8 s in all and ends by deactivating the saw. If it were left running, a
    // Show(true) 0.4 s into it would have its saw switched off 0.4 s later.
    engine::Tweens::Kill(engine::TweenId(saw), false);
    if (isActive) {
        // Activated before the tween, so the growth is visible; it starts from whatever scale the
        // saw has now.
        saw->gameObject()->SetActive(true);
        engine::Tweens::Scale(saw, engine::Vector3::One(), kScaleDuration)
            .SetEase(engine::Ease::OutBack)
            .SetId(engine::TweenId(saw));
        return;
    }
    engine::GameObject* sawObject = saw->gameObject();
    engine::Tweens::Scale(saw, engine::Vector3::One() * kHiddenScale, kScaleDuration)
        .SetDelay(kHideDelay)
        .SetEase(engine::Ease::InBack)
        .SetId(engine::TweenId(saw))
        .OnComplete([sawObject] { sawObject->SetActive(false); });
}

void SawPlaceView::OnCloned(const engine::CloneMap& map) {
    // The clone must scale its own saw and show hits at its own container.
    _sawTransform = map.Remap(_sawTransform);
    _hitEffectContainer = map.Remap(_hitEffectContainer);
}

void SawPlaceView::Deserialize(engine::SceneReader& reader) {
    reader.ObjectRef("_sawTransform", [this](engine::GameObject* g) { _sawTransform = engine::Ref(g->transform()); });
    reader.ObjectRef("_hitEffectContainer",
                     [this](engine::GameObject* g) { _hitEffectContainer = engine::Ref(g->transform()); });
}

}  // namespace zorez::views::units
