#pragma once
// A fixed set of item copies on a StorageLayout grid, of which the first
// VisibleCount are shown. The copies are made on first need (or by
// Initialize) under the parent transform, which the grid is local to.
//
// Authored fields: "_layout" (a StorageLayout object), "_goTemplate" (object
// path of the item, optional), "_parentTransform" (object path; the own object
// when not set), "_testAmount".
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "production/converters/IStackLayoutView.h"
#include "production/storages/StorageLayout.h"

namespace zorez::views::storages {

class StorageLayoutView : public engine::ComponentOf<StorageLayoutView>, public production::IStackLayoutView {
public:
    int VisibleCount() const override { return _visibleCount; }
    const StorageLayout& Layout() const { return _layout; }
    void SetLayout(const StorageLayout& layout) { _layout = layout; }
    int PoolCount() const { return static_cast<int>(_pool.size()); }

    // World position of the grid place.
    engine::Vector3 GetPosition(int index) const override;
    engine::Vector3 GetLastVisiblePosition() const;
    engine::Vector3 GetNextVisiblePosition() const;

    // Takes the template when one is given and builds every copy anew.
    void Initialize(engine::GameObject* itemTemplate) override;
    // Builds the copies, hidden, each at its grid place.
    void Initialize();
    // Shows the first amount copies (clamped to the grid), touching only the difference.
    void SetAmount(int amount) override;
    // Editor preview: every copy back at its place and the test amount shown.
    void ShowTestAmount();

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Transform* Parent() const;

    StorageLayout _layout;
    engine::Ref<engine::GameObject> _goTemplate;
    engine::Ref<engine::Transform> _parentTransform;
    int _testAmount = 0;
    std::vector<engine::Ref<engine::GameObject>> _pool;
    int _visibleCount = 0;
};

}  // namespace zorez::views::storages
