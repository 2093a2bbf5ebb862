/*
 * Creates the converters of an island and wires each to its view, player zones and grade menu. The
 * constructor adds those that are already available and then listens for bought places, which add
 * the rest through OnBought and AddConverter. The maps filled there share the product id as key
 * and answer the lookups. The price panels also read one factor held here, so a change of it has
 * to refresh them. Dispose ends the listening and releases what AddConverter built.
 */
#include "production/converters/ConvertersService.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "upgrades/grades/LevelUpGradeUIController.h"
#include "upgrades/grades/MultiCurrencyLevelUpUIController.h"

namespace zorez::production {

ConvertersService::ConvertersService(saves::ConvertersSaves& saves, const ConvertersStaticData& staticData,
                                     currencies::CurrencyService& currencyService, Views views,
                                     GradeMenus gradeUIViews, lockedplaces::LockedPlacesService& lockedPlacesService,
                                     places::StopZoneFactory zones, const resources::IResBag& playerBag,
                                     const resources::ResVisualData& resVisualData)
    : _saves(&saves),
      _staticData(&staticData),
      _currencyService(&currencyService),
      _views(std::move(views)),
      _gradeUIViews(std::move(gradeUIViews)),
      _lockedPlacesService(&lockedPlacesService),
      _zones(std::move(zones)),
      _playerBag(&playerBag),
      _resVisualData(&resVisualData) {
    _editorChanged = _saves->EventDataChangedInEditor.Add([this] { OnEditorChanges(); });
    // A converter without a place is added at once, because the failed lookup short-circuits the
    // test. One with a place is added here only if that place is already bought; otherwise it
    // waits for OnBought.
    for (const ResId id : _staticData->AllConverterIds()) {
        places::PlaceId place{};
        if (!_staticData->StaticValues().TryGetPlaceIdByResId(id, place) || _lockedPlacesService->IsBought(place))
            AddConverter(id);
    }
    _bought = _lockedPlacesService->EventBought().Add([this](places::PlaceId place) { OnBought(place); });
}

// On a miss the out pointer is set to null, so a value from an earlier call does not survive.
bool ConvertersService::TryGetConverter(ResId id, ConverterController*& controller) const {
    const auto* found = _converters.Find(id);
    controller = found ? found->get() : nullptr;
    return found != nullptr;
}

// Unlike the pointer lookups, a miss leaves the caller's price untouched, so the result must be
// checked before it is used.
bool ConvertersService::TryGetPrice(ResId id, numbers::BigValue& price) const {
    const auto* found = _converters.Find(id);
    if (found == nullptr) return false;
    price = (*found)->GetPrice();
    return true;
}

bool ConvertersService::TryGetGradeUIView(ResId id, views::hud::GradeMenuView*& gradeMenuView) const {
    auto* const* found = _gradeUIViews.Find(id);
    gradeMenuView = found ? *found : nullptr;
    return found != nullptr;
}

bool ConvertersService::TryGetLevelUpController(ResId id,
                                                upgrades::ShowGradeMenuController*& levelUpController) const {
    const auto* found = _levelUpControllers.Find(id);
    levelUpController = found ? found->get() : nullptr;
    return found != nullptr;
}

// Reads the static data, so it also answers for converters not yet in play. An unknown id is
// logged by GetConverterData and then throws here.
resources::ResId ConvertersService::GetInId(ResId id) const {
    const ConverterData* data = _staticData->GetConverterData(id);
    if (data == nullptr) throw std::out_of_range("ConvertersService: " + resources::ToString(id) + " is no converter");
    return data->InputResource();
}

std::vector<resources::ResId> ConvertersService::GetConverterIdsWithThisInput(ResId inId) const {
    std::vector<ResId> ids;
    for (const auto& [id, converter] : _converters)
        if (converter->InputResId() == inId) ids.push_back(id);
    return ids;
}

engine::Task<> ConvertersService::ShowConverter(ResId id, engine::CancellationToken token) {
    places::PlaceId place{};
    if (!_staticData->StaticValues().TryGetPlaceIdByResId(id, place)) return engine::Task<>::CompletedTask();
    return _lockedPlacesService->ShowPlace(place, token);
}

// The factor is stored before the refresh because the panels read it through the lambda given in
// AddConverter. Panels created later pick up the current value the same way.
void ConvertersService::SetPriceMultiplier(float factor) {
    _priceMultiplier = factor;
    for (upgrades::PriceLevelUpGradeUIController* panel : _pricePanels) panel->Refresh();
}

IConverterView& ConvertersService::GetPlaceView(ResId id) const {
    auto* const* found = _views.Find(id);
    if (found == nullptr || *found == nullptr)
        throw std::out_of_range("ConvertersService: no converter view for " + resources::ToString(id));
    return **found;
}

// The duplicate check, the data lookup and the view lookup come before the maps are changed, so a
// failure in them leaves no half-registered converter. An id without static data is logged and
// skipped, while a missing view throws.
void ConvertersService::AddConverter(ResId id) {
    if (_converters.Contains(id))
        throw std::logic_error("Converter with id " + resources::ToString(id) + " already exists in the service.");
    const ConverterData* data = _staticData->GetConverterData(id);
    if (data == nullptr) return;
    std::shared_ptr<saves::ConverterSave> save = _saves->GetConverterSave(id);
    IConverterView& view = GetPlaceView(id);
    auto controller = ConverterController::Create(view, save, *data, *_currencyService, *_resVisualData);
    _converters.Set(id, controller);
    _playerControllers.Set(id, ConverterPlayerController::Create(view, controller, _zones, *_playerBag));

    // Without a menu the converter stays in play with its player zones, but gets no panels and no
    // opener, and EventConverterAdded is not raised.
    auto* const* found = _gradeUIViews.Find(id);
    if (found == nullptr || *found == nullptr) {
        engine::Log::ErrorF("converterGradeUIView with id {} not found in UIContainer!", resources::ToString(id));
        return;
    }
    views::hud::GradeMenuView& menu = **found;
    if (engine::Text* name = menu.ResText())
        name->SetText(localization::LocalizationManager::Localize(_resVisualData->GetNameKey(id)));

    ConverterController* converter = controller.get();
    auto price = std::make_shared<upgrades::PriceLevelUpGradeUIController>(
        *menu.GradeUIViews(0), converter->PriceLevelUpService(),
        [this, converter] { return converter->PriceMultiplierLevelUpService().GetLevelData() * _priceMultiplier; },
        *_currencyService);
    // A plain pointer for SetPriceMultiplier; the panel is owned by _uiMenus, so both lists must
    // be cleared together.
    _pricePanels.push_back(price.get());
    _uiMenus.push_back(price);
    _uiMenus.push_back(std::make_shared<upgrades::LevelUpGradeUIController<float>>(
        *menu.GradeUIViews(1), converter->ConvertDurationLevelUpService(), *_currencyService));
    _uiMenus.push_back(std::make_shared<upgrades::MultiCurrencyLevelUpUIController<float>>(
        *menu.MainGradeUIView(), *menu.MainDescriptionView(), converter->PriceMultiplierLevelUpService(),
        *_currencyService));
    auto opener = std::make_shared<upgrades::ShowGradeMenuController>(view.GradeStopZoneView(), _zones, menu);
    opener->Activate();
    _levelUpControllers.Set(id, opener);
    // Raised last, so listeners can already find the converter and its opener by id. Converters
    // added by the constructor reach no listener, as nobody can have subscribed yet.
    if (EventConverterAdded.HasListeners()) EventConverterAdded.Invoke(id);
}

// A place that builds no converter has no product id and is ignored.
void ConvertersService::OnBought(places::PlaceId place) {
    ResId id{};
    if (_staticData->StaticValues().TryGetResIdByPlaceId(place, id)) AddConverter(id);
}

void ConvertersService::OnEditorChanges() {
    for (const auto& menu : _uiMenus) menu->UpdateUI();
    for (const auto& [id, converter] : _converters) converter->OnEditorChanges();
}

// The menus go first, since the price panels hold a lambda with a plain pointer to a converter
// that _converters keeps alive. Both listeners capture this, so they must be removed before the
// service is destroyed.
void ConvertersService::Dispose() {
    for (const auto& menu : _uiMenus) menu->Dispose();
    _uiMenus.clear();
    _pricePanels.clear();
    _lockedPlacesService->EventBought().Remove(_bought);
    _saves->EventDataChangedInEditor.Remove(_editorChanged);
    _bought = _editorChanged = 0;
    for (const auto& [id, opener] : _levelUpControllers) opener->Dispose();
    _levelUpControllers.Clear();
    for (const auto& [id, converter] : _converters) converter->Dispose();
    _converters.Clear();
    for (const auto& [id, player] : _playerControllers) player->Dispose();
    _playerControllers.Clear();
}

}  // namespace zorez::production
