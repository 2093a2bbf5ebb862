#pragma once
// The cash pile in the scene: a grid of money items (the money rule of the
// storage grid), the amount label shown while the pile holds money, the
// collection point and range, and the flights onto the pile and to the player.
// Sounds play only while the pile is on screen.
//
// Authored fields: "_countText" (a Text), "_countContainer", "_takeMoneyPoint"
// (the view's own transform when not set), "_storageLayoutView",
// "_visibilityChecker" (object paths), "_takeMoneyRange" (3 when not set).
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/feedback/AnimationsFactory.h"
#include "framework/feedback/SoundType.h"
#include "framework/tools/VisibilityChecker.h"
#include "production/cashiers/IMoneyStorageView.h"
#include "production/storages/StorageLayoutView.h"

namespace zorez::views::cashiers {

class MoneyStorageView : public engine::ComponentOf<MoneyStorageView>, public production::IMoneyStorageView {
public:
    static constexpr float kPopTime = 0.3f;
    static constexpr float kCountTime = 0.4f;
    static constexpr float kPartDelay = 0.1f;

    MoneyStorageView() = default;
    MoneyStorageView(const MoneyStorageView& other);

    // How a take-over splits `visible` items over `parts` flights: parts of
    // ⌊visible ÷ parts⌋ or ⌈visible ÷ parts⌉ items, the larger first, summing to visible.
    static std::vector<int> SplitParts(int visible, int parts);

    engine::Vector3 Position() const override { return PlayerTriggerPosition(); }
    engine::Vector3 PlayerTriggerPosition() const override;
    float PlayerTriggerRadius() const override { return _takeMoneyRange; }
    int CurrentVisibleCount() const { return _currentVisibleCount; }

    void Initialize(std::shared_ptr<animations::AnimationsFactory> animationsFactory) override;
    void UpdateCount(const numbers::BigValue& amount) override;
    engine::Task<> AddOne(engine::Vector3 from) override;
    engine::Task<> GivePlayer(engine::Transform* toTransform) override;
    engine::Task<> GivePlayerDirectly(engine::Transform* toTransform, engine::Vector3 from) override;
    void SetMoneyCount(int count) override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Task<> GivePartToPlayer(engine::Transform* toTransform, engine::Vector3 from, int count, float delay);
    void PlayPitch(sound::SoundType type) const;
    void HideContainer();

    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Transform> _countContainer;
    float _takeMoneyRange = 3.f;
    engine::Ref<engine::Transform> _takeMoneyPoint;
    engine::Ref<storages::StorageLayoutView> _storageLayoutView;
    engine::Ref<tools::VisibilityChecker> _visibilityChecker;
    std::shared_ptr<animations::AnimationsFactory> _animationsFactory;
    int _currentVisibleCount = 0;
    numbers::BigValue _previousCount;
};

}  // namespace zorez::views::cashiers
