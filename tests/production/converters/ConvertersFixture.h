/*
 * Tests first describe the island with AddConverter and AddMenu, which fill the static data, views
 * and menus, and then call StartConverters, which builds the service from them. After that,
 * Converter, ConverterZone, ConverterText and Flying look into the running machines. Stop zones
 * are replaced by fakes that tests trigger by hand, and converters given a place have to be bought
 * before they appear.
 */
#pragma once
// An island's converters built in code over the places' fixture: converter
// views with their IN, OUT and grade zones, grade menus, the player's bag, and
// the converters' service over fresh saves.
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataReader.h"
#include "core/hud/GradeMenuView.h"
#include "core/resources/IResBag.h"
#include "core/resources/ResReceiver.h"
#include "core/resources/ResVisualData.h"
#include "core/saves/ConvertersSaves.h"
#include "engine/ui/Text.h"
#include "framework/pool/PoolManager.h"
#include "production/converters/ConverterView.h"
#include "production/converters/ConvertersService.h"
#include "production/converters/ConvertersStaticData.h"
#include "tests/upgrades/places/PlacesFixture.h"

namespace zorez::testing {

// Joins a receiver and a transform into the bag the service expects. It owns neither, so both must
// outlive it.
class TestBag : public resources::IResBag {
public:
    TestBag(resources::ResReceiver& bag, engine::Transform* transform) : _bag(&bag), _transform(transform) {}
    resources::ResReceiver& PlayerBag() const override { return *_bag; }
    engine::Transform* Transform() const override { return _transform; }

private:
    resources::ResReceiver* _bag;
    engine::Transform* _transform;
};

class ConvertersTest : public PlacesTest {
protected:
    using ResId = resources::ResId;

    ConvertersTest() {
        bagReceiver.SetSize(50);
        // A full transfer of ten takes about 2.9 s: the last item leaves 0.9 s after the first and
        // flies for 2 s.
        converterTimings->Set(10, 2.f, 0.1f);
        // Only these two resources get flying templates, so tests that watch items fly should use
        // converter 1.
        for (ResId id : {ResId::Res_1, ResId::Converted_1}) {
            auto flying = engine::Engine::CreateTemplate("Flying" + resources::ToString(id));
            flying->AddComponent<views::animations::CurrencyAnimation>();
            visuals.ResourceAnimations().Set(id, flying);
            // Fills the pool with 40 items of each kind ahead of the tests.
            pool::PoolManager::FillPool(flying->GetComponent<views::animations::CurrencyAnimation>(), 40, 0, false);
        }
        visuals.ResNameKeys().Set(ResId::Converted_1, "Machine.Converted_1");
    }
    ~ConvertersTest() override {
        // Null when a test never started the converters or has already dropped them.
        if (converters) converters->Dispose();
    }

