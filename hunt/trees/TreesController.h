#pragma once
// The model of one tree. A hit steps its growth stages down; the killing hit
// fells it, and its fruit flies, lands and becomes a giver of the tree's kind;
// after the respawn time the tree regrows at full health. A felled tree takes
// no hits until it regrows.
#include <functional>
#include <memory>

#include "core/saves/GiverId.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "hunt/health/HealthController.h"
#include "hunt/units/IGetRange.h"

namespace zorez::views::trees {
class TreesView;
}

namespace zorez::trees {

class TreesController final : public interfaces::IGetRange, public std::enable_shared_from_this<TreesController> {
public:
    // Makes a giver of that kind at that point (the giver generation's).
    using CreateGiver = std::function<void(givers::GiverId, engine::Vector3)>;

    static std::shared_ptr<TreesController> Create(std::shared_ptr<views::trees::TreesView> view, CreateGiver createGiver);
    ~TreesController() override;
    TreesController(const TreesController&) = delete;
    TreesController& operator=(const TreesController&) = delete;

    // True when this hit felled the tree; a felled tree ignores the hit.
    bool TakeDamage(int damage, std::shared_ptr<interfaces::IGetPosition> attacker, float nextDamageDelay);

    engine::Vector3 Position() const override;
    float Range() const override;
    views::trees::TreesView& View() const { return *_view; }
    bool IsDead() const { return _healthController->IsDead(); }
    const health::HealthController& Health() const { return *_healthController; }

    // Stops a pending fruit and regrowth.
    void Dispose();

private:
    TreesController(std::shared_ptr<views::trees::TreesView> view, CreateGiver createGiver);
    engine::Task<> Respawn(engine::CancellationToken token);

    std::shared_ptr<views::trees::TreesView> _view;
    CreateGiver _createGiver;
    std::shared_ptr<health::HealthController> _healthController;
    std::unique_ptr<engine::CancellationTokenSource> _token;
};

}  // namespace zorez::trees
