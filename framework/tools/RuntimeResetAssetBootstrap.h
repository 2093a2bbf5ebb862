#pragma once

namespace zorez::tools {

class RuntimeResetAssetBootstrap {
public:
    RuntimeResetAssetBootstrap() = delete;

    // Run once per application start, after the first scene's objects are
    // loaded and before any of them wakes.
    static void Run();
};

}  // namespace zorez::tools
