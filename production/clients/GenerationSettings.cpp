/*
 * Reads the client generation settings from a data file, with the members' initial values as
 * defaults, and looks up the order lines for a storage.
 */
#include "production/clients/GenerationSettings.h"

namespace zorez::production {

std::shared_ptr<GenerationSettings> GenerationSettings::FromData(const data::DataReader& reader) {
    auto settings = std::make_shared<GenerationSettings>();
    settings->_maxClientsCount = reader.Int("maxClientsCount", settings->_maxClientsCount);
    // Zero is accepted and turns spawning off, since the service adds a client only while the
    // count is below this maximum and 0 < 0 is false.
    if (settings->_maxClientsCount < 0) reader.Field("maxClientsCount").Fail("must not be negative");
    settings->_clientLeaveTime = reader.Int("clientLeaveTime", settings->_clientLeaveTime);
    if (settings->_clientLeaveTime <= 0) reader.Field("clientLeaveTime").Fail("must be above zero");
    settings->_generationInterval = reader.Float("generationInterval", settings->_generationInterval);
    // Written as a negated comparison so that NaN is rejected too; a plain <= 0 test would let it
    // through.
    if (!(settings->_generationInterval > 0.f)) reader.Field("generationInterval").Fail("must be above zero");
    reader.Field("clients").ForEachEnumField<resources::ResId>(
        [&settings](resources::ResId id, const data::DataReader& order) {
            settings->_clients.Set(id, order.List(resources::ResCount::FromData));
        });
    settings->_clientTemplate = reader.Field("clientView").Template();
    // A raw pointer into the template; _clientTemplate holds the object that owns this component
    // and must be kept as long as the pointer is used.
    settings->_clientView = settings->_clientTemplate->GetComponent<views::clients::ClientView>();
    if (settings->_clientView == nullptr) reader.Field("clientView").Fail("has no ClientView component");
    return settings;
}

std::vector<resources::ResCount> GenerationSettings::GetClientOptionByResId(resources::ResId resId) const {
    const std::vector<resources::ResCount>* lines = _clients.Find(resId);
    return lines != nullptr ? *lines : std::vector<resources::ResCount>{};
}

}  // namespace zorez::production
