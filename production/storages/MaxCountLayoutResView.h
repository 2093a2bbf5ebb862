#pragma once
// A count against a maximum that also shows the count as a stack.
//
// Authored fields: those of MaxCountResourceView and "_layoutView" (a
// StorageLayoutView's object, optional).
#include "production/storages/MaxCountResourceView.h"
#include "production/storages/StorageLayoutView.h"

namespace zorez::views::storages {

class MaxCountLayoutResView : public engine::ComponentOf<MaxCountLayoutResView, MaxCountResourceView> {
public:
    void SetCount(int count) override;
    void AnimateCount(int to) override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<StorageLayoutView> _layoutView;
};

}  // namespace zorez::views::storages
