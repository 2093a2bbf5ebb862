#pragma once
// A push button. Its click listeners are an Event: add and remove them by
// identity (id, key, or object and member), Clear removes them all. A click
// reaches the listeners only while the button is interactable.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
public:
    Event<>& onClick() { return _onClick; }

    // A finger tapping the button: pointer down, up and click through PointerInput.
    void Press();
    // Completes at the next click; cancelled by the token or when the button is destroyed.
    Task<> OnClickAsync(CancellationToken token = {});

    void OnPointerClick(const PointerEventData& data) override;

private:
    Event<> _onClick;
};

}  // namespace engine
