/*
 * Gives a desk its place in the world and its sale feedback. The controller builds the line from
 * Position and Direction, both taken from the same client point, so moving or turning that point
 * moves the whole line.
 */
#include "production/cashiers/CashierView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::views::cashiers {

engine::Transform* CashierView::ClientPoint() const {
    engine::Transform* point = _clientPoint.get();
    return point != nullptr ? point : transform();
}

engine::Vector3 CashierView::Position() const { return ClientPoint()->position(); }

engine::Vector3 CashierView::Direction() const { return ClientPoint()->forward(); }

void CashierView::ActivateCashier(bool active) { gameObject()->SetActive(active); }

void CashierView::OnSellFinish() {
    const tools::VisibilityChecker* checker = _visibilityChecker.get();
    // Without a visibility checker the desk counts as unseen, and neither effect nor sound plays.
    if (checker == nullptr || !checker->IsVisible()) return;
    if (engine::ParticleSystem* effect = _cashEffect.get()) effect->Play();
    sound::SoundManager::Play(sound::SoundType::Sell, 1.f, 1.f, 0.f, false);
}

void CashierView::OnCloned(const engine::CloneMap& map) {
    // Each reference is passed through the map so that a cloned desk uses its own parts; a new
    // reference field needs a line here and in Deserialize.
    _clientPoint = map.Remap(_clientPoint);
    _cashEffect = map.Remap(_cashEffect);
    _visibilityChecker = map.Remap(_visibilityChecker);
}

void CashierView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_clientPoint", _clientPoint);
    reader.ComponentRef("_cashEffect", _cashEffect);
    reader.ComponentRef("_visibilityChecker", _visibilityChecker);
}

}  // namespace zorez::views::cashiers
