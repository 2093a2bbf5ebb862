/*
 * Keeps two views in step with one service. A click on the row only shows the panel, and a click
 * on the panel asks the service to buy; neither draws anything directly. With
 * MultiCurrencyLevelUpService a purchase raises one currency change per price while the level is
 * still the old one, then the level event, which redraws everything. All drawing ends in
 * UpdateCurrencyUI, which also restarts the pulses. Dispose returns the four listeners and needs
 * both services alive.
 */
#pragma once
// A menu's main grade: the row and its description panel. The row's button
// opens the panel; the panel's button buys the step. While the step can be
// bought both buttons pulse, starting after 1 s. It redraws on every level
// reached, and its price part on a change of any currency of the current cost.
#include <string>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/hud/MainDescriptionView.h"
#include "core/hud/MainGradeUIView.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/numbers/FloatExtensions.h"
#include "upgrades/grades/GradeValueText.h"
#include "upgrades/grades/IMultiCurrencyLevelUpService.h"
#include "upgrades/grades/IUiUpdateAble.h"

namespace zorez::upgrades {

// A subclass that overrides GetLevelDataAsString must draw again in its own constructor, because a
// virtual call made from this constructor runs the version below.
template <class T>
class MultiCurrencyLevelUpUIController : public IUiUpdateAble {
public:
    // The service and the currency service outlive the controller.
    MultiCurrencyLevelUpUIController(views::hud::MainGradeUIView& view, views::hud::MainDescriptionView& descriptionView,
                                     IMultiCurrencyLevelUpService<T>& levelUpService,
                                     currencies::CurrencyService& currencyService)
        : _view(&view), _descriptionView(&descriptionView), _levelUpService(&levelUpService),
          _currencyService(&currencyService) {
        // The listeners capture this, so the controller may not move and must be disposed before
        // it is destroyed.
        _levelReached = _levelUpService->EventLevelReached().Add([this](int level) { OnLevelUp(level); });
        if (engine::Button* button = view.UpgradeButton())
            _showClicked = button->onClick().Add([this] { ShowDescriptionMenu(); });
        if (engine::Button* button = descriptionView.UpgradeButton())
            _upgradeClicked = button->onClick().Add([this] { OnUpgradeButtonClicked(); });
        // The panel starts closed and is opened by the row's button.
        descriptionView.HideMenu();
        _currencyChanged = _currencyService->Changed.Add(
            [this](const currencies::CurrencyService::ChangeEvent& change) { OnCurrencyChanged(change); });
        UpdateUI();
    }
    MultiCurrencyLevelUpUIController(const MultiCurrencyLevelUpUIController&) = delete;
    MultiCurrencyLevelUpUIController& operator=(const MultiCurrencyLevelUpUIController&) = delete;

    IMultiCurrencyLevelUpService<T>& LevelUpService() const { return *_levelUpService; }

    // Draws only while both views exist, because each redraw writes to the row and the panel
    // together.
    void UpdateUI() override {
        views::hud::MainGradeUIView* view = _view.get();
        views::hud::MainDescriptionView* panel = _descriptionView.get();
        if (view == nullptr || panel == nullptr) return;
        const bool last = _levelUpService->IsLastLevel();
        const int level = _levelUpService->CurrentLevel();
        SetText(panel->LevelText(), std::to_string(level));
        panel->SetCurrentValueText(GetLevelDataAsString(level));
        // At the last level the next value is blank, and no value past the current level is asked
        // for.
        panel->SetNextValueText(last ? std::string() : GetLevelDataAsString(level + 1));
        SetText(view->LevelText(), std::to_string(level));
        view->SetCurrentValueText(GetLevelDataAsString(level));
        UpdateCurrencyUI();
    }

    // Either view may be gone before the controller, so each is tested on its own and the other's
    // button still loses its listener.
    void Dispose() override {
        _currencyService->Changed.Remove(_currencyChanged);
        _levelUpService->EventLevelReached().Remove(_levelReached);
        if (views::hud::MainGradeUIView* view = _view.get())
            if (engine::Button* button = view->UpgradeButton()) button->onClick().Remove(_showClicked);
        if (views::hud::MainDescriptionView* panel = _descriptionView.get())
            if (engine::Button* button = panel->UpgradeButton()) button->onClick().Remove(_upgradeClicked);
        _currencyChanged = _levelReached = _showClicked = _upgradeClicked = 0;
    }

protected:
    virtual std::string GetLevelDataAsString(int level) const {
        return GradeValueText::Of(_levelUpService->GetLevelData(level));
    }

private:
    static constexpr const char* kNoPrice = "MultiCurrencyLevelUpUIController: No price found for level up.";

    // Labels are optional in both views; a null one is skipped.
    static void SetText(engine::Text* text, const std::string& value) {
        if (text != nullptr) text->SetText(value);
    }
    // The colours come from the panel.
    static void SetColor(engine::Text* text, bool enabled, const views::hud::MainDescriptionView& panel) {
        if (text != nullptr) text->SetColor(enabled ? panel.EnabledPriceColor() : panel.DisabledPriceColor());
    }

