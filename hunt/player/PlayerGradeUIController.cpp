/*
 * Keeps the upgrade panel in step with the player's upgrades and the currency that pays for them.
 * The constructor subscribes to both, fills the rows of the sequence and draws everything once;
 * after that the panel follows events. A tap on the level-up button only asks the current
 * parameter's service to upgrade, and the redraw comes back through the grades controller's
 * EventLevelUp into UpdateUi. A currency change takes a shorter path that touches just the
 * counter, the button and the alert. Dispose undoes the subscriptions.
 */
#include "hunt/player/PlayerGradeUIController.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::player {
namespace {

std::string ParameterName(PlayerParameterId id) {
    return localization::LocalizationManager::Localize("PlayerParameterId." + ToString(id));
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void ShowParameter(views::hud::ParameterView& view, engine::SpritePtr icon, int value) {
    if (auto* image = view.Icon()) image->SetSprite(std::move(icon));
    SetText(view.CurrentValueText(), std::to_string(value));
}

}  // namespace

PlayerGradeUIController::PlayerGradeUIController(PlayerGradesController& gradesController,
                                                 views::hud::PlayerGradeUIView& view,
                                                 std::shared_ptr<const PlayerStaticData> staticData,
                                                 currencies::CurrencyService& currencyService)
    : _gradesController(&gradesController),
      _view(&view),
      _staticData(std::move(staticData)),
      _currencyService(&currencyService) {
    _currencyService->Changed.Add(this, &PlayerGradeUIController::OnCurrencyChanged);
    _gradesController->EventLevelUp.Add(this, &PlayerGradeUIController::UpdateUi);
    // The counter is set outright here because there is no earlier amount to count from; later
    // changes are animated in OnCurrencyChanged.
    if (auto* counter = view.CurrencyView()) counter->SetCount(_currencyService->Count(_gradesController->CurrencyId()));
    // The rows must exist before UpdateUi, which walks _levelViews to light the reached ones.
    CreateLevelViews();
    UpdateUi();
    if (auto* close = view.CloseButton()) _closeListener = close->onClick().Add([this] { OnCloseTapped(); });
    if (auto* open = view.OpenButton()) _openListener = open->onClick().Add([this] { OnOpenClicked(); });
    if (auto* levelUp = view.LevelUpButton()) _levelUpListener = levelUp->onClick().Add([this] { OnLevelUpClicked(); });
    // The content is hidden before the root object is switched on, so the panel starts closed.
    if (auto* content = view.Content()) content->SetActive(false);
    view.gameObject()->SetActive(true);
}

// The sequence check is needed on top of the service's own answer: past the end CurrentParameterId
// keeps returning the last parameter, and its service is not told how long the sequence is.
bool PlayerGradeUIController::IsCanLevelUp() const {
    const auto* service = _gradesController->PlayerGradeService(_gradesController->CurrentParameterId());
    return service != nullptr && service->IsCanLevelUp() && !_gradesController->IsMaxLevel();
}

void PlayerGradeUIController::SetButtonActive(bool isActive) {
    if (auto* view = _view.get())
        if (auto* open = view->OpenButton()) open->gameObject()->SetActive(isActive);
}

void PlayerGradeUIController::CreateLevelViews() {
    views::hud::PlayerGradeUIView* view = _view.get();
    engine::Transform* container = view->LevelsContainer();
    const int count = _gradesController->LevelsCount();
    // Rows already placed under the container are reused first, and the template is cloned only
    // for the shortfall: with 3 rows in the scene and 10 steps, 7 are instantiated. Without a
    // template the list may stay shorter than the sequence, which the fill loop below allows for.
    _levelViews.clear();
    if (container != nullptr)
        for (int i = 0; i < container->childCount(); ++i)
            if (auto* row = container->GetChild(i)->gameObject()->GetComponent<views::hud::PlayerGradeLevelView>())
                _levelViews.emplace_back(row);
    auto* rowTemplate = view->PlayerGradeLevelView();
    while (static_cast<int>(_levelViews.size()) < count && rowTemplate != nullptr)
        _levelViews.emplace_back(engine::Engine::Current().Instantiate(*rowTemplate, container));

    const auto& sequence = _staticData->ParametersByLevel();
    const int sumLevel = _gradesController->SumLevel();
    // Row i stands for step i of the sequence and shows the number i + 1. It is lit when i is
    // below the sum of the levels, so after 3 upgrades the rows numbered 1 to 3 are lit.
    for (int i = 0; i < count && i < static_cast<int>(_levelViews.size()); ++i) {
        auto* row = _levelViews[static_cast<std::size_t>(i)].get();
        if (row == nullptr) continue;
        const PlayerParameterId id = sequence[static_cast<std::size_t>(i)];
        SetText(row->LevelText(), std::to_string(i + 1));
        SetText(row->TitleText(), ParameterName(id));
        if (auto* icon = row->Icon()) icon->SetSprite(_staticData->GetParameterIcon(id));
        SetText(row->CurrentValueText(), "+" + std::to_string(_gradesController->GetLevelValue(id)));
        row->SetActive(i < sumLevel, false);
        row->gameObject()->SetActive(true);
        row->SetSpecial(id == PlayerParameterId::Speed || id == PlayerParameterId::BagSize);
    }
    if (auto* scroll = view->ScrollRect()) scroll->SetVerticalNormalizedPosition(0.f);
}

void PlayerGradeUIController::UpdateUi() {
    views::hud::PlayerGradeUIView* view = _view.get();
    if (view == nullptr) return;
    const PlayerParameterId id = _gradesController->CurrentParameterId();
    const int sumLevel = _gradesController->SumLevel();
    SetText(view->LevelText(), std::to_string(sumLevel));
    // This relies on the current parameter having a service. The static data loader insists on a
    // grade table for each of the four parameters.
    SetText(view->PriceText(), _gradesController->PlayerGradeService(id)->GetLevelUpPrice().ToString());
    UpdateButtonState();
    if (auto* next = view->NextParameterView()) {
        const int value = _gradesController->GetParameter(id);
        ShowParameter(*next, _staticData->GetParameterIcon(id), value);
        SetText(next->NextValueText(), std::to_string(value + _gradesController->GetLevelValue(id)));
        SetText(next->ParameterNameText(), ParameterName(id));
    }
    for (const auto& [parameter, parameterView] : view->ParameterViews())
        if (auto* shown = parameterView.get())
            ShowParameter(*shown, _staticData->GetParameterIcon(parameter), _gradesController->GetParameter(parameter));
    for (int i = 0; i < static_cast<int>(_levelViews.size()); ++i)
        if (auto* row = _levelViews[static_cast<std::size_t>(i)].get()) row->SetActive(i < sumLevel, true);
    ScrollToPosition(sumLevel);
    if (auto* alert = view->Alert()) alert->SetActive(IsCanLevelUp());
}

void PlayerGradeUIController::UpdateButtonState() {
    views::hud::PlayerGradeUIView* view = _view.get();
    if (view == nullptr) return;
    const bool canLevelUp = IsCanLevelUp();
    if (auto* button = view->LevelUpButton()) button->SetInteractable(canLevelUp);
    if (auto* alert = view->Alert()) alert->SetActive(canLevelUp);
}

void PlayerGradeUIController::ScrollToPosition(int level) {
    views::hud::PlayerGradeUIView* view = _view.get();
    engine::ScrollRect* scroll = view ? view->ScrollRect() : nullptr;
    if (scroll == nullptr) return;
    // The list leaves its start only after more than kScrollFromLevel upgrades; from then on the
    // position is the share of the sequence done. Out of 20 steps, level 4 gives 0, level 5 gives
    // 5 / 20 = 0.25 and level 20 gives 1.
    const float target =
        static_cast<float>(level > kScrollFromLevel ? level : 0) / static_cast<float>(_gradesController->LevelsCount());
    // The lambdas hold a bare pointer to the scroll, so the tween is linked to its game object and
    // must not outlive it.
    engine::Tweens::To<float>([scroll] { return scroll->verticalNormalizedPosition(); },
                              [scroll](float y) { scroll->SetVerticalNormalizedPosition(y); }, target, kScrollDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetLink(scroll->gameObject());
}

void PlayerGradeUIController::OnCurrencyChanged(const currencies::CurrencyService::ChangeEvent& change) {
    if (change.Id() != _gradesController->CurrencyId()) return;
    if (auto* view = _view.get())
        if (auto* counter = view->CurrencyView())
            counter->AnimateCount(change.PreviousAmount(), change.NewAmount(), kCountDuration);
    // The amount decides whether the next upgrade can be paid for but changes no level or value,
    // so a full UpdateUi is not needed.
    UpdateButtonState();
}

void PlayerGradeUIController::OnOpenClicked() {
    SetButtonActive(false);
    if (auto* view = _view.get())
        if (auto* content = view->Content()) content->SetActive(true);
    ScrollToPosition(_gradesController->SumLevel());
}

void PlayerGradeUIController::OnCloseTapped() {
    SetButtonActive(true);
    if (auto* view = _view.get())
        if (auto* content = view->Content()) content->SetActive(false);
}

void PlayerGradeUIController::OnLevelUpClicked() {
    if (auto* service = _gradesController->PlayerGradeService(_gradesController->CurrentParameterId()))
        service->TryLevelUp();
}

// The destructor calls this as well, so the flag makes a second call do nothing. The view may
// already be gone, and then its buttons are left alone. The currency service and the grades
// controller outlive this object and would call into it if they kept its handlers.
void PlayerGradeUIController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (auto* view = _view.get()) {
        if (auto* close = view->CloseButton()) close->onClick().Remove(_closeListener);
        if (auto* open = view->OpenButton()) open->onClick().Remove(_openListener);
        if (auto* levelUp = view->LevelUpButton()) levelUp->onClick().Remove(_levelUpListener);
    }
    _currencyService->Changed.Remove(this, &PlayerGradeUIController::OnCurrencyChanged);
    _gradesController->EventLevelUp.Remove(this, &PlayerGradeUIController::UpdateUi);
}

}  // namespace zorez::player
