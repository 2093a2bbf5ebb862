#include "production/storageworkers/StorageWorkerView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::production {

engine::Task<> StorageWorkerView::GoToPoint(engine::Vector3 point, engine::CancellationToken token) {
    return Walk(point, kSettleTime, false, token);
}

void StorageWorkerView::SetLookTarget(engine::Transform* target) {
    if (auto* head = _headAim.get()) head->Follow(target);
}

void StorageWorkerView::Initialize() {
    engine::Transform* own = transform();
    own->SetLocalScale(engine::Vector3::Zero());
    const engine::Ref<views::clients::ClientResCountView> tray = _resCountView;
    engine::Tweens::Scale(own, 1.f, kAppearDuration).SetEase(engine::Ease::OutBack).OnComplete([tray] {
        if (auto* carried = tray.get()) carried->OnGetOrder();
    });
}

void StorageWorkerView::SetSad(bool isSad) { _face.SetSad(isSad, Position()); }

void StorageWorkerView::OnEnable() {
    StartRoutine([this](engine::CancellationToken token) { return Blink(token); });
}

engine::Task<> StorageWorkerView::Blink(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    co_await _face.Blink(token);
}

void StorageWorkerView::OnCloned(const engine::CloneMap& map) {
    WorkerView::OnCloned(map);
    _face.OnCloned(map);
    _headAim = map.Remap(_headAim);
    _resCountView = map.Remap(_resCountView);
}

void StorageWorkerView::Deserialize(engine::SceneReader& reader) {
    WorkerView::Deserialize(reader);
    _face.Deserialize(reader);
    reader.ComponentRef("_headAim", _headAim);
    reader.ComponentRef("_resCountView", _resCountView);
}

}  // namespace zorez::production
