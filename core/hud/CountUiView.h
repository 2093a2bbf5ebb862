#pragma once
// A HUD counter: counts its text up or down with a short shake whenever the
// amount changes and, with hide-on-zero on, hides itself at zero.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/numbers/BigValue.h"

namespace zorez::views::hud {

class CountUiView : public engine::ComponentOf<CountUiView> {
public:
    static constexpr float kShakeDuration = 0.2f;
    static constexpr float kShakeStrength = 0.2f;
    static constexpr int kShakeVibrato = 2;

    void SetParts(engine::Text* countText, bool isHideOnZero = true);
    engine::Text* CountText() const { return _countText.get(); }
    bool IsHideOnZero() const { return _isHideOnZero; }
    int CurrentCount() const { return _currentCount; }

    // Shows or hides the counter's object; does nothing with hide-on-zero off.
    void SetActive(bool active);
    void SetCount(int count);
    void SetCount(std::int64_t count);
    void SetCount(const numbers::BigValue& amount);
    // Shows a non-zero target at once and hides a zero one when the count ends.
    void AnimateCount(const numbers::BigValue& from, const numbers::BigValue& to, float duration);
    void AnimateCount(std::int64_t from, std::int64_t to, float duration);
    // Counts with thousands separators; the visibility changes only when the count ends.
    void AnimateCount(int from, int to, float duration);
    void AnimateCount(int to, float duration) { AnimateCount(_currentCount, to, duration); }
    void ShakeScale(float duration, float strength, int vibrato);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnDisable() override;

private:
    void KillTextTweens();

    engine::Ref<engine::Text> _countText;
    bool _isHideOnZero = true;
    int _currentCount = 0;
};

}  // namespace zorez::views::hud
