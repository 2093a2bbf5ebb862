#pragma once
// The highlight popup: a mask and a frame fitted over one UI element, closed by
// a tap on the mask or after 20 s of game time.
#include <functional>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace zorez::ui::popups {

class PopupTutorial : public engine::ComponentOf<PopupTutorial> {
public:
    static constexpr float kTimeOut = 20.f;

    void SetParts(engine::RectTransform* mask, engine::RectTransform* buttonRect, engine::Button* maskButton);
    // Shows the highlight over the element and returns at once; a request while
    // the popup shows is ignored (onClose is not called).
    void Set(engine::RectTransform* rectTransform, std::function<void()> onClose);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task<> Show(engine::Ref<engine::RectTransform> target, std::function<void()> onClose);
    engine::Task<> CloseAfterTimeOut(engine::CancellationToken token, std::function<void()> close);

    engine::Ref<engine::RectTransform> _mask;
    engine::Ref<engine::RectTransform> _buttonRect;
    engine::Ref<engine::Button> _maskButton;
    std::shared_ptr<engine::CancellationTokenSource> _timeOut;
};

}  // namespace zorez::ui::popups
