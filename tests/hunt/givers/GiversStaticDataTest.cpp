/*
 * Checks that giver data loads from JSON, first with the files the game ships and then with short
 * texts that each contain one mistake. The shipped files go through StaticDataLoader, while the
 * short texts go through Read, which calls FromData directly and turns a DataError into a null
 * result and a stored message. Both ways depend on the component types registered in the fixture's
 * constructor.
 */
#include "hunt/givers/GiversStaticData.h"

#include <gtest/gtest.h>

#include "core/data/StaticDataLoader.h"
#include "engine/EngineComponents.h"
#include "hunt/givers/GiverComponents.h"
#include "hunt/views/givers/UnitGiverView.h"
#include "tests/support/EngineFixture.h"

namespace zorez::givers {
namespace {

class GiversStaticDataTest : public testing::EngineTest {
protected:
    // The JSON refers to components by type name, such as UnitGiverView, so the names have to be
    // registered before any test reads a view.
    GiversStaticDataTest() {
        engine::RegisterEngineComponents();
        RegisterGiverComponents();
    }

    std::shared_ptr<const GiversStaticData> Read(const std::string& text) {
        // Parsing stays outside the try block: only a DataError from building the data becomes a
        // null result, and an exception from parse would leave Read. The stored message is not
        // cleared here, so a caller that reads twice clears it first.
        data::DataReader::Json json = data::DataReader::Json::parse(text);
        try {
            return GiversStaticData::FromData(data::DataReader(json, "givers.json"));
        } catch (const data::DataError& e) {
            error = e.what();
            return nullptr;
        }
    }
    std::string error;
};

TEST_F(GiversStaticDataTest, TheShippedFilesGiveEveryKindItsViewAndBehaviour) {
    for (const std::string island : {"Level1", "Level2", "Level3"}) {
        data::StaticDataLoader loader;
        // The path is relative, so the test must run from the directory that contains static. Each
        // island gets a new loader, which keeps its error list apart from the others.
        const auto givers = loader.Load<GiversStaticData>("static/" + island + "/GiversStaticData.json");
        ASSERT_NE(givers, nullptr) << (loader.Errors().empty() ? "" : loader.Errors().front());
        EXPECT_FALSE(givers->GenerateIds().empty()) << island;
        for (const GiverId id : givers->AllGivers()) {
            const GiverData& kind = *givers->GetGiverData(id);
            EXPECT_NE(kind.View()->GetComponent<views::givers::UnitGiverView>(), nullptr) << ToString(id);
            EXPECT_NE(kind.StateMachineProvider(), nullptr) << ToString(id);
        }
        EXPECT_EQ(givers->GetGiverByResId(resources::ResId::Res_2), GiverId::Giver2) << island;
    }
}

TEST_F(GiversStaticDataTest, ABrokenFileNamesTheFieldAndWhatIsWrong) {
    // A valid view shared by the cases that break some other field, so that the view cannot be the
    // cause of their error.
    const std::string view = R"("view": {"name": "G", "components": [{"type": "UnitGiverView"}]})";
    struct Case {
        std::string text;
        std::string error;
    };
    for (
        const Case& c : {
            Case{R"({"data": [{"id": "Giver9", "maxCount": 1, "health": 1, "pickUpId": [], )" + view + "}]}",
                 "data[0].id: 'Giver9' is not a member name"},
            Case{R"({"data": [{"id": "Giver1", "maxCount": 1, "health": 0, "pickUpId": [], )" + view + "}]}",
                 "data[0].health: must be 1 or more"},
            Case{R"({"data": [], "generateIds": ["Giver2"]})",
                 "generateIds[0]: 'Giver2' has no entry in \"data\""},
            Case{
                R"({"data": [{"id": "Giver1", "maxCount": 1, "health": 1, "pickUpId": [], "view": {"name": "G"}}]})",
                "data[0].view: the object carries no UnitGiverView"},
            Case{R"({"data": [{"id": "Giver1", "maxCount": 1, "health": 1, "pickUpId": [], )" + view +
                     R"(, "stateMachineProvider": {"type": "Dance"}}]})",
                 "data[0].stateMachineProvider.type: no type 'Dance' is known here"},
        }) {
        // Without this, a message left by the previous case could satisfy the checks for this one.
        error.clear();
        EXPECT_EQ(Read(c.text), nullptr) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the message begins with the file name.
        EXPECT_EQ(error.rfind("givers.json: ", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace zorez::givers
