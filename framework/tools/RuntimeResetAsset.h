#pragma once
// A data asset that is reset once when the application starts. Assets of the
// family register themselves while loaded (the engine enables an asset when
// it loads and disables it when it unloads), in order of loading.
#include <vector>

namespace zorez::tools {

class RuntimeResetAsset {
public:
    virtual ~RuntimeResetAsset();

    void OnEnable();
    void OnDisable();

    // Resets every registered asset, in order of registration.
    static void ResetAll();

protected:
    RuntimeResetAsset() = default;
    // A copy is a separate asset, registered only once it is enabled.
    RuntimeResetAsset(const RuntimeResetAsset&) {}
    RuntimeResetAsset& operator=(const RuntimeResetAsset&) { return *this; }

    virtual void ResetIt() = 0;

private:
    static std::vector<RuntimeResetAsset*>& Instances();
};

}  // namespace zorez::tools
