#pragma once
// Binds the islands service to the HUD button and the islands menu: the menu
// shows the next island's price, its buy button is interactable while the price
// can be paid, and a purchase opens the next island's scene. A press locks the
// buy button; only a refused purchase unlocks it again.
#include <functional>
#include <utility>
#include <vector>

#include "core/levels/ILevelsUIView.h"
#include "core/levels/LevelsService.h"
#include "engine/core/Event.h"

namespace zorez::levels {

class LevelsMenuController {
public:
    // Opens a scene by its build index (the scene gates in the game).
    using LoadScene = std::function<void(int sceneIndex)>;

    // The service and the view outlive the controller.
    LevelsMenuController(LevelsService& levelsService, views::levels::ILevelsUIView& levelsUIView, LoadScene loadScene);
    ~LevelsMenuController() { Dispose(); }
    LevelsMenuController(const LevelsMenuController&) = delete;
    LevelsMenuController& operator=(const LevelsMenuController&) = delete;

    void Dispose();

private:
    void ApplyCanPay(bool canPay);
    void OnBuy();

    LevelsService* _levelsService;
    views::levels::ILevelsUIView* _levelsUIView;
    LoadScene _loadScene;
    engine::ListenerId _canPayListener = 0;
    engine::ListenerId _menuListener = 0;
    engine::ListenerId _buyListener = 0;
    std::vector<std::pair<engine::Event<>*, engine::ListenerId>> _closeListeners;
    bool _disposed = false;
};

}  // namespace zorez::levels
