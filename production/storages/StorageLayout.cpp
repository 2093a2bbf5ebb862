/*
 * Turns the index of an item in a stack into a position on a grid, and reads that grid from JSON.
 * Both stacking rules split the index by a layer of yMaxCount × zMaxCount items and differ in
 * which axis each part moves along. The x count plays no part in the position; it limits how many
 * items MaxVisible reports.
 */
#include "production/storages/StorageLayout.h"

#include <string>

#include <nlohmann/json.hpp>

namespace zorez::views::storages {

StorageLayout::StorageLayout(int xMaxCount, int yMaxCount, int zMaxCount, engine::Vector3 size,
                             engine::Vector3 origin, bool isResourceStorage)
    : _xMaxCount(xMaxCount),
      _yMaxCount(yMaxCount),
      _zMaxCount(zMaxCount),
      _xSize(size.x),
      _ySize(size.y),
      _zSize(size.z),
      _origin(origin),
      _isResourceStorage(isResourceStorage) {}

bool StorageLayout::FromJson(const nlohmann::json& json, StorageLayout& layout, std::string& error) {
    if (!json.is_object()) {
        error = "must be an object";
        return false;
    }
    // Read into a local first, so a failure halfway leaves the caller's layout as it was.
    StorageLayout read;
    try {
        for (auto [key, count] : {std::pair{"xMaxCount", &read._xMaxCount}, std::pair{"yMaxCount", &read._yMaxCount},
                                  std::pair{"zMaxCount", &read._zMaxCount}}) {
            *count = json.value(key, 1);
            // A zero count would make GetLocalPosition divide by zero.
            if (*count < 1) {
                error = std::string(key) + ": must be 1 or more";
                return false;
            }
        }
        read._xSize = json.value("xSize", 1.f);
        read._ySize = json.value("ySize", 1.f);
        read._zSize = json.value("zSize", 1.f);
        if (const auto origin = json.find("origin"); origin != json.end()) {
            if (!origin->is_array() || origin->size() != 3) {
                error = "origin: must be [x, y, z]";
                return false;
            }
            read._origin = {(*origin)[0].get<float>(), (*origin)[1].get<float>(), (*origin)[2].get<float>()};
        }
        read._isResourceStorage = json.value("isResourceStorage", true);
    } catch (const nlohmann::json::exception& e) {
        // Values of the wrong type end up here, such as a text for a count.
        error = e.what();
        return false;
    }
    layout = read;
    return true;
}

// With yMaxCount 3 and zMaxCount 2 a layer holds 6, so index 11 gives layer 1 and i = 5, which
// splits into 5 / 3 = 1 and 5 % 3 = 2. The resource rule places it at steps x 1, y 1, z 2; the
// money rule at x 1, y 2, z 1.
engine::Vector3 StorageLayout::GetLocalPosition(int index) const {
    const int layer = _yMaxCount * _zMaxCount;
    const int i = index % layer;
    if (_isResourceStorage)
        return {_origin.x + _xSize * static_cast<float>(i / _yMaxCount),
                _origin.y + _ySize * static_cast<float>(index / layer),
                _origin.z + _zSize * static_cast<float>(i % _yMaxCount)};
    return {_origin.x + _xSize * static_cast<float>(index / layer),
            _origin.y + _ySize * static_cast<float>(i % _yMaxCount),
            _origin.z + _zSize * static_cast<float>(i / _yMaxCount)};
}

}  // namespace zorez::views::storages
