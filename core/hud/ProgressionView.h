/*
 * Declares the level progress bar behind the IProgressionView interface, so a caller can drive it
 * without knowing the widgets. Init sets the starting visibility, SetProgress writes the numbers,
 * and AnimateStar is a task that ends when the star has landed.
 */
#pragma once
// The star progression bar: the stars of the current level out of those
// needed, the level, and the star that flies into the bar.
#include "core/levels/IProgressionView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class ProgressionView : public engine::ComponentOf<ProgressionView>, public levels::IProgressionView {
public:
    static constexpr float kStarFlightDuration = 0.5f;

    void SetParts(engine::Slider* progressSlider, engine::Text* progressText, engine::Text* levelText,
                  engine::ParticleSystem* levelUpParticles, engine::Transform* star);
    engine::Slider* ProgressSlider() const { return _progressSlider.get(); }
    engine::Text* ProgressText() const { return _progressText.get(); }
    engine::Text* LevelText() const { return _levelText.get(); }
    engine::ParticleSystem* LevelUpParticles() const { return _levelUpParticles.get(); }
    engine::Transform* Star() const { return _star.get(); }

    void Init() override;
    void SetProgress(int currentStars, int starsForNextLevel, int level) override;
    // The position is where the star starts its flight. The task ends at once without a star, and
    // throws OperationCanceledException if the view is found destroyed after the flight.
    engine::Task<> AnimateStar(engine::Vector3 position) override;

    void Deserialize(engine::SceneReader& reader) override;

private:
    // Each reference may be empty; the methods skip the part that is missing.
    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::ParticleSystem> _levelUpParticles;
    engine::Ref<engine::Transform> _star;
};

}  // namespace zorez::views::hud
