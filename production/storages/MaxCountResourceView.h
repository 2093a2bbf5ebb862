#pragma once
// A count against a maximum: the count text and a fill of count ÷ maximum.
//
// Authored fields: "_view" (a ResourceView's object), "_progressTool" (a
// ProgressTool's object), "_animDuration" (0.5 s when not set), "_maxCount".
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/tools/ProgressTool.h"
#include "production/storages/ResourceView.h"

namespace zorez::views::storages {

class MaxCountResourceView : public engine::ComponentOf<MaxCountResourceView> {
public:
    virtual void SetCount(int count);
    // Counts the text and tweens the fill to `to`.
    virtual void AnimateCount(int to);
    void SetMaxCount(int max);
    // count ÷ maximum, 0 without a maximum.
    float GetProgress(int count) const;
    int Count() const { return _count; }
    int MaxCount() const { return _maxCount; }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<ResourceView> _view;
    engine::Ref<tools::ProgressTool> _progressTool;
    float _animDuration = 0.5f;
    int _maxCount = 0;
    int _count = 0;
};

}  // namespace zorez::views::storages
