/*
 * Listens to three sources, the service's level event, the button's click and the currency
 * service's change event, and keeps each listener id until Dispose gives it back. A click draws
 * nothing by itself: it asks the service to buy, and the result comes back as events. With
 * LevelUpService a purchase first raises the currency change, which redraws the price part at the
 * old level, and then the level event, which redraws the whole row. Dispose has to run while both
 * services are alive.
 */
#pragma once
// A single-currency grade row: level, current and next value, price, and the
// upgrade button, which is interactable while the step can be bought and hidden
// at the last level. It redraws on every level reached, and its price part on
// every change of the currency its service charges.
#include <string>

#include "core/currencies/CurrencyService.h"
#include "core/hud/GradeUIView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/numbers/FloatExtensions.h"
#include "upgrades/grades/GradeValueText.h"
#include "upgrades/grades/ISingleLevelUpService.h"
#include "upgrades/grades/IUiUpdateAble.h"

namespace zorez::upgrades {

// Subclasses change how a value reads by overriding GetLevelDataAsString. Such a subclass has to
// call UpdateUI in its own constructor, because the draw made by this constructor cannot reach the
// override.
template <class T>
class LevelUpGradeUIController : public IUiUpdateAble {
public:
    // The service and the currency service outlive the controller.
    LevelUpGradeUIController(views::hud::GradeUIView& gradeUIView, ISingleLevelUpService<T>& levelUpService,
                             currencies::CurrencyService& currencyService)
        : _gradeUIView(&gradeUIView), _levelUpService(&levelUpService), _currencyService(&currencyService) {
        // The listeners capture this, so the controller must stay at one address and be disposed
        // before it is destroyed; the services live longer and would otherwise call into a dead
        // object.
        _levelReached = _levelUpService->EventLevelReached().Add([this](int level) { OnLevelUp(level); });
        if (engine::Button* button = gradeUIView.UpgradeButton())
            _buttonClicked = button->onClick().Add([this] { OnUpgradeButtonClicked(); });
        _currencyChanged = _currencyService->Changed.Add(
            [this](const currencies::CurrencyService::ChangeEvent& change) { OnCurrencyChanged(change); });
        // Events report only later changes, so the first state has to be drawn here.
        UpdateUI();
    }
    LevelUpGradeUIController(const LevelUpGradeUIController&) = delete;
    LevelUpGradeUIController& operator=(const LevelUpGradeUIController&) = delete;

    ISingleLevelUpService<T>& LevelUpService() const { return *_levelUpService; }

    // Does nothing once the view is gone. Single labels may be missing too, as SetText skips null
    // ones.
    void UpdateUI() override {
        views::hud::GradeUIView* view = _gradeUIView.get();
        if (view == nullptr) return;
        const int level = _levelUpService->CurrentLevel();
        const std::string current = GetLevelDataAsString(level);
        SetText(view->LevelText(), std::to_string(level));
        SetText(view->CurrentValueText(), current);
        SetText(view->NextValueText(), GetLevelDataAsString(level + 1));
        // Reuses the string made above, so a redraw formats two values, the current and the next,
        // and both current labels agree.
        SetText(view->CurrentOptionalValueText(), current);
        UpdateCurrencyUI();
    }

    // Looks the button up again through the view, since either may be gone by now; the two
    // services are used without a test.
    void Dispose() override {
        _levelUpService->EventLevelReached().Remove(_levelReached);
        if (views::hud::GradeUIView* view = _gradeUIView.get())
            if (engine::Button* button = view->UpgradeButton()) button->onClick().Remove(_buttonClicked);
        _currencyService->Changed.Remove(_currencyChanged);
        _levelReached = _buttonClicked = _currencyChanged = 0;
    }

protected:
    virtual std::string GetLevelDataAsString(int level) const {
        return GradeValueText::Of(_levelUpService->GetLevelData(level));
    }

private:
    static void SetText(engine::Text* text, const std::string& value) {
        if (text != nullptr) text->SetText(value);
    }

    // Kept apart from UpdateUI so that a currency change redraws the price, its colour and the
    // button without formatting the level values again.
    void UpdateCurrencyUI() {
        views::hud::GradeUIView* view = _gradeUIView.get();
        if (view == nullptr) return;
        const numbers::BigValue price = _levelUpService->GetLevelUpPrice();
        const bool can = _levelUpService->IsCanLevelUp();
        if (engine::Text* text = view->PriceText()) {
            text->SetText(numbers::FloatExtensions::ToABCString(price));
            text->SetColor(can ? view->EnabledPriceColor() : view->DisabledPriceColor());
        }
        if (engine::Button* button = view->UpgradeButton()) {
            // Too little currency leaves the button visible but not interactable; only the last
            // level hides it.
            button->SetInteractable(can);
            button->gameObject()->SetActive(!_levelUpService->IsLastLevel());
        }
    }

    void OnLevelUp(int) { UpdateUI(); }
    void OnCurrencyChanged(const currencies::CurrencyService::ChangeEvent& change) {
        // Price and affordability depend on this one currency, so changes of others are ignored.
        if (change.Id() == _levelUpService->CurrencyId()) UpdateCurrencyUI();
    }
    // The result can be dropped: TryLevelUp tests the conditions again itself, and a success is
    // drawn through the level event.
    void OnUpgradeButtonClicked() { _levelUpService->TryLevelUp(); }

    engine::Ref<views::hud::GradeUIView> _gradeUIView;
    ISingleLevelUpService<T>* _levelUpService;
    currencies::CurrencyService* _currencyService;
    engine::ListenerId _levelReached = 0;
    // Stays 0 when the view has no upgrade button.
    engine::ListenerId _buttonClicked = 0;
    engine::ListenerId _currencyChanged = 0;
};

}  // namespace zorez::upgrades
