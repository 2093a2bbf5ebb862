/*
 * Parses converter data from JSON written in the tests and from the game's own island files. The
 * helpers build a converter entry and turn a refusal into its message, so the tests can compare
 * the exact file, JSON path and reason. Accepted data is queried through the resulting object,
 * while the island files go through the loader, which collects errors instead of throwing them to
 * the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/DataError.h"
#include "core/data/StaticDataLoader.h"
#include "production/converters/ConvertersStaticData.h"
#include "tests/support/EngineFixture.h"

namespace zorez::production {
namespace {

using resources::ResId;

// Only the input and the product vary; the other fields are fixed values that the reader accepts,
// so a refusal comes from what the test put around or into the entry.
std::string Converter(const std::string& in, const std::string& out) {
    return R"({"inputResource": ")" + in + R"(", "outputResource": ")" + out + R"(", "inCountToConvert": 2,
        "convertDurations": [{"price": 10, "reward": 5}], "price": [{"price": 7, "reward": 20}],
        "profitMultiplier": [{"reward": 1, "cost": []}]})";
}

// Gives back the text of the DataError, or no text when the data was accepted. The file name
// passed to the reader becomes the start of each message.
std::string Read(const std::string& text) {
    const auto json = data::DataReader::Json::parse(text);
    try {
        ConvertersStaticData::FromData(data::DataReader(json, "static/Level1/ConvertersStaticData.json", ""));
    } catch (const data::DataError& error) {
        return error.what();
    }
    return "";
}

TEST(ConvertersStaticDataTest, ReadsTheConvertersInOrderWithTheirPlaces) {
    const auto json = data::DataReader::Json::parse(
        R"({"converters": [)" + Converter("Res_2", "Converted_2") + "," + Converter("Res_1", "Converted_1") +
        R"(], "convertersStaticValues": {"placeToResId": {"Converted_1": "Converter1"}}})");
    const auto data = ConvertersStaticData::FromData(data::DataReader(json, "f.json", ""));
    EXPECT_EQ(data->AllConverterIds(), (std::vector<ResId>{ResId::Converted_2, ResId::Converted_1}));
    ASSERT_NE(data->GetConverterData(ResId::Converted_1), nullptr);
    EXPECT_EQ(data->GetConverterData(ResId::Converted_1)->InputResource(), ResId::Res_1);
    places::PlaceId place{};
    EXPECT_TRUE(data->StaticValues().TryGetPlaceIdByResId(ResId::Converted_1, place));
    EXPECT_EQ(place, places::PlaceId::Converter1);
    EXPECT_FALSE(data->StaticValues().TryGetPlaceIdByResId(ResId::Converted_2, place));

    engine::LogCapture log;
    // Asking for an unknown product gives null and a log entry rather than an exception, so
    // callers have to check the result.
    EXPECT_EQ(data->GetConverterData(ResId::Converted_3), nullptr);
    EXPECT_TRUE(log.Contains("ConverterData with id Converted_3 not found in ConvertersStaticData."));
}

TEST(ConvertersStaticDataTest, RefusesAProductTwiceAndAPlaceOfNoConverter) {
    // The index in the message counts from zero: converters[1] is the second entry, the one that
    // repeats the product.
    EXPECT_EQ(Read(R"({"converters": [)" + Converter("Res_1", "Converted_1") + "," + Converter("Res_2", "Converted_1") +
                   R"(], "convertersStaticValues": {"placeToResId": {}}})"),
              "static/Level1/ConvertersStaticData.json: converters[1].outputResource: is the product of an earlier "
              "converter");
    EXPECT_EQ(Read(R"({"converters": [)" + Converter("Res_1", "Converted_1") +
                   R"(], "convertersStaticValues": {"placeToResId": {"Converted_2": "Converter2"}}})"),
              "static/Level1/ConvertersStaticData.json: convertersStaticValues.placeToResId.Converted_2: is not the "
              "product of a converter");
    // Converted_1 is not a product here either, as the list is empty, yet the message is about the
    // place name. The name is therefore checked before the product.
    EXPECT_EQ(Read(R"({"converters": [], "convertersStaticValues": {"placeToResId": {"Converted_1": "Nowhere"}}})"),
              "static/Level1/ConvertersStaticData.json: convertersStaticValues.placeToResId.Converted_1: 'Nowhere' is "
              "not a member name");
}

TEST(ConvertersStaticDataTest, TheIslandsFilesRead) {
    data::StaticDataLoader loader(ZOREZ_DATA_DIR);
    // One loader reads the three islands, so the HasErrors check after the loop covers them
    // together; the trace names the island when a check inside the loop fails.
    for (const char* island : {"Level1", "Level2", "Level3"}) {
        SCOPED_TRACE(island);
        const auto data =
            loader.Load<ConvertersStaticData>(std::string("static/") + island + "/ConvertersStaticData.json");
        // Must be an ASSERT, since the next line dereferences the data.
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->AllConverterIds().empty());
    }
    EXPECT_FALSE(loader.HasErrors());
}

}  // namespace
}  // namespace zorez::production