    // Runs on every price redraw, so each one stops the old pulse and starts the 1 s wait again.
    // The button may be null.
    static void Pulse(engine::Button* button, bool can) {
        if (button == nullptr) return;
        engine::Transform* transform = button->transform();
        // The sequence below carries the transform as its id and its scale tweens act on the
        // transform, so both are cleared before a new pulse starts; otherwise several would drive
        // one scale.
        engine::Tweens::Kill(transform);
        engine::Tweens::KillTarget(transform);
        // A pulse stopped midway leaves the scale between 1 and 1.05, so it is set back, which
        // also leaves a button that cannot buy at its normal size.
        transform->SetLocalScale(engine::Vector3::One());
        if (!can) return;
        // One round grows to 1.05 and returns to 1 in 0.35 s each, 0.7 s together, and repeats
        // until killed.
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(transform, 1.05f, 0.35f).SetEase(engine::Ease::OutBack))
            .Append(engine::Tweens::Scale(transform, 1.f, 0.35f).SetEase(engine::Ease::OutBack))
            .SetLoops(-1)
            .SetId(transform)
            .SetLink(button->gameObject())
            .SetDelay(1.f);
    }

    // Shows the first price of the cost as held amount against price, with a slider, and the last
    // price as a plain amount. A list of one entry fills both places with the same price.
    void UpdateCurrencyUI() {
        views::hud::MainGradeUIView* view = _view.get();
        views::hud::MainDescriptionView* panel = _descriptionView.get();
        if (view == nullptr || panel == nullptr) return;
        const std::vector<currencies::Price>& cost = _levelUpService->GetLevelUpPrice();
        if (cost.empty()) engine::Log::Error(kNoPrice);
        // front and back need a non-empty list, so an empty cost is logged and drawn as a price of
        // 0. The price is copied and does not depend on the list afterwards.
        const currencies::Price first = cost.empty() ? currencies::Price(currencies::CurrencyId::Soft, 0) : cost.front();
        if (cost.empty()) engine::Log::Error(kNoPrice);
        const currencies::Price second = cost.empty() ? currencies::Price(currencies::CurrencyId::Cookie, 0) : cost.back();
        // Each label is coloured by its own price, while the buttons need the whole cost. Holding
        // 150 of a needed 100 and 2 of a needed 5 gives the first label the enabled colour, the
        // second the disabled one, and can is false.
        SetColor(panel->Currency2PriceText(), _currencyService->IsCanPay(second), *panel);
        SetColor(panel->Currency1PriceText(), _currencyService->IsCanPay(first), *panel);

        const bool can = _levelUpService->IsCanLevelUp();
        if (engine::Button* button = panel->UpgradeButton()) {
            button->SetInteractable(can);
            // Only the panel's button is hidden at the last level; the row's button stays, so the
            // panel can still be opened.
            button->gameObject()->SetActive(!_levelUpService->IsLastLevel());
        }
        Pulse(panel->UpgradeButton(), can);
        Pulse(view->UpgradeButton(), can);

        SetText(panel->Currency2PriceText(), numbers::FloatExtensions::ToABCString(second.Amount()));
        // One held amount feeds the texts and both sliders, so they agree within a redraw.
        const numbers::BigValue have = _currencyService->Count(first.Id());
        const std::string text = numbers::FloatExtensions::ToABCString(have) + "/" +
                                 numbers::FloatExtensions::ToABCString(first.Amount());
        SetText(view->PriceText(), text);
        SetText(panel->PriceText(), text);
        const float ratio = numbers::FloatExtensions::ToRatio(have, first.Amount());
        if (engine::Slider* slider = view->ProgressSlider()) slider->SetValue(ratio);
        SetText(panel->Currency1PriceText(), text);
        if (engine::Slider* slider = panel->PriceSlider()) slider->SetValue(ratio);
    }

    void ShowDescriptionMenu() {
        if (views::hud::MainDescriptionView* panel = _descriptionView.get()) panel->ShowMenu();
    }
    void OnLevelUp(int) { UpdateUI(); }
    void OnCurrencyChanged(const currencies::CurrencyService::ChangeEvent& change) {
        // Compares with the cost of the current level, which changes with each step. It returns at
        // the first match, so one change redraws at most once even if a currency is listed twice.
        for (const currencies::Price& price : _levelUpService->GetLevelUpPrice())
            if (price.Id() == change.Id()) {
                UpdateCurrencyUI();
                return;
            }
    }
    // The service checks the cost again, so a click that can no longer be paid for buys nothing.
    void OnUpgradeButtonClicked() { _levelUpService->TryLevelUp(); }

    engine::Ref<views::hud::MainGradeUIView> _view;
    engine::Ref<views::hud::MainDescriptionView> _descriptionView;
    IMultiCurrencyLevelUpService<T>* _levelUpService;
    currencies::CurrencyService* _currencyService;
    // The ids are kept from subscription to Dispose; a click id stays 0 if its view has no button.
    engine::ListenerId _levelReached = 0;
    engine::ListenerId _showClicked = 0;
    engine::ListenerId _upgradeClicked = 0;
    engine::ListenerId _currencyChanged = 0;
};

}  // namespace zorez::upgrades