    // inCount inputs of Res_n make one Converted_n in 100 s (50 s at the next level).
    void AddConverter(int n, int inCount, const std::string& place = "") {
        // The number is spliced in right after each prefix: n = 2 gives Res_2 as input and
        // Converted_2 as output.
        const std::string json = R"({"inputResource": "Res_)" + std::to_string(n) + R"(", "outputResource": "Converted_)" +
                                 std::to_string(n) + R"(", "inCountToConvert": )" + std::to_string(inCount) + R"(,
            "convertDurations": [{"price": 10, "reward": 100}, {"price": 0, "reward": 50}],
            "price": [{"price": 7, "reward": 20}, {"price": 0, "reward": 40}],
            "profitMultiplier": [{"reward": 1.5, "cost": [{"id": "Soft", "amount": 5}]}, {"reward": 2, "cost": []}]})";
        // Held in a named local so that the parsed document outlives the reader built on it.
        const auto document = data::DataReader::Json::parse(json);
        const production::ConverterData converter =
            production::ConverterData::FromData(data::DataReader(document, "ConvertersStaticData.json", "converters[0]"));
        staticData.Add(converter);
        const ResId id = converter.OutputResource();
        // With a place, the converter is for sale there at 10, under an empty set of unlock
        // conditions. Without one it is tied to no place and is there as soon as the service
        // starts.
        if (!place.empty()) {
            places::PlaceId placeId{};
            // The result is not checked, so the name must be that of a PlaceId.
            places::TryParse(place, placeId);
            staticData.StaticValues().PlaceToResId().Set(id, placeId);
            AddPlace(placeId);
            data.UnlockConditions().Set(placeId, features::FeatureConditions{});
            data.PricesStrings().Set(placeId, "10");
        }
        // Filed under the output resource, the id by which menus, saves and lookups also know the
        // converter.
        converterViews.Set(id, MakeConverterView(resources::ToString(id)));
    }

    production::ConverterView* MakeConverterView(const std::string& name) {
        engine::GameObject* root = Make(name);
        auto* view = root->AddComponent<production::ConverterView>();
        production::ConverterView::Parts parts;
        // ConverterText and ConverterZone find these children by name, so a renamed child must be
        // renamed in the tests too.
        parts.inAmountText = Make("In", root->transform())->AddComponent<engine::Text>();
        parts.outAmountText = Make("Out", root->transform())->AddComponent<engine::Text>();
        parts.inDropPlace = Make("Drop", root->transform())->transform();
        parts.inStopZoneView = Make("InZone", root->transform())->AddComponent<views::player::StopZoneView>();
        parts.outStopZoneView = Make("OutZone", root->transform())->AddComponent<views::player::StopZoneView>();
        parts.gradeStopZoneView = Make("GradeZone", root->transform())->AddComponent<views::player::StopZoneView>();
        view->SetParts(parts);
        view->SetAnimationsStaticData(converterTimings);
        return view;
    }

    // A menu whose rows show their level and value and whose main row shows its level.
    views::hud::GradeMenuView* AddMenu(ResId id) {
        engine::GameObject* root = Make("Menu" + resources::ToString(id));
        auto* menu = root->AddComponent<views::hud::GradeMenuView>();
        views::hud::GradeMenuView::Parts parts;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* row = Make("Row" + std::to_string(i), root->transform());
            auto* rowView = row->AddComponent<views::hud::GradeUIView>();
            views::hud::GradeUIView::Parts rowParts;
            rowParts.currentValueText = Make("Value", row->transform())->AddComponent<engine::Text>();
            rowParts.levelText = Make("Level", row->transform())->AddComponent<engine::Text>();
            rowView->SetParts(rowParts);
            parts.gradeUIViews.push_back(rowView);
        }
        engine::GameObject* main = Make("Main", root->transform());
        parts.mainGradeUIView = main->AddComponent<views::hud::MainGradeUIView>();
        views::hud::MainGradeUIView::Parts mainParts;
        mainParts.levelText = Make("Level", main->transform())->AddComponent<engine::Text>();
        parts.mainGradeUIView->SetParts(mainParts);
        parts.mainDescriptionView = Make("Panel", root->transform())->AddComponent<views::hud::MainDescriptionView>();
        parts.resNameText = Make("Title", root->transform())->AddComponent<engine::Text>();
        menu->SetParts(parts);
        // Hidden once its parts are set, so a test can tell when the menu is opened.
        root->SetActive(false);
        gradeMenus.Set(id, menu);
        return menu;
    }

    void StartConverters() {
        // Started here rather than in the constructor, so that places added by AddConverter are
        // known by then. A service that a test has already started is kept.
        if (!service) Start();
        production::ConvertersService::Views machines;
        // The service works with the view's interface, so each stored reference is turned into an
        // interface pointer under the same id.
        for (const auto& [id, view] : converterViews) machines.Set(id, static_cast<production::IConverterView*>(view.get()));
        converters = std::make_shared<production::ConvertersService>(
            convertersSaves, staticData, currencyService, machines, gradeMenus, *service,
            [this](views::player::StopZoneView* view, bool isAddListeners) {
                // Stands in for the real stop zone. The fixture and the returned handle share the
                // fake, so it can still be examined after the service has let its handle go.
                auto zone = std::make_shared<FakeStopZone>();
                zone->view = view;
                zone->listening = isAddListeners;
                zones.push_back(zone);
                return std::unique_ptr<places::IStopZone>(std::make_unique<ZoneHandle>(zone));
            },
            playerBag, visuals);
        // Added after the service is built, so `added` lists only converters that join later, such
        // as bought ones, not those present from the start.
        converters->EventConverterAdded.Add([this](ResId id) { added.push_back(id); });
    }

    production::ConverterController& Converter(ResId id) {
        production::ConverterController* converter = nullptr;
        // The result is not checked: the id must belong to a converter already in the service, not
        // one still waiting to be bought.
        converters->TryGetConverter(id, converter);
        return *converter;
    }
    // The live zone over the converter view's child (InZone, OutZone, GradeZone).
    FakeStopZone& ConverterZone(ResId id, const std::string& child) {
        auto* object = converterViews.Find(id)->get()->transform()->Find(child)->gameObject()->GetComponent<
            views::player::StopZoneView>();
        // Searched from the newest back, skipping disposed zones, because one view can have had
        // several zones over its life.
        for (auto it = zones.rbegin(); it != zones.rend(); ++it)
            if ((*it)->view == object && !(*it)->disposed) return **it;
        // Marks the test as failed without ending it, so a valid reference still has to be
        // returned; the shared `none` serves for that.
        ADD_FAILURE() << "no live zone on " << child;
        static FakeStopZone none;
        return none;
    }
    std::string ConverterText(ResId id, const std::string& child) {
        return converterViews.Find(id)->get()->transform()->Find(child)->gameObject()->GetComponent<engine::Text>()->text();
    }
    // Flying items now in the air under the converter view.
    int Flying(ResId id) {
        int count = 0;
        // Texts and zones are children too, so only active ones with a flight animation count.
        for (const auto& child : converterViews.Find(id)->get()->gameObject()->children())
            if (child->activeSelf() && child->GetComponent<views::animations::CurrencyAnimation>()) ++count;
        return count;
    }

    // Flights of 2 s, 0.1 s apart, at most 10 a transfer.
    std::shared_ptr<views::animations::AnimationsStaticData> converterTimings =
        std::make_shared<views::animations::AnimationsStaticData>();
    saves::ConvertersSaves convertersSaves;
    production::ConvertersStaticData staticData;
    resources::ResVisualData visuals;
    engine::OrderedMap<ResId, engine::Ref<production::ConverterView>> converterViews;
    production::ConvertersService::GradeMenus gradeMenus;
    resources::ResSave bagSave;
    resources::ResReceiver bagReceiver{bagSave};
    // Must come after bagReceiver, which it points to.
    TestBag playerBag{bagReceiver, bag->transform()};
    // Declared after the saves, data, views, menus and bag it was built from, so it is destroyed
    // before them.
    std::shared_ptr<production::ConvertersService> converters;
    std::vector<ResId> added;
};

}  // namespace zorez::testing
