/*
 * Sets up the kit that DataSender holds, then tells the listeners, so the kit must be installed
 * before this component is enabled.
 */
#include "core/analytics/LumoSdkInitializer.h"

#include <stdexcept>

#include "core/analytics/DataSender.h"
#include "engine/core/Log.h"

namespace zorez::analytics {

void LumoSdkInitializer::OnEnable() {
    try {
        engine::Pubkit* kit = DataSender::Kit();
        // Throwing sends a missing kit down the same logging path as a failed set-up.
        if (kit == nullptr) throw std::runtime_error("no analytics kit is installed");
        kit->Setup();
        _onSetupSuccess.Invoke();
        engine::Log::Info("PubkitCore.Setup() success.");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PubkitCore.Setup() failed: ") + e.what());
    }
}

}  // namespace zorez::analytics
