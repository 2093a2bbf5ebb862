/*
 * Builds a small quest island in memory for tests: saves, bag, currencies, progression and static
 * quest data, plus short makers for gather and currency quests. A test first puts quests and
 * levels into the data and then calls MakeService, which creates the quest service over them and
 * wires the quests to what they count. An EventLog attached to that service turns its events into
 * text lines a test can compare.
 */
#pragma once
// The island services the quest tests count from, and a recorder of the quest
// service's events in the order they are raised.
#include <memory>
#include <string>
#include <vector>

#include "core/currencies/CurrencySaveData.h"
#include "core/currencies/CurrencyService.h"
#include "core/levels/ProgressionService.h"
#include "core/resources/ResReceiver.h"
#include "core/resources/ResSave.h"
#include "core/saves/QuestsSaveData.h"
#include "guidance/quests/QuestsService.h"
#include "guidance/quests/types/QuestCurrency.h"
#include "guidance/quests/types/QuestGather.h"
#include "guidance/quests/types/QuestNoQuest.h"

namespace zorez::quests::testing {

inline std::shared_ptr<QuestGather> Gather(resources::ResId id, int target) {
    auto quest = std::make_shared<QuestGather>(id);
    quest->SetMaxCount(target);
    return quest;
}

inline std::shared_ptr<QuestCurrency> Currency(const char* amount) {
    return std::make_shared<QuestCurrency>(currencies::CurrencyId::Soft, numbers::BigValue::FromCompact(amount));
}

// Player bag, currencies and stars, and the island's quest data authored in code.
struct QuestsWorld {
    // Members initialise in declaration order, so a save must stay above the service built from
    // it, and currency above progression, which takes it.
    currencies::CurrencySaveData currencySave;
    currencies::CurrencyService currency{currencySave};
    resources::ResSave bagSave;
    resources::ResReceiver bag{bagSave};
    levels::ProgressionSave progressionSave;
    levels::ProgressionData progressionData{{100}, {{}}};
    levels::ProgressionService progression{progressionSave, progressionData, currency};
    saves::QuestsSaveData save;
    std::shared_ptr<QuestsStaticData> data = std::make_shared<QuestsStaticData>();

    QuestsWorld() {
        bag.SetSize(1000);
        data->SetDefaultQuest(std::make_shared<QuestNoQuest>());
    }

    // Builds the service and hands each quest the bag, the currencies and the counters.
    std::unique_ptr<QuestsService> MakeService() {
        // The service is made before the loop because its CountService is handed to the quests.
        // Quests added to the data after this call are not wired by it.
        auto service = std::make_unique<QuestsService>(save, *data, progression);
        for (const auto& quest : data->Quests()) {
            // A failed dynamic_cast gives null, so a quest receives just the services whose setter
            // interface it implements.
            if (auto* q = dynamic_cast<ISetQuestCountService*>(quest.get())) q->SetService(service->CountService());
            if (auto* q = dynamic_cast<resources::ISetResReceiver*>(quest.get())) q->SetService(bag);
            if (auto* q = dynamic_cast<currencies::ISetCurrencyService*>(quest.get())) q->SetService(currency);
        }
        return service;
    }
};

// "name Quest_n @level" lines of the service's events.
struct EventLog {
    std::vector<std::string> lines;

    void Listen(QuestsService& service) {
        // The handlers keep raw pointers to this log and to the service, so both must stay alive
        // and in place while events can be raised. The level is read when an event fires, not when
        // Listen is called.
        auto* s = &service;
        auto plain = [this, s](const char* name) {
            return [this, s, name] { lines.push_back(std::string(name) + " @" + std::to_string(s->Level())); };
        };
        auto withId = [this, s](const char* name) {
            return [this, s, name](QuestId id) {
                lines.push_back(std::string(name) + " " + ToString(id) + " @" + std::to_string(s->Level()));
            };
        };
        service.EventAllQuestsDone().Add(plain("allDone"));
        service.EventNoMoreQuests().Add(plain("noMore"));
        service.EventStartNextLevelQuests().Add(plain("nextLevel"));
        service.EventQuestsPackStarted().Add(plain("packStarted"));
        service.EventQuestsPackFinished().Add(plain("packFinished"));
        service.EventQuestStarted().Add(withId("started"));
        service.EventQuestCompleted().Add(withId("completed"));
        service.EventQuestRewarded().Add(withId("rewarded"));
        service.EventQuestCounterUpdate().Add(withId("update"));
    }
    // Leaves lines empty, so the next Take holds just the events raised since this one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

}  // namespace zorez::quests::testing
