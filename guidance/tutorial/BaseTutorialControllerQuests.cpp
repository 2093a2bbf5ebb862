// The tutorial's quest flows (gather, convert, sell, earn), the quest dispatch, the generic script
// and the opening of the islands after the first.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/hud/TutorialArrow.h"
#include "core/resources/ResReceiver.h"
#include "engine/async/Awaiters.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "guidance/quests/QuestsService.h"
#include "guidance/quests/QuestsUIMenuController.h"
#include "guidance/quests/types/QuestBuild.h"
#include "guidance/quests/types/QuestConvertCount.h"
#include "guidance/quests/types/QuestConverterPriceLevel.h"
#include "guidance/quests/types/QuestCurrency.h"
#include "guidance/quests/types/QuestGather.h"
#include "guidance/quests/types/QuestGradeCashierSpeed.h"
#include "guidance/quests/types/QuestGradeConverterMain.h"
#include "guidance/quests/types/QuestSell.h"
#include "guidance/tutorial/BaseTutorialController.h"
#include "guidance/tutorial/EventWaits.h"
#include "hunt/givers/GiverController.h"
#include "hunt/givers/GiversGenerationService.h"
#include "production/clients/ClientsService.h"
#include "production/converters/ConvertersService.h"
#include "upgrades/features/ChecksService.h"

