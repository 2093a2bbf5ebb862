#include "core/resources/PickUpsStaticData.h"

#include "core/resources/PickUpView.h"
#include "engine/core/Log.h"

namespace zorez::resources {

views::resources::PickUpView* PickUpsStaticData::GetPickUpView(PickUpId id) const {
    if (const Template* found = _pickUpViews.Find(id); found != nullptr && *found)
        return (*found)->GetComponent<views::resources::PickUpView>();
    engine::Log::Warning("PickUpView with id " + ToString(id) + " not found. Returning default PickUpView.");
    return _defaultPickUpView ? _defaultPickUpView->GetComponent<views::resources::PickUpView>() : nullptr;
}

}  // namespace zorez::resources
