#pragma once
// Whether the game's data root exists, as the data layer reports it. The data
// layer installs its query at boot; until then the data root counts as not
// initialised.
#include <functional>

namespace zorez::tools {

class DataRoot {
public:
    DataRoot() = delete;

    static void SetInitializedQuery(std::function<bool()> query);
    static bool IsInitialized();
};

}  // namespace zorez::tools
