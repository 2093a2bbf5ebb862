#pragma once
// One item on a tray or a shelf; an inactive copy goes back to its pool.
#include "engine/scene/Component.h"

namespace zorez::views::clients {

class ClientResView : public engine::ComponentOf<ClientResView> {
public:
    void SetActive(bool active) { gameObject()->SetActive(active); }
};

}  // namespace zorez::views::clients
