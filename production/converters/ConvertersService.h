#pragma once
// The converters of an island, by product: one converter for every converter
// whose place is bought (or that has no place), each with the player's IN and
// OUT zones and its grade menu (price, conversion time and, as the main grade,
// the profit factor), opened from the converter's grade zone.
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/hud/GradeMenuView.h"
#include "core/resources/IResBag.h"
#include "core/resources/ResVisualData.h"
#include "core/saves/ConvertersSaves.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "production/cashiers/IConverterPrices.h"
#include "production/converters/ConverterController.h"
#include "production/converters/ConverterPlayerController.h"
#include "production/converters/ConvertersStaticData.h"
#include "production/converters/IConverterView.h"
#include "upgrades/grades/IUiUpdateAble.h"
#include "upgrades/grades/PriceLevelUpGradeUIController.h"
#include "upgrades/grades/ShowGradeMenuController.h"
#include "upgrades/places/IStopZone.h"
#include "upgrades/places/LockedPlacesService.h"

namespace zorez::production {

class ConvertersService : public IConverterPrices {
public:
    using ResId = resources::ResId;
    using Views = engine::OrderedMap<ResId, IConverterView*>;
    using GradeMenus = engine::OrderedMap<ResId, views::hud::GradeMenuView*>;

    // A converter was created and its grade menu wired.
    engine::Event<ResId> EventConverterAdded;

    // Every argument outlives the service; the views live as long as the island's scene.
    ConvertersService(saves::ConvertersSaves& saves, const ConvertersStaticData& staticData,
                      currencies::CurrencyService& currencyService, Views views, GradeMenus gradeUIViews,
                      lockedplaces::LockedPlacesService& lockedPlacesService, places::StopZoneFactory zones,
                      const resources::IResBag& playerBag, const resources::ResVisualData& resVisualData);
    ConvertersService(const ConvertersService&) = delete;
    ConvertersService& operator=(const ConvertersService&) = delete;

    std::vector<ResId> ConverterIds() const override { return _converters.Keys(); }
    // The price of one product of a converter in play.
    bool TryGetPrice(ResId id, numbers::BigValue& price) const override;
    bool TryGetConverter(ResId id, ConverterController*& controller) const;
    bool TryGetGradeUIView(ResId id, views::hud::GradeMenuView*& gradeMenuView) const;
    bool TryGetLevelUpController(ResId id, upgrades::ShowGradeMenuController*& levelUpController) const;
    // The input of a converter of the static data.
    ResId GetInId(ResId id) const;
    // The products of the converters in play that take this input, in their order.
    std::vector<ResId> GetConverterIdsWithThisInput(ResId inId) const;
    // The camera shows the converter's place; done at once for a converter without a place.
    engine::Task<> ShowConverter(ResId id, engine::CancellationToken token);
    const ConverterData* GetConverterData(ResId id) const { return _staticData->GetConverterData(id); }
    std::shared_ptr<saves::ConverterSave> GetOrCreateConverterSave(ResId id) { return _saves->GetConverterSave(id); }
    // The cashiers' factors, shown in every price row.
    void SetPriceMultiplier(float factor) override;

    // Throws for an id that is already in play.
    void AddConverter(ResId id);
    void Dispose();

private:
    IConverterView& GetPlaceView(ResId id) const;
    void OnBought(places::PlaceId place);
    void OnEditorChanges();

    saves::ConvertersSaves* _saves;
    const ConvertersStaticData* _staticData;
    currencies::CurrencyService* _currencyService;
    Views _views;
    GradeMenus _gradeUIViews;
    lockedplaces::LockedPlacesService* _lockedPlacesService;
    places::StopZoneFactory _zones;
    const resources::IResBag* _playerBag;
    const resources::ResVisualData* _resVisualData;
    std::vector<std::shared_ptr<upgrades::IUiUpdateAble>> _uiMenus;
    engine::OrderedMap<ResId, std::shared_ptr<ConverterController>> _converters;
    engine::OrderedMap<ResId, std::shared_ptr<ConverterPlayerController>> _playerControllers;
    engine::OrderedMap<ResId, std::shared_ptr<upgrades::ShowGradeMenuController>> _levelUpControllers;
    float _priceMultiplier = 1.f;
    std::vector<upgrades::PriceLevelUpGradeUIController*> _pricePanels;
    engine::ListenerId _bought = 0;
    engine::ListenerId _editorChanged = 0;
};

}  // namespace zorez::production
