/*
 * Connects the islands service to its view by listeners that the constructor adds and Dispose
 * removes. Changes in what can be paid flow from the service through ApplyCanPay to the view, and
 * a press of the buy button flows back through OnBuy to the service and then to the scene loader.
 */
#include "core/levels/LevelsMenuController.h"

#include "framework/numbers/FloatExtensions.h"

namespace zorez::levels {

LevelsMenuController::LevelsMenuController(LevelsService& levelsService, views::levels::ILevelsUIView& levelsUIView,
                                           LoadScene loadScene)
    : _levelsService(&levelsService), _levelsUIView(&levelsUIView), _loadScene(std::move(loadScene)) {
    // The event reports changes alone, so the constructor also pushes the starting state itself
    // further down.
    _canPayListener = _levelsService->EventCanPayLevelChanged.Add([this](bool canPay) { ApplyCanPay(canPay); });

    views::levels::ILevelsMenuView& menu = _levelsUIView->LevelsMenuView();
    _menuListener = _levelsUIView->MenuButton().Add([this] { _levelsUIView->LevelsMenuView().SetActive(true); });
    _buyListener = menu.BuyButton().Add([this] { OnBuy(); });
    // Each close event is kept with its listener id, since an id can be removed only from the
    // event that gave it.
    for (engine::Event<>* close : menu.CloseButtons())
        _closeListeners.emplace_back(close, close->Add([this] { _levelsUIView->LevelsMenuView().SetActive(false); }));

    menu.SetActive(false);
    menu.SetPriceText(numbers::FloatExtensions::ToABCString(_levelsService->NextLevelPrice()));
    menu.SetBuyButtonInteractable(_levelsService->IsCanBuyLevel());

    // The multiplier comes from the next island and the icon from the current one: at level 2,
    // from the data of levels 3 and 2.
    const LevelData& next = _levelsService->GetLevelData(_levelsService->Level() + 1);
    _levelsUIView->Init(next.MapStaticData->RewardMultiplier, _levelsService->CurrentLevelData().LevelIcon);
    ApplyCanPay(_levelsService->IsCanBuyLevel());
}

// The listeners capture this, so they must be gone before the controller is; the flag makes the
// destructor's call harmless after an explicit one.
void LevelsMenuController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _levelsService->EventCanPayLevelChanged.Remove(_canPayListener);
    _levelsUIView->MenuButton().Remove(_menuListener);
    _levelsUIView->LevelsMenuView().BuyButton().Remove(_buyListener);
    for (auto& [close, id] : _closeListeners) close->Remove(id);
    _closeListeners.clear();
}

void LevelsMenuController::ApplyCanPay(bool canPay) {
    _levelsUIView->AnimateButton(canPay);
    _levelsUIView->LevelsMenuView().SetBuyButtonInteractable(canPay);
}

void LevelsMenuController::OnBuy() {
    // Locked at once, so that presses until the next scene opens buy nothing.
    _levelsUIView->LevelsMenuView().SetBuyButtonInteractable(false);
    if (!_levelsService->TryBuyLevel()) {
        // Asks the service again instead of simply unlocking, so the button and the mark match
        // what can be paid now.
        ApplyCanPay(_levelsService->IsCanBuyLevel());
        return;
    }
    // The purchase has already raised the level, so this index is the new island's scene.
    if (_loadScene) _loadScene(_levelsService->MapSceneIndex());
}

}  // namespace zorez::levels
