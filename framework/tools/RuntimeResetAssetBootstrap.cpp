/*
 * Forwards the application-start step to the reset of all registered assets.
 */
#include "framework/tools/RuntimeResetAssetBootstrap.h"

#include "framework/tools/RuntimeResetAsset.h"

namespace zorez::tools {

void RuntimeResetAssetBootstrap::Run() { RuntimeResetAsset::ResetAll(); }

}  // namespace zorez::tools
