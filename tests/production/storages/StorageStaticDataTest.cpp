/*
 * Checks that the table from products to storage places reads from JSON and can be searched from
 * either side, and that bad input is refused with the field's path in the message.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "production/storages/StorageStaticData.h"

namespace zorez::production {
namespace {

using places::PlaceId;
using resources::ResId;

// No file is opened: the path is only a label, and it comes back as the start of each expected
// error.
std::shared_ptr<StorageStaticData> Read(const std::string& text) {
    const auto json = data::DataReader::Json::parse(text);
    return StorageStaticData::FromData(data::DataReader(json, "static/StorageStaticData.json"));
}

TEST(StorageStaticDataTest, MapsProductsToTheirStoragePlacesBothWays) {
    auto data = Read(R"({"placeToResId": {"Converted_2": "Storage2", "Converted_1": "Storage1"}})");
    PlaceId place{};
    ASSERT_TRUE(data->TryGetPlaceIdByResId(ResId::Converted_1, place));
    EXPECT_EQ(place, PlaceId::Storage1);
    ResId id{};
    ASSERT_TRUE(data->TryGetResIdByPlaceId(PlaceId::Storage2, id));
    EXPECT_EQ(id, ResId::Converted_2);
    // The text names Converted_2 first, so this holds only if the keys keep the order of the
    // input; sorting would put Converted_1 in front.
    EXPECT_EQ(data->PlaceToResId().Keys(), (std::vector<ResId>{ResId::Converted_2, ResId::Converted_1}));
}

TEST(StorageStaticDataTest, ABrokenFileNamesTheFieldAndWhatIsWrong) {
    // A field left out, an unknown resource name, and one place given to two products. The last
    // would make the search by place ambiguous, and the error names the second entry, Converted_2,
    // as the one at fault.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({})", "static/StorageStaticData.json: placeToResId: is missing"},
        {R"({"placeToResId": {"Juice": "Storage1"}})",
         "static/StorageStaticData.json: placeToResId.Juice: 'Juice' is not a member name"},
        {R"({"placeToResId": {"Converted_1": "Storage1", "Converted_2": "Storage1"}})",
         "static/StorageStaticData.json: placeToResId.Converted_2: the place Storage1 already holds Converted_1"},
    };
    for (const auto& c : cases) {
        try {
            Read(c.text);
            // Reached only when the bad text was accepted.
            ADD_FAILURE() << c.text << " reads";
        } catch (const data::DataError& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
}

}  // namespace
}  // namespace zorez::production
