/*
 * Test doubles that swap scene objects for plain public fields. Tests write the position, the
 * forward and the unit lists, and the code under test reads them back through the usual
 * interfaces. Calls to the view end up as strings in one list in order of arrival, and tests
 * compare the exact wording, so a changed text breaks their expectations.
 */
#pragma once
// A player view without a scene that records what the saw and the respawn
// tell it, and a list provider of units.
#include <memory>
#include <string>
#include <vector>

#include "hunt/givers/IGiverView.h"
#include "hunt/player/IBagView.h"
#include "hunt/player/IPlayerUnitView.h"
#include "hunt/units/IUnitsProvider.h"
#include "hunt/views/health/HidenHealthView.h"

namespace zorez::player::testing {

// BagView() returns a reference and cannot answer with null, so this view takes the sizes and
// drops them.
class NoBagView final : public views::player::IBagView {
public:
    engine::Transform* Transform() const override { return nullptr; }
    void SetSize(std::int32_t, std::int32_t) override {}
};

class RecordingPlayerView final : public IPlayerUnitView {
public:
    engine::Vector3 Position() const override { return position; }
    engine::Vector3 Direction() const override { return forward; }
    void OnDeath(health::IDamageAble&) override {}
    // Walking changes the position without an entry in calls, unlike SetPosition, whose "warp"
    // marks a jump.
    void Move(engine::Vector3 offset) override { position += offset; }
    void SetPosition(engine::Vector3 p) override {
        position = p;
        calls.push_back("warp");
    }
    void SetForward(engine::Vector3 direction) override {
        // A zero vector has no direction, so the old forward is kept.
        if (direction.SqrMagnitude() > 0.f) forward = direction.Normalized();
    }
    // Transform, agent, head look and animator are null here, so code tested with this view must
    // get by without them.
    engine::Transform* Transform() const override { return nullptr; }
    engine::NavMeshAgent* Agent() const override { return nullptr; }
    std::shared_ptr<health::IHealthView> HealthView() const override { return healthView; }
    void OnHit(givers::IGiverView& giver, bool isLastHit) override {
        // The log names a giver by its x in tenths, cut toward zero: x 0.96 becomes 9. Givers with
        // the same tenth share one text.
        calls.push_back(std::string("hit giver at ") + std::to_string(static_cast<int>(giver.Position().x * 10.f)) +
                        (isLastHit ? " last" : ""));
    }
    void SetDamageState(bool isActive) override { calls.push_back(isActive ? "damage on" : "damage off"); }
    void OnHit(views::trees::TreesView&, bool isLastHit) override {
        calls.push_back(isLastHit ? "hit tree last" : "hit tree");
    }
    void SetAttack(bool) override {}
    void SetSawState(bool isActive) override { calls.push_back(isActive ? "saw out" : "saw in"); }
    engine::HeadLook* HeadLook() const override { return nullptr; }
    views::player::IBagView& BagView() const override { return bagView; }
    engine::Animator* Animator() const override { return nullptr; }

    engine::Vector3 position;
    engine::Vector3 forward = engine::Vector3::Forward();
    std::shared_ptr<health::IHealthView> healthView = std::make_shared<views::health::HidenHealthView>();
    // Mutable because the const BagView() hands out a non-const reference.
    mutable NoBagView bagView;
    std::vector<std::string> calls;
};

// Finds units by a linear search over a list that tests fill and clear directly. The result keeps
// the order of the list and is not sorted by distance, so nearest first is up to the caller. T
// needs a Position().
template <class T>
class ListProvider final : public interfaces::IUnitsProvider<T> {
public:
    std::vector<std::shared_ptr<T>> InRange(engine::Vector3 position, float range) const override {
        std::vector<std::shared_ptr<T>> result;
        // Squares are compared to avoid a root, and a unit exactly at the range still counts.
        for (const auto& unit : units)
            if (engine::Vector3::SqrDistance(unit->Position(), position) <= range * range) result.push_back(unit);
        return result;
    }
    std::vector<std::shared_ptr<T>> units;
};

}  // namespace zorez::player::testing
