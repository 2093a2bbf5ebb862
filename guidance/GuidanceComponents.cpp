/*
 * Registers two kinds of type by name: tutorial controllers as scene components, and quests as
 * factories that build them from data. Each quest factory reads only the fields special to its
 * type, and RegisterQuest wraps it with the target count shared by all quests. The names are
 * written out as strings, so renaming a class does not change what the data must say, while
 * changing a string does.
 */
#include "guidance/GuidanceComponents.h"

#include <memory>

#include "core/data/DataReader.h"
#include "core/data/TypeRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "guidance/quests/types/QuestBuild.h"
#include "guidance/quests/types/QuestConvertCount.h"
#include "guidance/quests/types/QuestConverterPriceLevel.h"
#include "guidance/quests/types/QuestCurrency.h"
#include "guidance/quests/types/QuestGather.h"
#include "guidance/quests/types/QuestGradeCashierSpeed.h"
#include "guidance/quests/types/QuestGradeConverterMain.h"
#include "guidance/quests/types/QuestGradeHuntersDamage.h"
#include "guidance/quests/types/QuestGradeStorageWorkersSpeed.h"
#include "guidance/quests/types/QuestKillBoss.h"
#include "guidance/quests/types/QuestNoQuest.h"
#include "guidance/quests/types/QuestSell.h"
#include "guidance/tutorial/BaseTutorialController.h"
#include "guidance/tutorial/TutorialControllerForFirstLevel.h"
#include "guidance/tutorial/TutorialControllerForTutorial.h"
#include "guidance/tutorial/TutorialControllerSecondLevel.h"

namespace zorez::guidance {

namespace {

using quests::BaseQuest;

// Registers a quest type whose target is "maxCount" (1 when absent, else 1 or more).
template <class F>
void RegisterQuest(const std::string& type, F make) {
    // Captures make by value, since the registered factory has to work after RegisterQuest has
    // returned.
    data::TypeRegistry<BaseQuest>::Register(type, [make](const data::DataReader& r) -> std::shared_ptr<BaseQuest> {
        // Builds the concrete quest first, so its own fields are read before the shared
        // "maxCount"; the pointer converts to the base type here.
        std::shared_ptr<BaseQuest> quest = make(r);
        const int maxCount = r.Int("maxCount", 1);
        // A left-out "maxCount" gives 1 and passes, while a written 0 or -2 fails with the field
        // named.
        if (maxCount < 1) r.Field("maxCount").Fail("must be 1 or more");
        quest->SetMaxCount(maxCount);
        return quest;
    });
}

}  // namespace

void RegisterGuidanceComponents() {
    using engine::ComponentRegistry;
    // The base controller is registered beside the specific ones, so it can be asked for by its
    // own name.
    ComponentRegistry::Register<tutorial::BaseTutorialController>("BaseTutorialController");
    ComponentRegistry::Register<tutorial::TutorialControllerForTutorial>("TutorialControllerForTutorial");
    ComponentRegistry::Register<tutorial::TutorialControllerForFirstLevel>("TutorialControllerForFirstLevel");
    ComponentRegistry::Register<tutorial::TutorialControllerSecondLevel>("TutorialControllerSecondLevel");
    // QuestKillBoss also reads a field called "id", but there it is parsed as a GiverId, not a
    // PlaceId.
    RegisterQuest("QuestBuild",
                  [](const data::DataReader& r) { return std::make_shared<quests::QuestBuild>(r.Enum<places::PlaceId>("id")); });
    // The currency amount is a field of its own, read with Amount; "maxCount" still applies
    // through the wrapper and stays 1 when absent.
    RegisterQuest("QuestCurrency", [](const data::DataReader& r) {
        return std::make_shared<quests::QuestCurrency>(r.Enum<currencies::CurrencyId>("currencyId"),
                                                       r.Amount("maxCurrencyCount"));
    });
    // Five quest types take just a "resId" and differ only in the registered name and class, so a
    // mix-up between them would still compile.
    RegisterQuest("QuestGather", [](const data::DataReader& r) {
        return std::make_shared<quests::QuestGather>(r.Enum<resources::ResId>("resId"));
    });
    RegisterQuest("QuestKillBoss",
                  [](const data::DataReader& r) { return std::make_shared<quests::QuestKillBoss>(r.Enum<givers::GiverId>("id")); });
    // The reader goes unused because this type has no fields of its own, as with the three upgrade
    // quests at the end; the wrapper still reads "maxCount".
    RegisterQuest("QuestNoQuest", [](const data::DataReader&) { return std::make_shared<quests::QuestNoQuest>(); });
    RegisterQuest("QuestConvertCount", [](const data::DataReader& r) {
        return std::make_shared<quests::QuestConvertCount>(r.Enum<resources::ResId>("resId"));
    });
    RegisterQuest("QuestConverterPriceLevel", [](const data::DataReader& r) {
        return std::make_shared<quests::QuestConverterPriceLevel>(r.Enum<resources::ResId>("resId"));
    });
    RegisterQuest("QuestGradeConverterMain", [](const data::DataReader& r) {
        return std::make_shared<quests::QuestGradeConverterMain>(r.Enum<resources::ResId>("resId"));
    });
    RegisterQuest("QuestSell", [](const data::DataReader& r) {
        return std::make_shared<quests::QuestSell>(r.Enum<resources::ResId>("resId"));
    });
    RegisterQuest("QuestGradeCashierSpeed",
                  [](const data::DataReader&) { return std::make_shared<quests::QuestGradeCashierSpeed>(); });
    RegisterQuest("QuestGradeHuntersDamage",
                  [](const data::DataReader&) { return std::make_shared<quests::QuestGradeHuntersDamage>(); });
    RegisterQuest("QuestGradeStorageWorkersSpeed",
                  [](const data::DataReader&) { return std::make_shared<quests::QuestGradeStorageWorkersSpeed>(); });
}

}  // namespace zorez::guidance
