/*
 * Plays the player's side of sawing. SetSawState opens and closes the work, SetDamageState
 * switches between the idle and the cutting loop while it is open, and the OnHit overloads pass
 * each hit on to the saw and its target. The looping sound belongs to SoundManager, so these
 * methods act on one shared loop. Scene parts are optional: a missing animator, saw or health view
 * is passed over, and a missing bag view is replaced.
 */
#include "hunt/views/units/PlayerUnitView.h"

#include <algorithm>

#include "engine/haptics/Haptics.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "framework/feedback/EffectsManager.h"
#include "framework/feedback/SoundManager.h"
#include "hunt/givers/IGiverView.h"
#include "hunt/views/trees/TreesView.h"

namespace zorez::views::units {
namespace {

const int kAttackId = engine::Animator::StringToHash("Attack");
const int kSawId = engine::Animator::StringToHash("Saw");

// The height is dropped before measuring, so the direction is level and of length 1: from (0, 0,
// 0) to (3, 1, 4) it is (0.6, 0, 0.8). Points above one another give zero.
engine::Vector3 FlatDirection(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 d = to - from;
    d.y = 0.f;
    const float length = d.Magnitude();
    return length > 1e-5f ? d / length : engine::Vector3::Zero();
}

}  // namespace

// _sawState and _ownBagView are left out on purpose, so their initialisers run: the copy starts
// with the saw put away and its own bag view names the copy. A defaulted copy would keep a pointer
// to the source player. New fields that should be copied must be added here.
PlayerUnitView::PlayerUnitView(const PlayerUnitView& other)
    : ComponentOf(other),
      _animator(other._animator),
      _sawPlaceView(other._sawPlaceView),
      _bagView(other._bagView),
      _healthView(other._healthView),
      _headLook(other._headLook) {}

std::shared_ptr<zorez::health::IHealthView> PlayerUnitView::HealthView() const {
    auto* view = _healthView.get();
    return view ? engine::SharedFrom(view) : nullptr;
}

views::player::IBagView& PlayerUnitView::BagView() const {
    // The reference is held as a plain component, so the interface is found by a cast; if that
    // fails, the player's own transform serves as the bag.
    if (auto* component = _bagView.get())
        if (auto* bag = dynamic_cast<views::player::IBagView*>(component)) return *bag;
    return _ownBagView;
}

void PlayerUnitView::OnHit(givers::IGiverView& giverView, bool isLastHit) {
    auto* saw = _sawPlaceView.get();
    // The saw's and the giver's hit actions come before the early returns, so they run for givers
    // without effects too.
    if (saw) saw->OnHit();
    giverView.OnHit();
    if (giverView.HitEffect() == effects::EffectTypeId::None) return;
    // The effect needs a container to give it a place and a direction; without a saw or a
    // container it is skipped and the rest goes on.
    if (engine::Transform* container = saw ? saw->HitEffectContainer() : nullptr)
        effects::EffectsManager::Show(giverView.HitEffect(), container->position(), container->forward(), container);
    if (giverView.GroundEffect() == effects::EffectTypeId::None) return;
    effects::EffectsManager::Show(giverView.GroundEffect(), giverView.Position(),
                                  FlatDirection(Position(), giverView.Position()));
    if (isLastHit) {
        // The last hit ends the cutting, so the loop returns to the idle saw.
        sound::SoundManager::PlayLoop(sound::SoundType::SawLoop, kLoopVolume, 1.f);
        sound::SoundManager::Play(sound::SoundType::SawAttack, 1.f, 1.f);
        sound::SoundManager::Play(sound::SoundType::TreeAttack, 1.f, 0.4f);
        engine::Haptics::HeavyImpact();
    } else {
        engine::Haptics::LightImpact();
    }
}

// Trees get no effect from here; what a hit shows on them comes from the actions wired to the
// tree.
void PlayerUnitView::OnHit(views::trees::TreesView& treeView, bool isLastHit) {
    if (auto* saw = _sawPlaceView.get()) saw->OnHit();
    treeView.OnHit();
    if (isLastHit) {
        sound::SoundManager::PlayLoop(sound::SoundType::SawLoop, kLoopVolume, 1.f);
        sound::SoundManager::Play(sound::SoundType::TreeAttack, 1.f, 0.5f);
        engine::Haptics::HeavyImpact();
    } else {
        engine::Haptics::LightImpact();
    }
}

void PlayerUnitView::SetDamageState(bool isActive) {
    // A damage notice that comes after the saw was put away must not start the loop again.
    if (!_sawState) return;
    if (isActive) {
        sound::SoundManager::PlayLoop(sound::SoundType::SawAttackLoop, kLoopVolume, 1.f);
        // Each active call raises the current pitch by one step up to the limit: 1.2 becomes 1.25,
        // and 1.38 becomes 1.4 rather than 1.43.
        sound::SoundManager::ChangeLoopPitch(std::min(sound::SoundManager::LoopPith() + kLoopPitchStep, kMaxLoopPitch));
    } else {
        sound::SoundManager::PlayLoop(sound::SoundType::SawLoop, kLoopVolume, 1.f);
    }
}

void PlayerUnitView::SetAttack(bool isActive) {
    if (auto* animator = _animator.get()) animator->SetBool(kAttackId, isActive);
}

void PlayerUnitView::SetSawState(bool isActive) {
    // Set whether or not there is an animator or a saw, since SetDamageState relies on it for the
    // sounds.
    _sawState = isActive;
    if (auto* animator = _animator.get()) animator->SetBool(kSawId, isActive);
    if (auto* saw = _sawPlaceView.get()) saw->Show(isActive);
    if (isActive) {
        sound::SoundManager::Play(sound::SoundType::SawStart, 1.f, kSawStartVolume);
        sound::SoundManager::PlayLoop(sound::SoundType::SawLoop, kLoopVolume, 1.f);
        engine::Haptics::MediumImpact();
    } else {
        sound::SoundManager::StopLoop();
    }
}

void PlayerUnitView::OnCloned(const engine::CloneMap& map) {
    // The base remaps the agent and transforms, which this class cannot reach.
    MovedUnitView::OnCloned(map);
    _animator = map.Remap(_animator);
    _sawPlaceView = map.Remap(_sawPlaceView);
    _bagView = map.Remap(_bagView);
    _healthView = map.Remap(_healthView);
    _headLook = map.Remap(_headLook);
}

void PlayerUnitView::Deserialize(engine::SceneReader& reader) {
    MovedUnitView::Deserialize(reader);
    reader.ComponentRef("_animator", _animator);
    reader.ComponentRef("_sawPlaceView", _sawPlaceView);
    reader.ObjectRef("_bagView", [this](engine::GameObject* g) {
        // The search does not stop at the first match, so with several bag views on the object the
        // last one is kept.
        for (auto* component : g->GetComponents<engine::Component>())
            if (dynamic_cast<views::player::IBagView*>(component)) _bagView = engine::Ref<engine::Component>(component);
    });
    reader.ComponentRef("_healthView", _healthView);
    reader.ComponentRef("_headLook", _headLook);
}

}  // namespace zorez::views::units
