#pragma once
// A tree on the island: its growth stages follow its health, it plays its
// harvest feedback while being sawn, throws a fruit when it dies and pops back
// when it regrows. Its navigation obstacle stands only while the tree does.
//
// Authored fields: "_giverFruitViews" (object paths) with "_giverFruitViewsIds"
// (their GiverId names), "_treeStages", "_harvestFeedbacks", "_createUnitPoint",
// "_fruitFallAnimation", "_fruitFallParticles", "_navMeshObstacle" (object paths); "_randomFallRange"
// (1), "_radius" (0.3), "_flyDuration" (1); "_data" (the TreesData file of its
// kind, "static/Trees/Apple.json").
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/FeedbackPlayer.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hunt/trees/TreesData.h"
#include "hunt/units/IUnitView.h"

namespace zorez::views::trees {

class TreesView : public engine::ComponentOf<TreesView>, public virtual interfaces::IUnitView {
public:
    engine::Vector3 Position() const override;
    engine::Vector3 Direction() const override;
    float Range() const { return _radius; }
    const zorez::trees::TreesData& Data() const { return _data; }
    // The file of the tree's kind under the data folder, which the island reads.
    const std::string& DataFile() const { return _dataFile; }
    void SetData(const zorez::trees::TreesData& data) { _data = data; }

    // Editor-wired actions invoked at the tree's moments.
    engine::Event<>& OnHitActions() { return _onHit; }
    engine::Event<>& OnStartAttackActions() { return _onStartAttack; }
    engine::Event<>& OnStopAttackActions() { return _onStopAttack; }
    engine::Event<>& OnRespawnActions() { return _onRespawn; }
    engine::Event<>& OnDeathActions() { return _onDeath; }

    void Initialize();
    // Shows the stage of that share of health (1 is whole).
    void SetProgress(float progress);
    // Keeps the harvest feedback running until 0.1 s after the next hit is due.
    void OnDamage(float nextDamageDelay);
    void OnDeath();
    void OnDeath(zorez::health::IDamageAble&) override { OnDeath(); }
    void OnRespawn();
    void OnHit() { _onHit.Invoke(); }
    // Throws the fruit onto the navigation mesh beside the tree; gives the landing
    // point. Cancelled when the tree is destroyed.
    engine::Task<engine::Vector3> PlayFruitFallAnimation();

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    void ActivateFruitView(givers::GiverId id);
    void OnStartAttack();
    void OnStopAttack();
    void SetObstacle(bool isStanding);
    engine::Task<> StopFeedbacksAfterDelay(float delay, engine::CancellationToken token);

    engine::OrderedMap<givers::GiverId, engine::Ref<engine::Transform>> _giverFruitViews;
    std::vector<engine::Ref<engine::GameObject>> _treeStages;
    engine::Ref<engine::FeedbackPlayer> _harvestFeedbacks;
    zorez::trees::TreesData _data;
    std::string _dataFile;
    engine::Ref<engine::Transform> _createUnitPoint;
    engine::Ref<engine::Transform> _fruitFallAnimation;
    engine::Ref<engine::ParticleSystem> _fruitFallParticles;
    float _randomFallRange = 1.f;
    float _radius = 0.3f;
    float _flyDuration = 1.f;
    engine::Event<> _onHit;
    engine::Event<> _onStartAttack;
    engine::Event<> _onStopAttack;
    engine::Event<> _onRespawn;
    engine::Event<> _onDeath;
    engine::Ref<engine::NavMeshObstacle> _navMeshObstacle;
    engine::Vector3 _statScale = engine::Vector3::One();
    engine::Vector3 _statFruitScale = engine::Vector3::One();
    bool _isPlayingFeedbacks = false;
};

}  // namespace zorez::views::trees
