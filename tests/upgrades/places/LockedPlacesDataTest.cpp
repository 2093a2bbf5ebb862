/*
 * Feeds small JSON texts to the reader of the place data and checks both the parsed result and the
 * wording of the errors. Good text must keep its order, condition types and amounts; bad text must
 * raise a DataError that names the file and the field. Read() does the parsing for both tests, and
 * ErrorOf() wraps it to turn the error into text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "upgrades/UpgradesComponents.h"
#include "upgrades/features/BuildCondition.h"
#include "upgrades/features/CurrencyCondition.h"
#include "upgrades/places/LockedPlacesStaticData.h"

namespace zorez::lockedplaces {
namespace {

using data::DataReader;
using places::PlaceId;

std::shared_ptr<LockedPlacesStaticData> Read(const std::string& text) {
    // Comes before the parsing so that the "type" names in the text can be resolved. It runs on
    // each call, so registration has to stand being repeated.
    upgrades::RegisterUpgradesComponents();
    const auto json = DataReader::Json::parse(text);
    return LockedPlacesStaticData::FromData(DataReader(json, "static/Level1/LockedPlacesStaticData.json"));
}

// Only DataError is caught, so another kind of exception fails the test by itself. The text "no
// error" matches no expected message, so bad data that is accepted fails too.
std::string ErrorOf(const std::string& text) {
    try {
        Read(text);
    } catch (const data::DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(LockedPlacesDataTest, PlacesKeepTheFileOrderWithTheirConditionsAndPrices) {
    const auto data = Read(R"({
        "unlockConditions": {
            "Storage1": [{"type": "CurrencyCondition", "id": "Soft", "amount": "1.5a"},
                         {"type": "BuildCondition", "id": "Converter1"}],
            "Converter1": []
        },
        "pricesStrings": {"Storage1": "2.5a", "Converter1": "100"}
    })");
    // Storage1 stays first although its condition refers to Converter1, which is listed after it.
    EXPECT_EQ(data->UnlockConditions().Keys(), (std::vector<PlaceId>{PlaceId::Storage1, PlaceId::Converter1}));
    const auto& storage = *data->UnlockConditions().Find(PlaceId::Storage1);
    ASSERT_EQ(storage.size(), 2u);
    auto* currency = dynamic_cast<conditions::CurrencyCondition*>(storage[0].get());
    ASSERT_NE(currency, nullptr);
    // The letter a stands for thousands: 1.5a is 1.5 * 1000 = 1500, and the price 2.5a is 2500.
    EXPECT_EQ(currency->Count(), numbers::BigValue(1500));
    auto* build = dynamic_cast<conditions::BuildCondition*>(storage[1].get());
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->Id(), PlaceId::Converter1);
    EXPECT_EQ(data->Prices().Find(PlaceId::Storage1)->Amount(), numbers::BigValue(2500));
    // The price text names no currency and is read as Soft.
    EXPECT_EQ(data->Prices().Find(PlaceId::Converter1)->Id(), currencies::CurrencyId::Soft);
}

TEST(LockedPlacesDataTest, ErrorsNameTheFileAndTheField) {
    const std::string file = "static/Level1/LockedPlacesStaticData.json: ";
    struct Case {
        std::string text, error;
    };
    // Both lists have to match in both directions: a place without a price and a price without a
    // place are errors alike.
    for (const Case& c : {
             Case{R"({"unlockConditions": {"Converter1": []}, "pricesStrings": {"Converter1": "one"}})",
                  "pricesStrings.Converter1: Invalid number part"},
             Case{R"({"unlockConditions": {"Converter1": []}, "pricesStrings": {"Converter1": ""}})",
                  "pricesStrings.Converter1: must be above zero"},
             Case{R"({"unlockConditions": {"Converter1": []}, "pricesStrings": {}})",
                  "pricesStrings: has no price for Converter1"},
             Case{R"({"unlockConditions": {}, "pricesStrings": {"Door1": "5"}})",
                  "pricesStrings.Door1: is not listed in unlockConditions"},
             Case{R"({"unlockConditions": {"Door1": [{"type": "Magic"}]}, "pricesStrings": {"Door1": "5"}})",
                  "unlockConditions.Door1[0].type: no type 'Magic' is known here"},
             Case{R"({"unlockConditions": {"Door9": []}, "pricesStrings": {}})",
                  "unlockConditions.Door9: 'Door9' is not a member name"},
         }) {
        const std::string error = ErrorOf(c.text);
        // Searching backwards from position 0 can match only at the start, so the message has to
        // begin with the file name.
        EXPECT_EQ(error.rfind(file, 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
    }
}

}  // namespace
}  // namespace zorez::lockedplaces
