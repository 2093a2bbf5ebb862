#pragma once
// Cross-fades between canvas groups, one per day: at start every group is
// transparent; Show(day) fades the current day's group out and the new one in.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace zorez::ui::tools {

class DayBloodShower : public engine::ComponentOf<DayBloodShower> {
public:
    void SetGroups(std::vector<engine::CanvasGroup*> groups, float fadeDuration);
    // A day past either end shows the nearest group; the current day changes nothing.
    void Show(int day);
    int currentDay() const { return _currentDay; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    void Fade(engine::CanvasGroup* group, float alpha);

    std::vector<engine::Ref<engine::CanvasGroup>> _canvasGroups;
    float _fadeDuration = 0.f;
    int _currentDay = 0;
};

}  // namespace zorez::ui::tools
