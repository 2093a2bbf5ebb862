/*
 * Builds one controller per tree view and answers range queries with those not dead. Felled trees
 * stay in the list, so they are found again after regrowth.
 */
#include "hunt/trees/TreesService.h"

#include "hunt/trees/RangeQuery.h"

namespace zorez::trees {

TreesService::TreesService(const std::vector<std::shared_ptr<views::trees::TreesView>>& treeViews,
                           TreesController::CreateGiver createGiver) {
    for (const auto& view : treeViews) _trees.push_back(TreesController::Create(view, createGiver));
}

std::vector<std::shared_ptr<TreesController>> TreesService::InRange(engine::Vector3 position, float range) const {
    return RangeQuery::InReach(_trees, position, range, [](const TreesController& tree) { return !tree.IsDead(); });
}

void TreesService::Dispose() {
    // A pending Respawn holds its own tree, so clearing the list alone would not stop it.
    for (const auto& tree : _trees) tree->Dispose();
    _trees.clear();
}

}  // namespace zorez::trees
