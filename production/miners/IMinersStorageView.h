#pragma once
// The miners' storage as its service sees it: where miners unload and appear,
// the floating panel of its resource buttons, and the flights of resources in
// and out.
#include "core/hud/MinersStorageUiView.h"
#include "core/resources/ResId.h"
#include "core/resources/ResVisualData.h"
#include "engine/async/Task.h"
#include "framework/async/Delegates.h"
#include "hunt/units/IGetPosition.h"
#include "hunt/units/IGetStopZone.h"

namespace engine {
class Transform;
}

namespace zorez::production {

class IMinersStorageView : public virtual interfaces::IGetPosition, public virtual interfaces::IGetStopZone {
public:
    // Where miners stand to unload and where new miners appear.
    virtual engine::Vector3 ServerPoint() const = 0;
    virtual views::hud::MinersStorageUiView* UiView() const = 0;
    // Counts the kind's button to the count (a kind without one gets a free button).
    virtual void UpdateCount(resources::ResId id, int count) = 0;
    virtual void SetCount(resources::ResId id, int count) = 0;
    virtual void SetMaxCount(int maxCount) = 0;
    // The panel starts hidden of every button and follows the storage; both outlive the view.
    virtual void Initialize(views::hud::MinersStorageUiView* uiView, const resources::ResVisualData& visualData) = 0;
    // Flies the items handed out (from − to of them, at most the flight maximum)
    // onto the moving transform; the panel shows the new count first.
    virtual engine::Task<> MoveToUnit(resources::ResId id, int from, int to, engine::Transform* toTransform) = 0;
    // Flies the items brought in (to − from of them, at most the flight
    // maximum) from the moving point into the storage; ends when all landed.
    virtual engine::Task<> MoveFromUnit(resources::ResId id, tools::Delegates::GetVector getPosition, int from,
                                        int to) = 0;
};

}  // namespace zorez::production
