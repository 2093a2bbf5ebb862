#pragma once
// The toast that announces a completed quest: fades in, stays, fades out (game
// time); a new toast cuts short the one still showing.
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorez::views::quests {

class QuestCompleteView : public engine::ComponentOf<QuestCompleteView> {
public:
    static constexpr float ShowDuration = 0.5f;
    static constexpr float VisibleDuration = 2.f;

    QuestCompleteView() = default;
    QuestCompleteView(const QuestCompleteView& other);

    struct Parts {
        engine::Text* descriptionText = nullptr;
        engine::Image* icon = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
    };
    void SetParts(const Parts& parts);
    engine::Text* DescriptionText() const { return _descriptionText.get(); }

    void SetActive(bool active);
    // Starts the toast and does not wait for it.
    void Show(const std::string& description, const engine::SpritePtr& icon);

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnDestroy() override;

private:
    static engine::Task<> Animate(std::shared_ptr<QuestCompleteView> self, engine::CancellationToken token);
    float Alpha() const;
    void SetAlpha(float alpha);

    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource =
        std::make_unique<engine::CancellationTokenSource>();
};

}  // namespace zorez::views::quests
