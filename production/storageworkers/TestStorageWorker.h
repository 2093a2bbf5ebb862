#pragma once
// A storage worker's view without a scene object: no look, no mood, no tray.
// Nothing in the game makes one.
#include "production/storageworkers/IStorageWorkerView.h"
#include "production/workers/TestWorkerView.h"

namespace zorez::production {

class TestStorageWorker : public TestWorkerView, public IStorageWorkerView {
public:
    void SetLookTarget(engine::Transform*) override {}
    void Initialize() override {}
    void SetSad(bool) override {}
    IClientResCountView* ResCountView() const override { return nullptr; }
};

}  // namespace zorez::production
