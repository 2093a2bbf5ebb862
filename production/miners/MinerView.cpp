/*
 * Plays what a miner shows: growing in when hired, blinking, turning towards a point and striking
 * a giver. MinerController drives it through IMinerView, while enabling the object resets the mood
 * and starts the blinking. The saw and the bag are held as references filled from the scene, or by
 * SetMinerParts, and moved over to the copy's own parts on cloning. Directions are flattened to
 * the ground plane before use.
 */
#include "production/miners/MinerView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/EffectsManager.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::production {

namespace {

constexpr float kLevelEpsilon = 1e-5f;

engine::Vector3 Level(engine::Vector3 v) { return {v.x, 0.f, v.z}; }

}  // namespace

void MinerView::SetMinerParts(views::units::SawPlaceView* sawPlaceView, views::player::IBagView* bagView) {
    _sawPlaceView = sawPlaceView;
    // IBagView is an interface, so the reference is kept as the component behind it and BagView
    // casts back. A bag view that is not a component leaves the reference empty.
    _bagView = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(bagView));
}

views::player::IBagView* MinerView::BagView() const {
    return dynamic_cast<views::player::IBagView*>(_bagView.get());
}

void MinerView::OnEnable() {
    _face.ClearSad();
    StartRoutine([this](engine::CancellationToken token) { return BlinkRoutine(token); });
}

engine::Task<> MinerView::BlinkRoutine(engine::CancellationToken token) {
    // Holds the view for as long as the blinking coroutine uses its face.
    auto self = engine::SharedFrom(this);
    co_await _face.Blink(token);
}

void MinerView::Initialize() {
    if (views::units::SawPlaceView* saw = _sawPlaceView.get()) saw->Show(true);
    engine::Transform* t = transform();
    // The scale must drop to zero first: a reused copy may still be at full size, and the tween
    // would then have nothing to grow.
    t->SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::Scale(t, 1.f, kScaleDuration).SetEase(engine::Ease::OutBack).SetLink(gameObject());
}

void MinerView::OnHit(givers::IGiverView& giverView) {
    // A miner out of sight skips the whole show, including the giver's own reaction; the damage is
    // dealt by the controller regardless.
    if (!_face.IsVisible()) return;
    views::units::SawPlaceView* saw = _sawPlaceView.get();
    if (saw != nullptr) saw->OnHit();
    giverView.OnHit();
    // A giver with no hit effect also gets no saw sound and no ground effect, even if it names
    // one.
    if (giverView.HitEffect() == effects::EffectTypeId::None) return;
    engine::Transform* container = saw != nullptr ? saw->HitEffectContainer() : nullptr;
    if (container != nullptr)
        effects::EffectsManager::Show(giverView.HitEffect(), container->position(), container->forward(), container,
                                      1.f);
    sound::SoundManager::Play(sound::SoundType::SawAttack, 1.f, 1.f);
    // The ground effect points level from the miner to the giver: an offset of (3, 1, 4) flattens
    // to (3, 0, 4) and normalises to (0.6, 0, 0.8).
    if (giverView.GroundEffect() != effects::EffectTypeId::None)
        effects::EffectsManager::Show(giverView.GroundEffect(), giverView.Position(),
                                      Level(giverView.Position() - Position()).Normalized(), nullptr, 1.f);
}

engine::Task<> MinerView::RotateToPoint(engine::Vector3 point, float duration, engine::CancellationToken token) {
    const engine::Vector3 toward = Level(point - Position());
    // A point straight above, below or at the miner gives no direction to turn to, so the call
    // ends at once.
    if (toward.Magnitude() <= kLevelEpsilon) co_return;
    auto self = engine::SharedFrom(this);
    // The target lies one unit away at the miner's own height, which keeps the look-at from
    // tilting the body.
    const engine::Vector3 target = Position() + toward.Normalized();
    auto turn = engine::Tweens::LookAt(transform(), target, duration).SetEase(engine::Ease::OutSine);
    co_await engine::AwaitCompletion(turn, token);
}

void MinerView::Deserialize(engine::SceneReader& reader) {
    WorkerView::Deserialize(reader);
    _face.Deserialize(reader);
    reader.ComponentRef("_sawPlaceView", _sawPlaceView);
    reader.ObjectRef("_bagView", [this](engine::GameObject* g) {
        // The first component that is a bag view wins; if there is none, the reference stays as it
        // was.
        for (const auto& component : g->components())
            if (dynamic_cast<views::player::IBagView*>(component.get()) != nullptr) {
                _bagView = engine::Ref<engine::Component>(component.get());
                return;
            }
    });
}

void MinerView::OnCloned(const engine::CloneMap& map) {
    WorkerView::OnCloned(map);
    _face.OnCloned(map);
    // Without the remap a copy would swing the saw and fill the bag of the object it was cloned
    // from.
    _sawPlaceView = map.Remap(_sawPlaceView);
    _bagView = map.Remap(_bagView);
}

}  // namespace zorez::production
