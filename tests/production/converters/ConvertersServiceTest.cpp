/*
 * Runs the converters service against a simulated scene: converters, places and menus are
 * registered first, StartConverters builds the service, and the tests then drive it by stopping
 * the player in zones and stepping engine time. Bag, saves and currency are shared with the
 * service, so a test prepares them before or between steps and reads the outcome back from the
 * same objects. Saved counts have to be written before StartConverters if the converter is to
 * begin with them. Later results depend on how much time was stepped before, so the steps within a
 * test cannot be reordered.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/localization/LocalizationManager.h"
#include "tests/production/converters/ConvertersFixture.h"

namespace zorez::production {
namespace {

using currencies::CurrencyId;
using places::PlaceId;
using resources::ResId;

class ConvertersServiceTest : public testing::ConvertersTest {
protected:
    // The localization table is static state, so it is reset before loading and again in the
    // destructor; otherwise the text would leak into later tests. The single row makes the title
    // of the Converted_1 menu read "Juicer".
    ConvertersServiceTest() {
        localization::LocalizationManager::Reset();
        localization::LocalizationManager::Read(
            std::vector<engine::TextResource>{{"t", "Key,English\nMachine.Converted_1,Juicer\n"}});
    }
    ~ConvertersServiceTest() override { localization::LocalizationManager::Reset(); }

    // The path is relative to the menu's transform and must lead to a child with a Text, because
    // the result of Find is used unchecked.
    engine::Text* Text(views::hud::GradeMenuView* menu, const std::string& path) {
        return menu->transform()->Find(path)->gameObject()->GetComponent<engine::Text>();
    }
};

// Covers three starting states: a place not yet bought, no place at all, and a place already
// bought. Only the first has to wait. The expected id lists are in order of starting, so
// Converted_1 comes last once its place is paid for.
TEST_F(ConvertersServiceTest, ConvertersOfBoughtPlacesAndWithoutAPlaceStartAtOnceTheOthersWhenTheirPlaceIsBought) {
    AddConverter(1, 3, "Converter1");
    AddConverter(2, 3);
    AddConverter(3, 3, "Storage2");
    save.PayState().State().Set(PlaceId::Storage2, true);
    AddMenu(ResId::Converted_1);
    StartConverters();
    EXPECT_EQ(converters->ConverterIds(), (std::vector<ResId>{ResId::Converted_2, ResId::Converted_3}));
    // A converter without a menu still starts; the missing menu is just logged, and
    // TryGetLevelUpController later returns false for it.
    EXPECT_TRUE(log.Contains("converterGradeUIView with id Converted_2 not found in UIContainer!"));
    // Converters present from the start are not announced; the one started later by a purchase is.
    EXPECT_TRUE(added.empty());

    currencyService.Add(CurrencyId::Soft, 10);
    Zone(PlaceId::Converter1, "Pay/PayZone").Stop();
    // The place counts as bought after the payment has finished flying, so this time must pass
    // before the lists are compared.
    engine().StepSeconds(kWholePriceFlight);
    EXPECT_EQ(converters->ConverterIds(),
              (std::vector<ResId>{ResId::Converted_2, ResId::Converted_3, ResId::Converted_1}));
    EXPECT_EQ(added, std::vector<ResId>{ResId::Converted_1});
    EXPECT_EQ(converters->GetConverterIdsWithThisInput(ResId::Res_1), std::vector<ResId>{ResId::Converted_1});
    EXPECT_EQ(converters->GetInId(ResId::Converted_3), ResId::Res_3);
    upgrades::ShowGradeMenuController* opener = nullptr;
    EXPECT_TRUE(converters->TryGetLevelUpController(ResId::Converted_1, opener));
    EXPECT_FALSE(converters->TryGetLevelUpController(ResId::Converted_2, opener));
    // A plain try block is used because the message is compared as well as the type. FAIL returns
    // from the test when nothing is thrown.
    try {
        converters->AddConverter(ResId::Converted_1);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Converter with id Converted_1 already exists in the service.");
    }
}

TEST_F(ConvertersServiceTest, AConverterWithoutAViewIsBrokenWiring) {
    AddConverter(1, 3);
    // The views are emptied after registration, so the converter's data exists but the lookup of
    // its view fails while starting.
    converterViews.Clear();
    EXPECT_THROW(StartConverters(), std::out_of_range);
}

TEST_F(ConvertersServiceTest, TheGradeMenuShowsThePriceAfterTheProfitAndCashierFactorsAndOpensFromItsZone) {
    AddConverter(1, 3);
    views::hud::GradeMenuView* menu = AddMenu(ResId::Converted_1);
    StartConverters();
    EXPECT_EQ(Text(menu, "Title")->text(), "Juicer");
    EXPECT_EQ(Text(menu, "Row0/Value")->text(), "30");
    EXPECT_EQ(Text(menu, "Row1/Value")->text(), "100");
    EXPECT_EQ(Text(menu, "Main/Level")->text(), "0");
    // The multiplier changes what the menu shows, 30 * 2 = 60, while TryGetPrice below still
    // reports the unmultiplied 30.
    converters->SetPriceMultiplier(2.f);
    EXPECT_EQ(Text(menu, "Row0/Value")->text(), "60");
    numbers::BigValue price;
    ASSERT_TRUE(converters->TryGetPrice(ResId::Converted_1, price));
    EXPECT_EQ(price, numbers::BigValue(30));
    EXPECT_FALSE(converters->TryGetPrice(ResId::Converted_2, price));

    currencyService.Add(CurrencyId::Soft, 5);
    // The level-up moves the base price from 30 to 40, which becomes visible once the multiplier
    // is back at 1. The texts follow these changes while the menu is still hidden, as the check
    // before the GradeZone stop shows.
    ASSERT_TRUE(Converter(ResId::Converted_1).PriceMultiplierLevelUpService().TryLevelUp());
    EXPECT_EQ(Text(menu, "Main/Level")->text(), "1");
    converters->SetPriceMultiplier(1.f);
    EXPECT_EQ(Text(menu, "Row0/Value")->text(), "40");

    EXPECT_FALSE(menu->gameObject()->activeSelf());
    ConverterZone(ResId::Converted_1, "GradeZone").Stop();
    EXPECT_TRUE(menu->gameObject()->activeSelf());
}

TEST_F(ConvertersServiceTest, StoppingInTheInZoneEmptiesTheBagsInputIntoTheConverterAtOnce) {
    AddConverter(1, 1);
    StartConverters();
    int changed = 0;
    Converter(ResId::Converted_1).EventChanged.Add([&] { ++changed; });
    // With an empty bag the stop must neither raise EventChanged nor launch a flight.
    ConverterZone(ResId::Converted_1, "InZone").Stop();
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Flying(ResId::Converted_1), 0);

    // Res_2 is not this converter's input and has to stay in the bag. The 37 Res_1 are booked in
    // one go, hence a single EventChanged, although the items are still flying.
    bagReceiver.Put(ResId::Res_1, 37);
    bagReceiver.Put(ResId::Res_2, 2);
    ConverterZone(ResId::Converted_1, "InZone").Stop();
    EXPECT_EQ(bagReceiver.Count(ResId::Res_1), 0);
    EXPECT_EQ(bagReceiver.Count(ResId::Res_2), 2);
    EXPECT_EQ(Converter(ResId::Converted_1).InCount(), 37);
    EXPECT_EQ(changed, 1);
    int mostFlying = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // Sampled before the frame is stepped, so flights launched by the stop itself are counted
        // too. The peak of 10 for 37 items shows that flights are capped and do not match the
        // amount moved.
        mostFlying = std::max(mostFlying, Flying(ResId::Converted_1));
        engine().StepFrames(1);
    }
    EXPECT_EQ(mostFlying, 10);
    EXPECT_EQ(Flying(ResId::Converted_1), 0);
    EXPECT_EQ(ConverterText(ResId::Converted_1, "In"), "37");
}

TEST_F(ConvertersServiceTest, StandingInTheOutZoneTakesAProductEveryTenthOfASecondWhileTheBagHasRoom) {
    AddConverter(1, 3);
    std::shared_ptr<saves::ConverterSave> converterSave = convertersSaves.GetConverterSave(ResId::Converted_1);
    // Written through the shared save before the start, so the converter begins with 5 finished
    // products and enough input to make one more later.
    converterSave->CountOut = 5;
    converterSave->CountIn = 3;
    bagReceiver.SetSize(3);
    StartConverters();
    // The first product is taken on the stop itself and the next ones 0.1 s apart: 1 at once,
    // still 1 at 0.05 s, 2 at 0.12 s, 3 at 0.24 s. Then the bag of 3 is full and 5 - 3 = 2
    // products remain.
    ConverterZone(ResId::Converted_1, "OutZone").Stop();
    EXPECT_EQ(bagReceiver.Count(ResId::Converted_1), 1);
    engine().StepSeconds(0.05f);
    EXPECT_EQ(bagReceiver.Count(ResId::Converted_1), 1);
    engine().StepSeconds(0.07f);
    EXPECT_EQ(bagReceiver.Count(ResId::Converted_1), 2);
    engine().StepSeconds(0.12f);
    EXPECT_EQ(bagReceiver.Count(ResId::Converted_1), 3);
    engine().StepSeconds(1.f);
    EXPECT_EQ(bagReceiver.Count(ResId::Converted_1), 3);
    EXPECT_EQ(converterSave->CountOut, 2);

    // A product made while the player still stands there restarts the taking, which stops at once.
    engine().StepSeconds(101.f);
    EXPECT_EQ(converterSave->CountOut, 3);
    EXPECT_EQ(bagReceiver.Count(ResId::Converted_1), 3);
    // Freeing one slot and stopping again moves exactly one product: the bag is back at 3 and
    // CountOut drops from 3 to 2.
    bagReceiver.Get(ResId::Converted_1, 1);
    ConverterZone(ResId::Converted_1, "OutZone").Stop();
    EXPECT_EQ(bagReceiver.Count(ResId::Converted_1), 3);
    EXPECT_EQ(converterSave->CountOut, 2);
}

TEST_F(ConvertersServiceTest, TheFirstJoystickPressEndsTheTaking) {
    AddConverter(1, 3);
    std::shared_ptr<saves::ConverterSave> converterSave = convertersSaves.GetConverterSave(ResId::Converted_1);
    converterSave->CountOut = 5;
    converterSave->CountIn = 3;
    StartConverters();
    ConverterZone(ResId::Converted_1, "OutZone").Stop();
    // One product on the stop and one at 0.1 s make 2, which leaves 3 in the converter. The
    // product made later raises that to 4, proving that it stayed there.
    engine().StepSeconds(0.12f);
    EXPECT_EQ(bagReceiver.Count(ResId::Converted_1), 2);
    ConverterZone(ResId::Converted_1, "OutZone").Move();
    engine().StepSeconds(1.f);
    EXPECT_EQ(bagReceiver.Count(ResId::Converted_1), 2);
    // After moving, a new product no longer comes to the player.
    engine().StepSeconds(101.f);
    EXPECT_EQ(converterSave->CountOut, 4);
    EXPECT_EQ(bagReceiver.Count(ResId::Converted_1), 2);
}

TEST_F(ConvertersServiceTest, DisposingSilencesTheZonesAndEndsTheTaking) {
    AddConverter(1, 3);
    AddMenu(ResId::Converted_1);
    std::shared_ptr<saves::ConverterSave> converterSave = convertersSaves.GetConverterSave(ResId::Converted_1);
    converterSave->CountOut = 5;
    StartConverters();
    ConverterZone(ResId::Converted_1, "OutZone").Stop();
    // Disposed right after the first product was taken; if the taking loop were still alive, the
    // following second would bring more into the bag.
    converters->Dispose();
    engine().StepSeconds(1.f);
    EXPECT_EQ(bagReceiver.Count(ResId::Converted_1), 1);
    engine::Transform* machine = converterViews.Find(ResId::Converted_1)->get()->transform();
    int converterZones = 0;
    // Zones of other objects share this list, so they are filtered by parent. The final count of 3
    // guards against the loop passing because it matched nothing.
    for (const auto& zone : zones)
        if (zone->view != nullptr && zone->view->transform()->parent() == machine) {
            ++converterZones;
            EXPECT_TRUE(zone->disposed);
        }
    EXPECT_EQ(converterZones, 3);
    converters.reset();
}

}  // namespace
}  // namespace zorez::production
