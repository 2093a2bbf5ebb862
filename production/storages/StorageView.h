#pragma once
// The sale shelf of one resource: its icon, the count text, the stack and the
// items flying in and out. Each arriving item reserves the next place of the
// stack when it starts, so items in the air together land side by side; the
// text and the stack grow by one on each landing and shrink by one on each
// departure.
//
// Authored fields: "_layoutView" (a StorageLayoutView's object), "_resourceView"
// (a ResourceView's object), "_stopZoneView" (a StopZoneView's object),
// "_resIcon" (a SpriteRenderer's object), "_serverPoint" (object path). The
// object carries a VisibilityChecker: without one the flights are silent and
// the error is logged once.
#include <memory>

#include "engine/async/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/feedback/AnimationsFactory.h"
#include "framework/feedback/AnimationsStaticData.h"
#include "framework/feedback/CurrencyAnimation.h"
#include "hunt/views/player/StopZoneView.h"
#include "production/storages/IStorageView.h"
#include "production/storages/ResourceView.h"
#include "production/storages/StorageLayoutView.h"

namespace zorez::views::storages {

class StorageView : public engine::ComponentOf<StorageView>, public production::IStorageView {
public:
    StorageView() = default;
    StorageView(const StorageView& other);

    engine::Vector3 Position() const override;
    engine::Vector3 Direction() const override;
    engine::Vector3 ServerPoint() const override;
    views::player::StopZoneView* StopZoneView() const override { return _stopZoneView.get(); }
    StorageLayoutView* LayoutView() const { return _layoutView.get(); }
    // The count the text and the stack show.
    int ShownCount() const { return _shownCount; }

    struct Parts {
        StorageLayoutView* layoutView = nullptr;
        ResourceView* resourceView = nullptr;
        views::player::StopZoneView* stopZoneView = nullptr;
        engine::SpriteRenderer* resIcon = nullptr;
        engine::Transform* serverPoint = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetAnimationsStaticData(std::shared_ptr<const animations::AnimationsStaticData> data) {
        _animationsStaticData = std::move(data);
    }
    // Without a flying item the items land at once.
    void Init(engine::SpritePtr icon, engine::GameObject* resourceTemplate,
              animations::CurrencyAnimation* currencyAnimation);

    void SetCount(int count) override;
    // The text and the stack only.
    void UpdateCount(int count);
    engine::Task<> AddCount(int count, production::IClientResCountView* clientResCountView) override;
    engine::Task<> RemoveCount(int count, production::IClientResCountView* clientResCountView) override;
    engine::Task<> AddOne(tools::Delegates::GetVector getPosition) override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Task<> FlyIn(engine::Vector3 fromPosition, bool isScale);
    engine::Task<> MoveOne(production::IClientResCountView* tray);
    void PlayProductSound();
    float AnimationInterval() const;

    engine::Ref<StorageLayoutView> _layoutView;
    engine::Ref<ResourceView> _resourceView;
    engine::Ref<views::player::StopZoneView> _stopZoneView;
    engine::Ref<engine::SpriteRenderer> _resIcon;
    std::shared_ptr<const animations::AnimationsStaticData> _animationsStaticData;
    engine::Ref<engine::Transform> _serverPoint;
    int _visibleCount = 0;
    int _shownCount = 0;
    std::unique_ptr<animations::AnimationsFactory> _animationsFactory;
    engine::Ref<engine::GameObject> _resourceTemplate;
    bool _reportedNoChecker = false;
};

}  // namespace zorez::views::storages