namespace zorez::tutorial {

namespace {

using quests::BaseQuest;
using quests::QuestId;
using resources::ResChangeEvent;
using resources::ResId;

// Passed to Delay between the steps of the loops below. In the selling loops it comes before each
// continue, so a pass that achieves nothing still gives up control.
constexpr float kPassPause = 0.1f;

// The task's end, with a cancellation taken as an end.
template <class T>
engine::Task<> Quietly(engine::Task<T> task) {
    // Only cancellation is swallowed; other exceptions still reach whoever awaits the task. The
    // result of the task is dropped.
    try {
        co_await task;
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace

// Runs the guide against the quest's completion event, and whichever ends first stops the other.
// The quest can thus be completed in a way the guide didn't foresee, and a guide that gives up
// early doesn't block the tutorial: both ways lead on to the rewards.
engine::Task<> BaseTutorialController::QuestRace(const BaseQuest& quest,
                                                 std::function<engine::Task<>(engine::CancellationToken)> guide,
                                                 engine::CancellationToken token, bool isStopWhenCancelled) {
    auto self = engine::SharedFrom(this);
    quests::QuestsService* questsService = _questsService;
    // Copied so that the event filter compares ids without holding on to the quest.
    const QuestId id = quest.Id();
    // Linked to the caller's token: cancelling the caller stops both sides, while cancelling the
    // race leaves the caller's token untouched.
    engine::CancellationTokenSource race = engine::CancellationTokenSource::CreateLinkedTokenSource({token});
    EventWaits::Getter<QuestId> completed = [questsService] { return &questsService->EventQuestCompleted(); };
    std::function<bool(const QuestId&)> isThis = [id](const QuestId& done) { return done == id; };
    engine::Task<> done = Quietly(EventWaits::Next(completed, isThis, race.Token()));
    engine::Task<> guided = Quietly(guide(race.Token()));
    co_await engine::WhenAny(done, guided);
    // Comes before the arrow is reset and the rewards are taken, so that a guide still under way
    // is told to stop first.
    race.Cancel();
    race.Dispose();
    // Without the flag, a cancelled caller still gets the arrow reset and the attempt at the
    // rewards.
    if (isStopWhenCancelled && token.IsCancellationRequested()) co_return;
    // The moves reset the arrow only after their wait ends normally; a cancelled one throws past
    // that line and leaves its target set.
    _tutorialArrow->ResetTarget();
    co_await TryTakeQuestRewards(token);
}

// The guide holds raw pointers to the controller and the quest. The controller is kept by self,
// but the quest must be kept alive by the caller until the race is over, as DoNextQuest does with
// its pack.
engine::Task<> BaseTutorialController::QuestGatherTask(const quests::QuestGather& gatherQuest,
                                                       engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    const quests::QuestGather* quest = &gatherQuest;
    std::function<engine::Task<>(engine::CancellationToken)> guide = [this, quest](engine::CancellationToken t) {
        return GatherTask(quest->ResId(), *quest, t);
    };
    co_await QuestRace(gatherQuest, guide, token, false);
}

engine::Task<> BaseTutorialController::QuestConvertCountTask(const quests::QuestConvertCount& convertQuest,
                                                             engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    const quests::QuestConvertCount* quest = &convertQuest;
    std::function<engine::Task<>(engine::CancellationToken)> guide = [this, quest](engine::CancellationToken t) {
        return QuestConvertCountTaskFlow(*quest, t);
    };
    co_await QuestRace(convertQuest, guide, token, false);
}

// The one quest flow here that asks QuestRace to stop on cancellation, so a cancelled sell quest
// takes no rewards.
engine::Task<> BaseTutorialController::QuestSellTask(const quests::QuestSell& sellQuest,
                                                     engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    const quests::QuestSell* quest = &sellQuest;
    std::function<engine::Task<>(engine::CancellationToken)> guide = [this, quest](engine::CancellationToken t) {
        return SellCountTask(*quest, quest->ResId(), t);
    };
    co_await QuestRace(sellQuest, guide, token, true);
}

// Currency is earned by selling Converted_1, whatever else could be sold; the loop in SellTask
// runs until the quest is done.
engine::Task<> BaseTutorialController::QuestGetCurrencyTask(const quests::QuestCurrency& currencyQuest,
                                                            engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    const quests::QuestCurrency* quest = &currencyQuest;
    std::function<engine::Task<>(engine::CancellationToken)> guide = [this, quest](engine::CancellationToken t) {
        return SellTask(*quest, ResId::Converted_1, t);
    };
    co_await QuestRace(currencyQuest, guide, token, false);
}

// Makes one pass and doesn't loop: gather the input, feed the converter, pick up the product. One
// input is counted for each product still to be made. QuestRace cuts the pass short when the quest
// completes on the way.
engine::Task<> BaseTutorialController::QuestConvertCountTaskFlow(const quests::QuestConvertCount& convertQuest,
                                                                 engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    const ResId product = convertQuest.ResId();
    const ResId input = _convertersService->GetInId(product);
    co_await GatherCountTask(input, convertQuest, convertQuest.CountLeft(), token);
    co_await MoveToConverterInZone(token, product);
    co_await MoveToConverterOutZone(token, product, convertQuest.CountLeft() - _resReceiver->Count(product));
}

// Repeats gather, convert, store and sell until the quest is done, gathering only what isn't
// already on its way. Each step needs what the one before leaves in the bag or the converter, so
// their order can't change.
engine::Task<> BaseTutorialController::SellCountTask(const quests::QuestSell& sellQuest, ResId resId,
                                                     engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    resources::ResReceiver* bag = _resReceiver;
    if (sellQuest.CountLeft() <= 0) {
        co_await engine::Yield(token);
        co_return;
    }
    const ResId input = _convertersService->GetInId(resId);
    while (!sellQuest.IsDone()) {
        if (bag->IsFull()) co_await FreeSomeBagSpaceTask(token);
        // Looked up afresh in each pass and used only up to the next suspension, so no raw pointer
        // is carried over a wait.
        production::ConverterController* converter = nullptr;
        if (!_convertersService->TryGetConverter(resId, converter)) {
            engine::Log::ErrorF("Tutorial: no converter {} found", resources::ToString(resId));
            co_return;
        }
        // What is still to be gathered, with one input counted as one product. With 10 left to
        // sell, 2 inputs and 1 product in the bag, and 3 finished and 1 waiting in the converter,
        // need is 10 - 2 - 1 - 4 = 3. At zero or below, gathering and feeding are skipped.
        const int need = sellQuest.CountLeft() - bag->Count(input) - bag->Count(resId) -
                         (converter->OutCount() + converter->InCount());
        if (need >= 1) {
            co_await GatherCountTask(input, sellQuest, need, token);
            co_await engine::Delay(kPassPause, token);
            // The quest may have been completed during the gathering or the pause; feeding the
            // converter would then be a needless walk.
            if (sellQuest.IsDone()) co_return;
            // A bag full of other things leaves nothing to feed, and the wait at the converter
            // would not end. The next pass starts by freeing space.
            if (bag->Count(input) <= 0 && bag->IsFull()) continue;
            co_await MoveToConverterInZone(token, resId);
        }
        // Never more products than the bag can take.
        const int wanted = std::min(sellQuest.CountLeft() - bag->Count(resId), bag->Count(resId) + bag->SizeLeft());
        co_await MoveToConverterOutZone(token, resId, wanted);
        co_await MoveToStorage(token, resId);
        co_await SellTask(token, resId);
        co_await engine::Delay(kPassPause, token);
    }
}

// Loops like SellCountTask but works out no amounts, as the quest counts money and not pieces:
// each pass fills the bag with input, feeds the converter and sells what comes out.
engine::Task<> BaseTutorialController::SellTask(const BaseQuest& currencyQuest, ResId resId,
                                                engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    resources::ResReceiver* bag = _resReceiver;
    const ResId input = _convertersService->GetInId(resId);
    while (!currencyQuest.IsDone()) {
        if (bag->IsFull()) co_await FreeSomeBagSpaceTask(token);
        co_await GatherUntilBagIsFullOrIsDoneTask(input, currencyQuest, token);
        co_await engine::Delay(kPassPause, token);
        if (currencyQuest.IsDone()) co_return;
        if (bag->Count(input) <= 0 && bag->IsFull()) continue;
        co_await MoveToConverterInZone(token, resId);
        // One product in the bag is enough to go on to the storage, so the pass doesn't wait for
        // the whole batch.
        co_await MoveToConverterOutZone(token, resId, 1);
        co_await MoveToStorage(token, resId);
        co_await SellTask(token, resId);
        co_await engine::Delay(kPassPause, token);
    }
}

// Alternates between hunting and freeing space. The hunt has no count here, so it ends normally
// only with a full bag or a finished quest; if the quest isn't finished, room has to be made
// before the next hunt.
engine::Task<> BaseTutorialController::GatherTask(ResId resId, const BaseQuest& task, engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    resources::ResReceiver* bag = _resReceiver;
    while (!task.IsDone()) {
        co_await GatherUntilBagIsFullOrIsDoneTask(resId, task, token);
        if (task.IsDone()) {
            _tutorialArrow->ResetTarget();
            co_return;
        }
        co_await FreeSomeBagSpaceTask(token);
        if (bag->IsFull()) {
            // Nothing could be freed: the next change of the bag decides.
            EventWaits::Getter<const ResChangeEvent&> changed = [bag] { return &bag->Changed; };
            engine::Task<ResChangeEvent> change = EventWaits::NextOf<ResChangeEvent>(changed, {}, token);
            co_await change;
        }
    }
}

// Not a coroutine: it hands back the task of Hunt, which keeps the controller alive itself.
// Without a count only a full bag or the finished quest ends the hunt.
engine::Task<> BaseTutorialController::GatherUntilBagIsFullOrIsDoneTask(ResId resId, const BaseQuest& quest,
                                                                       engine::CancellationToken token) {
    return Hunt(resId, quest, std::nullopt, token);
}

// The count is the total to be held in the bag, including what is there already: with 2 held and a
// count of 5, the hunt ends after 3 more.
engine::Task<> BaseTutorialController::GatherCountTask(ResId resId, const BaseQuest& quest, int count,
                                                       engine::CancellationToken token) {
    return Hunt(resId, quest, count, token);
}

// Points the arrow at one giver after another until the bag is full, the quest is done or the
// count, if given, is held. Two scopes of cancellation are nested: standing covers the waits that
// last the whole hunt, pass the wait for the current giver's removal. Errors are stored and
// rethrown after the clean-up.
engine::Task<> BaseTutorialController::Hunt(ResId resId, const BaseQuest& quest, std::optional<int> count,
                                            engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    resources::ResReceiver* bag = _resReceiver;
    quests::QuestsService* questsService = _questsService;
    givers::GiversGenerationService* generation = _giversGenerationService;
    // Without a count this is false, so the count neither prevents a hunt nor ends one.
    auto holdsCount = [bag, resId, count] { return count && bag->Count(resId) >= *count; };
    if (holdsCount()) {
        // Even with nothing to gather the task gives up control once.
        co_await engine::Yield(token);
        co_return;
    }
    if (bag->IsFull() || quest.IsDone()) co_return;
    const QuestId id = quest.Id();
    // A linked source of its own lets the hunt drop its listeners at the end without cancelling
    // the caller.
    engine::CancellationTokenSource standing = engine::CancellationTokenSource::CreateLinkedTokenSource({token});
    EventWaits::Getter<> full = [bag] { return &bag->EventFull; };
    EventWaits::Getter<QuestId> completed = [questsService] { return &questsService->EventQuestCompleted(); };
    std::function<bool(const QuestId&)> isThis = [id](const QuestId& done) { return done == id; };
    EventWaits::Getter<const ResChangeEvent&> changed = [bag] { return &bag->Changed; };
    std::function<bool(const ResChangeEvent&)> enough = [bag, resId, count](const ResChangeEvent& change) {
        return change.Id() == resId && count && bag->Count(resId) >= *count;
    };
    std::exception_ptr failure;
    try {
        // These waits are created once, before the loop, and shared by all passes, so a bag that
        // fills or a quest that completes between two givers is still noticed.
        engine::Task<> fullWait = EventWaits::Next(full, standing.Token());
        engine::Task<QuestId> doneWait = EventWaits::Next(completed, isThis, standing.Token());
        // Without a count this is an empty task that must not be awaited; the race below adds it
        // only when there is a count.
        engine::Task<ResChangeEvent> countWait =
            count ? EventWaits::NextOf(changed, enough, standing.Token()) : engine::Task<ResChangeEvent>();
        // The state is tested directly as well as through the events, since it may have changed
        // during the pause that closes each pass.
        while (!bag->IsFull() && !quest.IsDone() && !holdsCount()) {
            engine::Task<givers::GiversGenerationService::GiverPtr> next =
                generation->GiverAsync(generation->GetGiverByResId(resId), standing.Token());
            givers::GiversGenerationService::GiverPtr giver = co_await next;
            _tutorialArrow->SetTarget(giver->View().Transform());
            engine::CancellationTokenSource pass =
                engine::CancellationTokenSource::CreateLinkedTokenSource({standing.Token()});
            using GiverPtr = givers::GiversGenerationService::GiverPtr;
            // The getter captures the shared pointer, so the giver that owns the event lives as
            // long as the getter does.
            EventWaits::Getter<const GiverPtr&> removedEvent = [giver] { return &giver->EventRemoved; };
            givers::GiverController* hunted = giver.get();
            // Compares by identity, so the removal of another giver doesn't count. The raw pointer
            // stays valid because giver is held for the whole pass.
            std::function<bool(const GiverPtr&)> isHunted = [hunted](const GiverPtr& removed) {
                return removed.get() == hunted;
            };
            engine::Task<GiverPtr> removed = EventWaits::NextOf(removedEvent, isHunted, pass.Token());
            // The order matters, as WhenAny reports the winner by index: 0 is the removed giver, 1
            // the full bag, 2 the finished quest and 3 the reached count. Anything new that should
            // end the hunt must go after the first place.
            std::vector<engine::Task<>> race = {engine::AsVoid(removed), fullWait, engine::AsVoid(doneWait)};
            if (count) race.push_back(engine::AsVoid(countWait));
            int winner = -1;
            std::exception_ptr passFailure;
            try {
                winner = co_await engine::WhenAny(race);
            } catch (...) {
                // Stored and not handled here, because co_await isn't allowed inside a catch block
                // and the clean-up below has a pause to await.
                passFailure = std::current_exception();
            }
            _tutorialArrow->ResetTarget();
            // Ends the removal wait when something else won; otherwise each pass could leave a
            // listener behind.
            pass.Cancel();
            co_await engine::Delay(kPassPause, standing.Token());
            pass.Dispose();
            if (passFailure) std::rethrow_exception(passFailure);
            // Index 0 only means that this giver is gone, and the loop looks for the next one. Any
            // higher index ends the hunt.
            if (winner >= 1) {
                standing.Cancel();
                break;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached on success and failure alike, so that the long waits are cancelled before a stored
    // error goes on to the caller.
    standing.Cancel();
    standing.Dispose();
    if (failure) std::rethrow_exception(failure);
}

// Each call of DoNextQuest guides at most one quest, so a level with several quests takes several
// passes. The loop ends when the level reaches the number of levels.
engine::Task<> BaseTutorialController::DoAllQuests(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    while (_questsService->Level() < _questsService->LevelsCount()) co_await DoNextQuest(token);
}

engine::Task<> BaseTutorialController::DoNextQuest(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    // A copy of the vector: its shared pointers keep the quests alive while their guides hold
    // references to them, even if the service moves on to another pack.
    const std::vector<std::shared_ptr<BaseQuest>> pack = _questsService->GetCurrentQuests();
    if (pack.empty()) {
        engine::Log::Warning("No more quests in tutorial");
        // An empty pack is a data fault; a frame passes so that the caller's loop cannot spin.
        co_await engine::Yield(token);
        co_return;
    }
    auto firstNotDone = [&pack]() -> std::shared_ptr<BaseQuest> {
        for (const auto& quest : pack)
            if (!quest->IsDone()) return quest;
        return nullptr;
    };
    std::shared_ptr<BaseQuest> quest = firstNotDone();
    // Null means that the whole pack is done and its rewards may still be waiting to be taken.
    if (!quest) {
        co_await TryTakeQuestRewards(token);
        co_await engine::Delay(kPassPause, token);
        quest = firstNotDone();
        if (!quest) {
            engine::Log::Warning("No more quests in tutorial after taking rewards");
            co_return;
        }
    }
    // The first matching cast wins, so a quest type derived from another one in this chain has to
    // be tested before its base. An unlisted type is only logged and stays unfinished; a new quest
    // type needs a branch here.
    if (const auto* build = dynamic_cast<const quests::QuestBuild*>(quest.get()))
        co_await QuestBuildTask(*build, token, true, 2.f);
    else if (const auto* convert = dynamic_cast<const quests::QuestConvertCount*>(quest.get()))
        co_await QuestConvertCountTask(*convert, token);
    else if (const auto* price = dynamic_cast<const quests::QuestConverterPriceLevel*>(quest.get()))
        co_await QuestConverterPriceLevel(*price, token, true);
    else if (const auto* currency = dynamic_cast<const quests::QuestCurrency*>(quest.get()))
        co_await QuestGetCurrencyTask(*currency, token);
    else if (const auto* gather = dynamic_cast<const quests::QuestGather*>(quest.get()))
        co_await QuestGatherTask(*gather, token);
    else if (const auto* speed = dynamic_cast<const quests::QuestGradeCashierSpeed*>(quest.get()))
        co_await QuestGradeCashierSpeedTask(*speed, token);
    else if (const auto* main = dynamic_cast<const quests::QuestGradeConverterMain*>(quest.get()))
        co_await QuestGradeConverterMainTask(*main, token);
    else if (const auto* sell = dynamic_cast<const quests::QuestSell*>(quest.get()))
        co_await QuestSellTask(*sell, token);
    else
        engine::Log::Error("No suitable quest found in tutorial");
    // Also follows the error branch, so DoAllQuests doesn't spin on a quest that nothing can
    // guide.
    co_await engine::Delay(kPassPause, token);
}

// Covers only the quests that are open at the start, unlike DoAllQuests, which goes on through the
// levels. With nothing open it just takes the rewards.
engine::Task<> BaseTutorialController::DoNextLevelQuests(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    const std::vector<std::shared_ptr<BaseQuest>> pack = _questsService->GetCurrentQuests();
    if (pack.empty()) {
        engine::Log::Warning("No more quests in tutorial");
        co_return;
    }
    std::size_t notDone = 0;
    for (const auto& quest : pack)
        if (!quest->IsDone()) ++notDone;
    if (notDone == 0) {
        co_await TryTakeQuestRewards(token);
        co_return;
    }
    // The number is fixed beforehand because DoNextQuest fetches the current quests anew each
    // time. Of 3 quests with 1 done, 2 calls are made, and a guide that ends without finishing its
    // quest still uses up one of them.
    for (std::size_t i = 0; i < notDone; ++i) co_await DoNextQuest(token);
}

// Sets nextQuest to null before the search, so after false the caller never sees an old quest.
bool BaseTutorialController::TryGetNextQuest(std::shared_ptr<BaseQuest>& nextQuest) const {
    nextQuest = nullptr;
    for (const auto& quest : _questsService->GetCurrentQuests())
        if (!quest->IsDone()) {
            nextQuest = quest;
            return true;
        }
    engine::Log::Warning("No more quests in tutorial");
    return false;
}

// The ids are taken by value because a coroutine keeps its parameters in its frame; a reference
// could dangle after the first pause. Givers are started before the introduction that receives
// their ids, clients and the quest menu only after it.
engine::Task<> BaseTutorialController::OpenIsland(std::vector<givers::GiverId> giverIds, checks::CheckId check,
                                                  engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    _giversGenerationService->StartGeneration();
    SetIslandsButtonActive(false);
    co_await engine::Delay(kButtonPause, token);
    // An island whose check is already set skips the introduction but still gets everything else
    // started.
    if (!_checksService->IsChecked(check)) co_await IntroduceIsland(std::move(giverIds), check, token);
    _clientsService->StartGeneration();
    co_await engine::Delay(kButtonPause, token);
    _questsUIMenuController->Start();
}

// Opens the first island without an introduction, starting givers, clients and the quest menu
// before the first quest is guided.
engine::Task<> BaseTutorialController::StartTutorial() {
    auto self = engine::SharedFrom(this);
    AddStartMoney();
    _giversGenerationService->StartGeneration();
    _clientsService->StartGeneration();
    _questsUIMenuController->Start();
    engine::CancellationToken token = Token();
    co_await DoAllQuests(token);
    co_await engine::Yield(token);
    // Runs only when all levels are through; an exception from DoAllQuests leaves the coroutine
    // before this line.
    OnTutorialFinished();
}

}  // namespace zorez::tutorial
