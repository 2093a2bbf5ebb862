#pragma once
// Every tree of the island, in the level registry's order.
#include <memory>
#include <vector>

#include "hunt/trees/TreesController.h"
#include "hunt/units/IUnitsProvider.h"

namespace zorez::trees {

class TreesService final : public interfaces::IUnitsProvider<TreesController> {
public:
    TreesService(const std::vector<std::shared_ptr<views::trees::TreesView>>& treeViews,
                 TreesController::CreateGiver createGiver);
    ~TreesService() override { Dispose(); }
    TreesService(const TreesService&) = delete;
    TreesService& operator=(const TreesService&) = delete;

    // Standing trees within the range plus each tree's own radius, in list order.
    std::vector<std::shared_ptr<TreesController>> InRange(engine::Vector3 position, float range) const override;
    const std::vector<std::shared_ptr<TreesController>>& Trees() const { return _trees; }

    void Dispose();

private:
    std::vector<std::shared_ptr<TreesController>> _trees;
};

}  // namespace zorez::trees
