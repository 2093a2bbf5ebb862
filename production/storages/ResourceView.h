#pragma once
// An icon with a count text.
//
// Authored fields: "_icon" (a SpriteRenderer's object), "_countText" (a Text's object).
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace zorez::views::storages {

class ResourceView : public engine::ComponentOf<ResourceView> {
public:
    void SetParts(engine::SpriteRenderer* icon, engine::Text* countText) {
        _icon = icon;
        _countText = countText;
    }
    void SetIcon(engine::SpritePtr sprite);
    void SetCount(int count);
    // Counts the text from the shown count to `to` over the duration.
    void AnimateCount(int to, float duration) { AnimateCount(_currentCount, to, duration); }
    void AnimateCount(int from, int to, float duration);
    int CurrentCount() const { return _currentCount; }
    engine::Text* CountText() const { return _countText.get(); }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<engine::SpriteRenderer> _icon;
    engine::Ref<engine::Text> _countText;
    int _currentCount = 0;
};

}  // namespace zorez::views::storages
