#pragma once
// What a storage worker's model asks of its view, besides walking: where its
// head looks, its arrival, its mood and its tray.
#include "engine/scene/Transform.h"
#include "production/clients/IClientResCountView.h"
#include "production/workers/IWorkerView.h"

namespace zorez::production {

class IStorageWorkerView : public virtual IWorkerView {
public:
    virtual void SetLookTarget(engine::Transform* target) = 0;
    virtual void Initialize() = 0;
    virtual void SetSad(bool isSad) = 0;
    virtual IClientResCountView* ResCountView() const = 0;
};

}  // namespace zorez::production
