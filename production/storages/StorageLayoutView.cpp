/*
 * Shows a stack's amount by switching ready-made copies on and off. The pool is filled once from
 * the template, in index order, so copy i stands at grid place i and _visibleCount splits the pool
 * into a shown front and a hidden rest. SetAmount relies on that split and fills an empty pool
 * itself. Positions come from the layout in local space and go through the parent transform to
 * become world positions.
 */
#include "production/storages/StorageLayoutView.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::storages {

engine::Transform* StorageLayoutView::Parent() const {
    engine::Transform* parent = _parentTransform.get();
    return parent ? parent : transform();
}

engine::Vector3 StorageLayoutView::GetPosition(int index) const {
    return Parent()->TransformPoint(_layout.GetLocalPosition(index));
}

// An empty stack gives place 0, since the layout takes no negative index.
engine::Vector3 StorageLayoutView::GetLastVisiblePosition() const { return GetPosition(std::max(_visibleCount - 1, 0)); }

// With a full grid this is the place just past the last copy, which the layout still computes.
engine::Vector3 StorageLayoutView::GetNextVisiblePosition() const { return GetPosition(_visibleCount); }

void StorageLayoutView::Initialize(engine::GameObject* itemTemplate) {
    // Null keeps the template already set.
    if (itemTemplate != nullptr) _goTemplate = engine::Ref<engine::GameObject>(itemTemplate);
    for (const auto& copy : _pool)
        if (engine::GameObject* object = copy.get()) engine::Destroy(object);
    _pool.clear();
    // The new copies start hidden, so the count has to restart with them; the caller sets the
    // amount again afterwards.
    _visibleCount = 0;
    Initialize();
}

// Appends to the pool, so it expects an empty one. Without a template the pool stays empty and
// SetAmount shows nothing.
void StorageLayoutView::Initialize() {
    if (_parentTransform.get() == nullptr) _parentTransform = engine::Ref<engine::Transform>(transform());
    const engine::GameObject* itemTemplate = _goTemplate.get();
    if (itemTemplate == nullptr) return;
    engine::Transform* parent = Parent();
    for (int index = 0; index < _layout.MaxVisible(); ++index) {
        engine::GameObject* copy = engine::Instantiate(*itemTemplate, parent);
        copy->transform()->SetLocalPosition(_layout.GetLocalPosition(index));
        copy->SetActive(false);
        _pool.emplace_back(copy);
    }
}

void StorageLayoutView::SetAmount(int amount) {
    if (_pool.empty()) Initialize();
    amount = std::clamp(amount, 0, static_cast<int>(_pool.size()));
    // Going from 5 to 2 hides copies 2, 3 and 4; going from 5 to 7 shows 5 and 6. One of the two
    // loops does nothing each time.
    for (int i = amount; i < _visibleCount; ++i)
        if (engine::GameObject* copy = _pool[i].get()) copy->SetActive(false);
    for (int i = _visibleCount; i < amount; ++i)
        if (engine::GameObject* copy = _pool[i].get()) copy->SetActive(true);
    _visibleCount = amount;
}

void StorageLayoutView::ShowTestAmount() {
    if (_pool.empty()) Initialize();
    // Picks up a layout changed since the copies were made; their number stays as built.
    for (std::size_t i = 0; i < _pool.size(); ++i)
        if (engine::GameObject* copy = _pool[i].get())
            copy->transform()->SetLocalPosition(_layout.GetLocalPosition(static_cast<int>(i)));
    SetAmount(_testAmount);
}

// Points the clone at its own parent and copies, so that it doesn't switch those of the original.
void StorageLayoutView::OnCloned(const engine::CloneMap& map) {
    _parentTransform = map.Remap(_parentTransform);
    for (auto& copy : _pool) copy = map.Remap(copy);
}

void StorageLayoutView::Deserialize(engine::SceneReader& reader) {
    if (const nlohmann::json* layout = reader.Raw("_layout")) {
        std::string error;
        // A layout that fails to read leaves the previous one in place and is reported under its
        // field.
        if (!StorageLayout::FromJson(*layout, _layout, error)) reader.Error("_layout", error);
    }
    reader.ObjectRef("_goTemplate", [this](engine::GameObject* g) { _goTemplate = engine::Ref<engine::GameObject>(g); });
    reader.ObjectRef("_parentTransform",
                     [this](engine::GameObject* g) { _parentTransform = engine::Ref<engine::Transform>(g->transform()); });
    _testAmount = reader.Int("_testAmount", 0);
}

}  // namespace zorez::views::storages
