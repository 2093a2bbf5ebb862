#pragma once
// A button that tells who was clicked: while enabled it raises EventClick with
// itself on every click.
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace zorez::input {

class InstanceButton : public engine::ComponentOf<InstanceButton, engine::Button> {
public:
    engine::Event<InstanceButton*> EventClick;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked() { EventClick.Invoke(this); }
};

}  // namespace zorez::input
