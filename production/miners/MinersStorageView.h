#pragma once
// The scene view of the miners' storage: the stop zone of the miners' grade
// menu, the point where miners unload and appear, the floating panel of its
// resource buttons, and the flights of resources in from a miner's bag and
// out onto the player's.
//
// Authored fields: "_stopZone", "_serverPoint", "_visibilityChecker" (object
// paths). The flight timings are the island's (SetAnimationsStaticData); the
// default ones until then.
#include <memory>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/feedback/AnimationsFactory.h"
#include "framework/feedback/AnimationsStaticData.h"
#include "framework/feedback/SoundType.h"
#include "framework/tools/VisibilityChecker.h"
#include "hunt/views/player/StopZoneView.h"
#include "production/miners/IMinersStorageView.h"

namespace zorez::production {

class MinersStorageView : public engine::ComponentOf<MinersStorageView>, public IMinersStorageView {
public:
    engine::Vector3 ServerPoint() const override;
    views::hud::MinersStorageUiView* UiView() const override { return _uiView.get(); }
    void UpdateCount(resources::ResId id, int count) override;
    void SetCount(resources::ResId id, int count) override;
    void SetMaxCount(int maxCount) override;
    void Initialize(views::hud::MinersStorageUiView* uiView, const resources::ResVisualData& visualData) override;
    engine::Task<> MoveToUnit(resources::ResId id, int from, int to, engine::Transform* toTransform) override;
    engine::Task<> MoveFromUnit(resources::ResId id, tools::Delegates::GetVector getPosition, int from,
                                int to) override;
    engine::Vector3 Position() const override { return transform()->position(); }
    views::player::StopZoneView* StopZoneView() const override { return _stopZone.get(); }

    void SetParts(views::player::StopZoneView* stopZone, engine::Transform* serverPoint,
                  tools::VisibilityChecker* visibilityChecker,
                  std::shared_ptr<const views::animations::AnimationsStaticData> animationsStaticData);
    void SetAnimationsStaticData(std::shared_ptr<const views::animations::AnimationsStaticData> data) {
        _animationsStaticData = std::move(data);
    }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task<> MoveOneToUnit(std::shared_ptr<views::animations::AnimationsFactory> factory,
                                 engine::Transform* toTransform);
    // The kind's flights, made on first use; none for a kind without a flying item.
    std::shared_ptr<views::animations::AnimationsFactory> Factory(resources::ResId id);
    const views::animations::AnimationsStaticData& Timings() const;
    void PlayPitch(sound::SoundType soundType) const;

    engine::Ref<views::player::StopZoneView> _stopZone;
    engine::Ref<engine::Transform> _serverPoint;
    std::shared_ptr<const views::animations::AnimationsStaticData> _animationsStaticData;
    engine::Ref<tools::VisibilityChecker> _visibilityChecker;
    const resources::ResVisualData* _visualData = nullptr;
    engine::OrderedMap<resources::ResId, std::shared_ptr<views::animations::AnimationsFactory>> _animationsFactories;
    engine::Ref<views::hud::MinersStorageUiView> _uiView;
};

}  // namespace zorez::production
