/*
 * Keeps one replaceable query in a function-local static and asks it afresh on every call, caching
 * no answer.
 */
#include "framework/singletons/DataRoot.h"

namespace zorez::tools {
namespace {
std::function<bool()>& Query() {
    static std::function<bool()> query;
    return query;
}
}  // namespace

void DataRoot::SetInitializedQuery(std::function<bool()> query) { Query() = std::move(query); }

bool DataRoot::IsInitialized() { return Query() && Query()(); }

}  // namespace zorez::tools
