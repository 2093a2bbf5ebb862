// The grade-up guides of the tutorial for the converters' and the cashiers' quests.
#include <vector>

#include "core/hud/GradeMenuView.h"
#include "core/hud/UIContainer.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "guidance/quests/QuestsService.h"
#include "guidance/quests/types/QuestConverterPriceLevel.h"
#include "guidance/quests/types/QuestGradeCashierSpeed.h"
#include "guidance/quests/types/QuestGradeConverterMain.h"
#include "guidance/tutorial/BaseTutorialController.h"
#include "hunt/units/IGetStopZone.h"
#include "hunt/views/level/LevelView.h"
#include "hunt/views/player/StopZoneView.h"
#include "production/cashiers/CashiersService.h"
#include "production/converters/ConvertersService.h"

namespace zorez::tutorial {

namespace {

// Gives null when the menu has no view for the row; the callers hand the result to RectOf without
// testing it. Rows are told apart by position alone: row 0 serves the converter price quest and
// row 1 the cashier speed quest, so reordering the rows of a menu would move the guide to the
// wrong button.
engine::Button* RowButton(views::hud::GradeMenuView& menu, std::size_t row) {
    views::hud::GradeUIView* view = menu.GradeUIViews(row);
    return view != nullptr ? view->UpgradeButton() : nullptr;
}

}  // namespace

// On true the converter exists and menu is not null, which is why the callers dereference both
// without a test. Failures are logged here, so the callers simply return. On false zone is left
// unwritten and menu must not be used.
bool BaseTutorialController::TryGetConverterGrades(resources::ResId id, views::hud::GradeMenuView*& menu,
                                                   engine::Vector3& zone) const {
    production::ConverterController* converter = nullptr;
    if (!_convertersService->TryGetConverter(id, converter)) {
        engine::Log::ErrorF("Tutorial: no converter {} found", resources::ToString(id));
        return false;
    }
    if (!_convertersService->TryGetGradeUIView(id, menu) || menu == nullptr) {
        engine::Log::ErrorF("Tutorial: no grade menu view of converter {} found", resources::ToString(id));
        return false;
    }
    // A converter without a grade zone is not a failure: the guide goes on with the zero position.
    const views::player::StopZoneView* gradeZone = converter->View().GradeStopZoneView();
    zone = gradeZone != nullptr ? gradeZone->Position() : engine::Vector3::Zero();
    return true;
}

// A quest that is already done skips the guide and goes straight to its rewards. Otherwise
// isTakeRewards decides whether rewards are taken after the level-up or left to the caller.
engine::Task<> BaseTutorialController::QuestConverterPriceLevel(const quests::QuestConverterPriceLevel& priceLevelQuest,
                                                                engine::CancellationToken token, bool isTakeRewards) {
    // The coroutine itself holds only a raw this, so the shared pointer keeps the controller alive
    // across every suspension below.
    auto self = engine::SharedFrom(this);
    if (priceLevelQuest.IsDone()) {
        co_await TryTakeQuestRewards(token);
        co_return;
    }
    // Level and id are copied before the long wait; nothing reads the quest once LevelUpTask is
    // under way.
    const int level = priceLevelQuest.MaxCount();
    const resources::ResId id = priceLevelQuest.ResId();
    views::hud::GradeMenuView* menu = nullptr;
    engine::Vector3 zone;
    if (!TryGetConverterGrades(id, menu, zone)) co_return;
    production::ConverterController* converter = nullptr;
    // The result can be ignored because TryGetConverterGrades has just made the same lookup with
    // success, with no suspension in between.
    _convertersService->TryGetConverter(id, converter);
    co_await LevelUpTask(converter->PriceLevelUpService(), *menu, RectOf(RowButton(*menu, 0)), zone, level, token);
    if (isTakeRewards) co_await TryTakeQuestRewards(token);
}

// Works like the price guide but raises the price multiplier through the menu's main grade button,
// and takes the rewards whenever the guide has run to its end.
engine::Task<> BaseTutorialController::QuestGradeConverterMainTask(const quests::QuestGradeConverterMain& quest,
                                                                   engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    const int level = quest.MaxCount();
    const resources::ResId id = quest.ResId();
    views::hud::GradeMenuView* menu = nullptr;
    engine::Vector3 zone;
    if (!TryGetConverterGrades(id, menu, zone)) co_return;
    production::ConverterController* converter = nullptr;
    _convertersService->TryGetConverter(id, converter);
    views::hud::MainGradeUIView* main = menu->MainGradeUIView();
    co_await LevelUpTask(converter->PriceMultiplierLevelUpService(), *menu,
                         RectOf(main != nullptr ? main->UpgradeButton() : nullptr), zone, level, token);
    co_await TryTakeQuestRewards(token);
}

engine::Task<> BaseTutorialController::QuestGradeCashierSpeedTask(const quests::QuestGradeCashierSpeed& quest,
                                                                  engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    views::hud::GradeMenuView* menu = _levelView->UIContainer()->CashiersGradeUIView();
    // A missing cashiers view, a missing place or a place that doesn't implement IGetStopZone all
    // end as a null gradeZone, since dynamic_cast of null is null. One test below covers them.
    const auto* place = _levelView->Cashiers() != nullptr
                            ? dynamic_cast<const interfaces::IGetStopZone*>(_levelView->Cashiers()->CashiersGradePlaceView())
                            : nullptr;
    const views::player::StopZoneView* gradeZone = place != nullptr ? place->StopZoneView() : nullptr;
    // Unlike for converters, a missing zone stops the guide here.
    if (menu == nullptr || gradeZone == nullptr) {
        engine::Log::Error("Tutorial: no grade menu view of the cashiers found");
        co_return;
    }
    co_await LevelUpTask(_cashiersService->ServeTimeLevelUpService(), *menu, RectOf(RowButton(*menu, 1)),
                         gradeZone->Position(), quest.MaxCount(), token);
    co_await TryTakeQuestRewards(token);
}

// Guides the first unfinished price quest of the current pack and no other; without one it ends at
// once.
engine::Task<> BaseTutorialController::LevelUpConverterPriceLevelTask(engine::CancellationToken token,
                                                                      bool isTakeRewards) {
    auto self = engine::SharedFrom(this);
    for (const auto& quest : _questsService->GetCurrentQuests()) {
        const auto* priceLevel = dynamic_cast<const quests::QuestConverterPriceLevel*>(quest.get());
        if (priceLevel == nullptr || quest->IsDone()) continue;
        co_await QuestConverterPriceLevel(*priceLevel, token, isTakeRewards);
        // Leaving right after the wait also means that the loop never steps on through quests that
        // may have changed meanwhile.
        co_return;
    }
}

}  // namespace zorez::tutorial
