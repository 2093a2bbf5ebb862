#include "framework/tools/RuntimeResetAsset.h"

#include <algorithm>

namespace zorez::tools {

std::vector<RuntimeResetAsset*>& RuntimeResetAsset::Instances() {
    static std::vector<RuntimeResetAsset*> instances;
    return instances;
}

RuntimeResetAsset::~RuntimeResetAsset() {
    // A freed asset must never be reset, whether or not it was disabled first.
    auto& list = Instances();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void RuntimeResetAsset::OnEnable() { Instances().push_back(this); }

void RuntimeResetAsset::OnDisable() {
    auto& list = Instances();
    auto at = std::find(list.begin(), list.end(), this);
    if (at != list.end()) list.erase(at);
}

void RuntimeResetAsset::ResetAll() {
    const std::vector<RuntimeResetAsset*> snapshot = Instances();
    for (RuntimeResetAsset* asset : snapshot) asset->ResetIt();
}

}  // namespace zorez::tools
