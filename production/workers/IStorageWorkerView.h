#pragma once
// A storage worker's view as its controller drives it: the walk, where its
// head looks, its mood and the tray it carries products on.
#include "engine/scene/Transform.h"
#include "production/clients/IClientResCountView.h"
#include "production/workers/IWorkerView.h"

namespace zorez::production {

class IStorageWorkerView : public virtual IWorkerView {
public:
    virtual void SetLookTarget(engine::Transform* target) = 0;
    // Grows the worker in and shows its tray.
    virtual void Initialize() = 0;
    virtual void SetSad(bool isSad) = 0;
    virtual IClientResCountView* ResCountView() const = 0;
};

}  // namespace zorez::production
