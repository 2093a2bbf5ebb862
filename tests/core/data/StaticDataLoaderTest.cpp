/*
 * Runs the static-data loader over JSON files written to a temporary folder, and once over the
 * files of the game. A test writes its text with Write, builds a loader on the folder and calls
 * Load with a relative name, using the reader that belongs to the asset type or one passed in. A
 * bad file gives a null asset and an error that names the file and the field path; errors gather
 * in the loader and also reach the log. The Condition types exist to show how an object is built
 * from its "type" tag.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/currencies/CurrencyStaticData.h"
#include "core/data/AnimationsStaticDataReader.h"
#include "core/data/StaticDataLoader.h"
#include "core/levels/LevelsStaticData.h"
#include "core/levels/ProgressionData.h"
#include "core/resources/PickUpsStaticData.h"
#include "core/resources/PickUpView.h"
#include "core/resources/ResVisualData.h"
#include "core/resources/ResourceComponents.h"
#include "engine/EngineComponents.h"
#include "framework/feedback/FeedbackComponents.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using zorez::data::DataReader;
using zorez::data::StaticDataLoader;
using zorez::data::TypeRegistry;

// A data folder of its own for each test, removed afterwards.
class StaticDataLoaderTest : public zorez::testing::EngineTest {
protected:
    StaticDataLoaderTest() {
        // Static because the fixture is built anew for each test; an ordinary member would start
        // at 0 again and give tests the same folder.
        static std::atomic<int> counter{0};
        // The process id keeps test programs that run at the same time apart, the counter keeps
        // tests within one process apart.
        dir = fs::temp_directory_path() /
              ("zorez_static_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(dir);
        // Templates name their components by text, such as "CurrencyAnimation", so the types have
        // to be registered before a file is loaded.
        engine::RegisterEngineComponents();
        zorez::RegisterFeedbackComponents();
        zorez::resources::RegisterResourceComponents();
    }
    ~StaticDataLoaderTest() override { fs::remove_all(dir); }

    // Makes missing parent folders first, since opening a stream does not create them. An existing
    // file is replaced, which lets a loop reuse one name. The temporary stream closes at the end
    // of its statement, so the text is on disk before a loader opens it.
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
    // Gives the full path in the form that error messages begin with.
    std::string File(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

// One broken file per row: the loader gives no asset and logs exactly
// "file: field path: what is wrong".
TEST_F(StaticDataLoaderTest, ABadFileNamesTheFileAndTheField) {
    using Read = std::function<bool(StaticDataLoader&, const std::string&)>;
    // These wrappers reduce differently typed assets to "loaded or not", so that one table can
    // hold rows for all of them.
    const Read levels = [](StaticDataLoader& l, const std::string& f) { return l.Load<zorez::levels::LevelsStaticData>(f) != nullptr; };
    const Read progression = [](StaticDataLoader& l, const std::string& f) { return l.Load<zorez::levels::ProgressionData>(f) != nullptr; };
    const Read currencies = [](StaticDataLoader& l, const std::string& f) { return l.Load<zorez::currencies::CurrencyStaticData>(f) != nullptr; };
    const Read visuals = [](StaticDataLoader& l, const std::string& f) { return l.Load<zorez::resources::ResVisualData>(f) != nullptr; };
    const Read pickUps = [](StaticDataLoader& l, const std::string& f) { return l.Load<zorez::resources::PickUpsStaticData>(f) != nullptr; };
    // Unlike the types above, this one has its reader function handed to Load explicitly.
    const Read animations = [](StaticDataLoader& l, const std::string& f) {
        return l.Load<zorez::views::animations::AnimationsStaticData>(f, zorez::data::ReadAnimationsStaticData) != nullptr;
    };
    // Two valid fields shared by the price rows, so that nextLevelPrice is the one thing wrong in
    // them.
    const std::string island = R"("sceneIndex": 2, "levelIcon": "i")";
    // The expected text starts with a path made of field names and zero-based positions:
    // levelRewards[0][0].id is the id of the first reward in the first list. Faults of the whole
    // file, such as broken JSON, have no path. In the range row, 4294967296 is 2 to the power of
    // 32, too large for a 32-bit integer of either sign.
    const struct {
        const char* name;
        Read read;
        std::string text;
        std::string expected;  // after "file: "
    } cases[] = {
        {"empty islands", levels, R"({"levels": []})", "levels: must not be empty"},
        {"no islands", levels, R"({})", "levels: is missing"},
        {"missing price", levels, "{\"levels\": [{" + island + "}]}", "levels[0].nextLevelPrice: is missing"},
        {"negative price", levels, "{\"levels\": [{" + island + ", \"nextLevelPrice\": \"-5a\"}]}",
         "levels[0].nextLevelPrice: must not be negative"},
        {"zero price", levels, "{\"levels\": [{" + island + ", \"nextLevelPrice\": 0}]}",
         "levels[0].nextLevelPrice: must be above zero"},
        {"bad suffix", levels, "{\"levels\": [{" + island + ", \"nextLevelPrice\": \"1.5a!\"}]}",
         "levels[0].nextLevelPrice: is not an amount"},
        {"unknown scene", levels, R"({"levels": [{"sceneIndex": 99, "levelIcon": "i", "nextLevelPrice": "1a"}]})",
         "levels[0].sceneIndex: is not a scene of the build list"},
        {"fraction as index", levels, R"({"levels": [{"sceneIndex": 2.5, "levelIcon": "i", "nextLevelPrice": "1a"}]})",
         "levels[0].sceneIndex: must be a whole number"},
        {"icon not a text", levels, R"({"levels": [{"sceneIndex": 2, "levelIcon": 3, "nextLevelPrice": "1a"}]})",
         "levels[0].levelIcon: must be a text"},
        {"zero stars", progression, R"({"starsToLevelUp": [2, 0], "levelRewards": []})",
         "starsToLevelUp[1]: must be 1 or more"},
        {"unknown currency", progression, R"({"starsToLevelUp": [2], "levelRewards": [[{"id": "Gold", "amount": 1}]]})",
         "levelRewards[0][0].id: 'Gold' is not a member name"},
        {"number as a name", progression, R"({"starsToLevelUp": [2], "levelRewards": [[{"id": "3", "amount": 1}]]})",
         "levelRewards[0][0].id: '3' is not a member name"},
        {"rewards not a list", progression, R"({"starsToLevelUp": [2], "levelRewards": {}})",
         "levelRewards: must be a list"},
        {"twice the same currency", currencies, R"({"currencies": [{"id": "Soft"}, {"id": "Soft"}]})",
         "currencies[1].id: appears twice"},
        {"missing template file", currencies, R"({"currencies": [{"id": "Soft", "animation": "templates/none.json"}]})",
         "currencies[0].animation: the template file does not read"},
        {"template of the wrong shape", currencies, R"({"currencies": [{"id": "Soft", "animation": 5}]})",
         "currencies[0].animation: must be an object description or the path of a template file"},
        {"colour out of range", visuals, R"({"resources": [{"id": "Res_1", "color": [0.5, 1.5, 0]}]})",
         "resources[0].color[1]: must be between 0 and 1"},
        {"no flights at all", visuals, R"({"animMaxCount": 0, "resources": []})", "animMaxCount: must be 1 or more"},
        {"resources and money", pickUps,
         R"({"pickUps": [{"id": "Res1_1", "res": {"id": "Res_1", "count": 1}, "currency": {"id": "Soft", "amount": 1}}]})",
         "pickUps[0]: gives either \"res\" or \"currency\", not both"},
        {"empty pick-up", pickUps, R"({"pickUps": [{"id": "Res1_1", "res": {"id": "Res_1", "count": 0}}]})",
         "pickUps[0].res.count: must be 1 or more"},
        {"view without its component", pickUps, R"({"pickUps": [{"id": "Res1_1", "view": {"name": "Plain"}}]})",
         "pickUps[0].view: the object carries no PickUpView"},
        {"negative duration", animations, R"({"animationDuration": -1})",
         "animationDuration: must be a number of seconds, 0 or more"},
        {"count out of range", animations, R"({"maxAnimationCount": 4294967296})",
         "maxAnimationCount: is out of the 32-bit range"},
        {"not JSON", animations, R"({"maxAnimationCount": )", "the file is not valid JSON"},
        {"not an object", animations, R"([1, 2])", "the file must hold one JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message logged for an earlier row could satisfy the log check of the
        // current one.
        log.Clear();
        Write("static/Case.json", c.text);
        // Errors add up over the loads of one loader, so a row needs a new one for its count to be
        // exactly 1.
        StaticDataLoader loader(dir.string());
        EXPECT_FALSE(c.read(loader, "static/Case.json"));
        // One error and no more: the read stops at the first fault. The assertion also protects
        // front() below from an empty list.
        ASSERT_EQ(loader.Errors().size(), 1u);
        const std::string& message = loader.Errors().front();
        const std::string prefix = File("static/Case.json") + ": " + c.expected;
        // Compares the beginning only, which leaves room for further detail after the expected
        // words.
        EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message));
    }
}

TEST_F(StaticDataLoaderTest, AFileThatCannotBeReadIsAnErrorAndOnlyPathsInsideTheDataFolderAreRead) {
    // The file exists, so the load of "../outside.json" is refused for its path and not because
    // nothing is there.
    Write("outside.json", "{}");
    // The loader's folder sits one level below the test folder, which makes "../" lead to the file
    // just written. The "data" folder itself is not created.
    StaticDataLoader loader((dir / "data").string());
    EXPECT_EQ(loader.Load<zorez::levels::ProgressionData>("static/Missing.json"), nullptr);
    EXPECT_EQ(loader.Load<zorez::levels::ProgressionData>("../outside.json"), nullptr);
    // Joining an absolute path to a folder with std::filesystem drops the folder, so this form has
    // to be refused as well as "../".
    EXPECT_EQ(loader.Load<zorez::levels::ProgressionData>("/etc/passwd"), nullptr);
    ASSERT_EQ(loader.Errors().size(), 3u);
    // A relative name inside the folder passes the path check and fails on opening, which gives a
    // different message from the other two.
    EXPECT_EQ(loader.Errors()[0], (dir / "data").string() + "/static/Missing.json: the file could not be opened");
    EXPECT_NE(loader.Errors()[1].find("../outside.json: a static-data file is named by a relative path"), std::string::npos);
    EXPECT_NE(loader.Errors()[2].find("/etc/passwd: a static-data file is named by a relative path"), std::string::npos);
}

// Fields keep the file's order, amounts read compact text, templates build.
TEST_F(StaticDataLoaderTest, AGoodFileReadsInFileOrder) {
    // A template file wraps its object in an "objects" list, while the inline form used for Soft
    // below gives the object directly.
    Write("templates/Flying.json", R"({"objects": [{"name": "Flying", "components": [{"type": "CurrencyAnimation"}]}]})");
    // The entries differ on purpose: Gems has an icon and an animation, Soft has no icon, and
    // Cookie has no animation.
    Write("static/Currencies.json", R"({"currencies": [
        {"id": "Gems", "icon": "gems", "animation": "templates/Flying.json"},
        {"id": "Soft", "animation": {"name": "Inline", "components": [{"type": "CurrencyAnimation"}]}},
        {"id": "Cookie", "icon": "cookie"}]})");
    // The two prices cover both spellings of an amount: the text "1.5a" is 1500, and 2500 is a
    // plain number.
    Write("static/Levels.json", R"({"levels": [{"sceneIndex": 2, "nextLevelPrice": "1.5a", "levelIcon": "one"},
        {"sceneIndex": 3, "nextLevelPrice": 2500, "levelIcon": "",
         "mapStaticData": {"priceMultiplier": 3, "rewardMultiplier": 2}}]})");
    StaticDataLoader loader(dir.string());
    auto currencies = loader.Load<zorez::currencies::CurrencyStaticData>("static/Currencies.json");
    auto levels = loader.Load<zorez::levels::LevelsStaticData>("static/Levels.json");
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty error list.
    ASSERT_FALSE(loader.HasErrors()) << loader.Errors().front();
    ASSERT_NE(currencies, nullptr);
    using zorez::currencies::CurrencyId;
    // Cookie is absent because it gives no animation; the others keep their order in the file.
    EXPECT_EQ(currencies->CurrencyAnimationIds(), (std::vector<CurrencyId>{CurrencyId::Gems, CurrencyId::Soft}));
    ASSERT_NE(currencies->GetCurrencyAnimation(CurrencyId::Gems), nullptr);
    EXPECT_EQ(currencies->GetCurrencyAnimation(CurrencyId::Gems)->name(), "Flying");
    EXPECT_EQ(currencies->GetCurrencyAnimation(CurrencyId::Soft)->name(), "Inline");
    ASSERT_NE(currencies->GetCurrencyIcon(CurrencyId::Cookie), nullptr);
    EXPECT_EQ(currencies->GetCurrencyIcon(CurrencyId::Cookie)->name(), "cookie");
    // A left-out icon is allowed and reads as null, without an error.
    EXPECT_EQ(currencies->GetCurrencyIcon(CurrencyId::Soft), nullptr);
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->Levels().size(), 2u);
    EXPECT_EQ(levels->Levels()[0].NextLevelPrice, zorez::numbers::BigValue(1500));
    EXPECT_EQ(levels->Levels()[1].NextLevelPrice, zorez::numbers::BigValue(2500));
    // An empty icon text also gives null, although the field itself is present.
    EXPECT_EQ(levels->Levels()[1].LevelIcon, nullptr);
    // Without "mapStaticData" the level still gets an object, with a reward multiplier of 1, so it
    // can be used without a null check.
    EXPECT_EQ(levels->Levels()[0].MapStaticData->RewardMultiplier, 1);
    EXPECT_EQ(levels->Levels()[1].MapStaticData->RewardMultiplier, 2);
}

// A small family of types for the tag test. Describe turns a whole tree into one text, so a single
// comparison checks the types, the values and their order.
struct Condition {
    virtual ~Condition() = default;
    virtual std::string Describe() const = 0;
};
struct CountCondition : Condition {
    int count = 0;
    std::string Describe() const override { return "count " + std::to_string(count); }
};
// Joins the descriptions of its parts in list order and ends each with a semicolon: counts 2 and 5
// give "all(count 2;count 5;)", and no parts give "all()".
struct AllCondition : Condition {
    std::vector<std::shared_ptr<Condition>> parts;
    std::string Describe() const override {
        std::string out = "all(";
        for (const auto& p : parts) out += p->Describe() + ";";
        return out + ")";
    }
};

// Polymorphic fields pick their factory by the "type" tag; factories nest.
TEST_F(StaticDataLoaderTest, APolymorphicFieldIsBuiltByItsTypeTag) {
    // The factory receives the reader of the object that carries the tag, so "count" is looked up
    // right beside "type".
    TypeRegistry<Condition>::Register("Count", [](const DataReader& r) {
        auto c = std::make_shared<CountCondition>();
        c->count = r.Int("count");
        return c;
    });
    TypeRegistry<Condition>::Register("All", [](const DataReader& r) {
        auto c = std::make_shared<AllCondition>();
        // Every list entry goes through the tag lookup again, so an All can hold Counts or further
        // Alls. The reader carries the position along, which is how an error comes to name
        // condition.parts[0].count.
        c->parts = r.List("parts", [](const DataReader& p) { return p.Polymorphic<Condition>(); });
        return c;
    });
    // The expected column holds the description for a row that reads, and the error text after the
    // file name for one that does not.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {R"({"condition": {"type": "All", "parts": [{"type": "Count", "count": 2}, {"type": "Count", "count": 5}]}})",
         "all(count 2;count 5;)"},
        {R"({"condition": {"type": "Fly"}})", "condition.type: no type 'Fly' is known here"},
        {R"({"condition": {"count": 2}})", "condition.type: is missing"},
        {R"({"condition": {"type": "All", "parts": [{"type": "Count"}]}})", "condition.parts[0].count: is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Write("static/Conditions.json", c.text);
        StaticDataLoader loader(dir.string());
        // The asset here is the description text itself: what the passed function returns becomes
        // the loaded value.
        auto read = loader.Load<std::string>("static/Conditions.json", [](const DataReader& r) {
            // The result is used at once, so this relies on an unknown or missing tag ending the
            // read inside Polymorphic instead of giving null.
            return r.Polymorphic<Condition>("condition")->Describe();
        });
        // Taking the branch from the result hides no mistake: a good row that fails, or a bad row
        // that loads, ends up compared with text of the other kind.
        if (read) {
            EXPECT_EQ(*read, c.expected);
        } else {
            ASSERT_EQ(loader.Errors().size(), 1u);
            // The whole message is compared here, so nothing may follow the expected words.
            EXPECT_EQ(loader.Errors().front(), File("static/Conditions.json") + ": " + c.expected);
        }
    }
}

// What the game ships reads without an error.
TEST_F(StaticDataLoaderTest, TheShippedStaticDataReads) {
    // With no folder given, the loader uses its default one, where the game's own files have to be
    // found.
    StaticDataLoader loader;
    auto levels = loader.Load<zorez::levels::LevelsStaticData>("static/LevelsStaticData.json");
    auto progression = loader.Load<zorez::levels::ProgressionData>("static/ProgressionData.json");
    auto currencies = loader.Load<zorez::currencies::CurrencyStaticData>("static/CurrencyStaticData.json");
    auto visuals = loader.Load<zorez::resources::ResVisualData>("static/ResVisualData.json");
    auto pickUps = loader.Load<zorez::resources::PickUpsStaticData>("static/PickUpsStaticData.json");
    auto animations = loader.Load<zorez::views::animations::AnimationsStaticData>(
        "static/AnimationsStaticData.json", zorez::data::ReadAnimationsStaticData);
    // Reports each error by its text before the assertion below, which could only say that some
    // asset is null.
    for (const auto& error : loader.Errors()) ADD_FAILURE() << error;
    ASSERT_TRUE(levels && progression && currencies && visuals && pickUps && animations);
    // Tied to the shipped level file: adding or removing a level there means changing this number.
    EXPECT_EQ(levels->Levels().size(), 3u);
    // An id in the list does not prove that its template was built, so each one is looked up.
    for (auto id : currencies->CurrencyAnimationIds()) EXPECT_NE(currencies->GetCurrencyAnimation(id), nullptr);
    for (auto id : pickUps->AllIds()) EXPECT_NE(pickUps->GetPickUpView(id), nullptr) << zorez::resources::ToString(id);
    EXPECT_FALSE(visuals->ResIds().empty());
}

}  // namespace
