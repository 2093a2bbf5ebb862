/*
 * Gives a storage worker its scene behaviour: walking by navigation agent, growing in on hire, and
 * turning its head to a target. The head and tray parts are optional, and each use checks for them
 * first. Deserialize fills the references by field name, and OnCloned redirects them in copies.
 */
#include "production/workers/StorageWorkerView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::production {

engine::Task<> StorageWorkerView::GoToPoint(engine::Vector3 point, engine::CancellationToken token) {
    if (IsAgentActive()) Agent()->SetDestination(point);
    co_await WaitForArrival(kArrivalStartDelay, false, token);
}

void StorageWorkerView::SetLookTarget(engine::Transform* target) {
    if (engine::HeadLook* head = _headLook.get()) head->Follow(target);
}

void StorageWorkerView::Initialize() {
    engine::Transform* t = transform();
    // Starting from zero gives the tween its full range even if the view had another scale before.
    // OutBack overshoots 1 briefly, then settles within the 0.3 s.
    t->SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::Scale(t, 1.f, kScaleDuration).SetEase(engine::Ease::OutBack).SetLink(gameObject());
    if (views::clients::ClientResCountView* tray = _resCountView.get()) tray->OnGetOrder();
}

void StorageWorkerView::Deserialize(engine::SceneReader& reader) {
    WorkerView::Deserialize(reader);
    reader.ComponentRef("_headLook", _headLook);
    reader.ComponentRef("_resCountView", _resCountView);
}

void StorageWorkerView::OnCloned(const engine::CloneMap& map) {
    WorkerView::OnCloned(map);
    // Without remapping, a clone would keep pointing at the head and tray of the object it was
    // copied from.
    _headLook = map.Remap(_headLook);
    _resCountView = map.Remap(_resCountView);
}

}  // namespace zorez::production
