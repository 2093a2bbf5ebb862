/*
 * Reads the authored pick-up list into separate maps keyed by id and looks up view templates in
 * them. A view read from data is checked for its PickUpView component at load time, before a
 * lookup asks for it. Resources, money and views are filed independently, so an id may be present
 * in one map and absent from another.
 */
#include "core/resources/PickUpsStaticData.h"

#include "core/resources/PickUpView.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace zorez::resources {

namespace {

PickUpsStaticData::Template ReadView(const data::DataReader& reader) {
    auto view = reader.Template();
    if (view->GetComponent<views::resources::PickUpView>() == nullptr) reader.Fail("the object carries no PickUpView");
    return view;
}

}  // namespace

std::shared_ptr<PickUpsStaticData> PickUpsStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<PickUpsStaticData>();
    if (reader.Has("defaultPickUpView")) data->_defaultPickUpView = ReadView(reader.Field("defaultPickUpView"));
    // Tracks ids apart from the maps, since an entry with only an id lands in none of them and its
    // repeat would go unnoticed.
    std::vector<PickUpId> seen;
    const data::DataReader list = reader.Field("pickUps");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const data::DataReader entry = list.At(i);
        const PickUpId id = entry.Enum<PickUpId>("id");
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) entry.Field("id").Fail("appears twice");
        seen.push_back(id);
        if (entry.Has("res") && entry.Has("currency")) entry.Fail("gives either \"res\" or \"currency\", not both");
        if (entry.Has("res")) data->_pickUps.Set(id, ResCount::FromData(entry.Field("res")));
        if (entry.Has("currency")) data->_currencyPickUps.Set(id, currencies::Price::FromData(entry.Field("currency")));
        if (entry.Has("view")) data->_pickUpViews.Set(id, ReadView(entry.Field("view")));
    }
    return data;
}

views::resources::PickUpView* PickUpsStaticData::GetPickUpView(PickUpId id) const {
    // A stored but null template counts as missing too. The result belongs to the template itself,
    // not to a copy, and is null when no default is set either.
    if (const Template* found = _pickUpViews.Find(id); found != nullptr && *found)
        return (*found)->GetComponent<views::resources::PickUpView>();
    engine::Log::Warning("PickUpView with id " + ToString(id) + " not found. Returning default PickUpView.");
    return _defaultPickUpView ? _defaultPickUpView->GetComponent<views::resources::PickUpView>() : nullptr;
}

}  // namespace zorez::resources
