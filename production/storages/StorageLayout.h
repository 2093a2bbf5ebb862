#pragma once
// The grid a stack of items stands on: where the i-th item of a stack goes,
// local to the stack's transform. The resource rule fills a layer of
// yMaxCount × zMaxCount items (yMaxCount along z, then rows along x) and
// stacks the layers up y; the money rule stacks yMaxCount high, then steps
// along z, and puts each block of yMaxCount × zMaxCount one step further
// along x.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Vector3.h"

namespace zorez::views::storages {

class StorageLayout {
public:
    StorageLayout() = default;
    StorageLayout(int xMaxCount, int yMaxCount, int zMaxCount, engine::Vector3 size, engine::Vector3 origin,
                  bool isResourceStorage);
    // { "xMaxCount", "yMaxCount", "zMaxCount" (1 or more), "xSize", "ySize", "zSize",
    //   "origin": [x, y, z], "isResourceStorage" }, each with its default when left out;
    // false with the reason when a count is below 1.
    static bool FromJson(const nlohmann::json& json, StorageLayout& layout, std::string& error);

    int MaxVisible() const { return _xMaxCount * _yMaxCount * _zMaxCount; }
    // The index must not be negative.
    engine::Vector3 GetLocalPosition(int index) const;

private:
    int _xMaxCount = 1;
    int _yMaxCount = 1;
    int _zMaxCount = 1;
    float _xSize = 1.f;
    float _ySize = 1.f;
    float _zSize = 1.f;
    engine::Vector3 _origin;
    bool _isResourceStorage = true;
};

}  // namespace zorez::views::storages
