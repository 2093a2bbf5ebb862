#pragma once
// The colour each material name is drawn in, for renderers that set no colour
// of their own. File (data/Materials/colors.json):
//   { "colors": { "Ground/Grass": [0.42, 0.66, 0.3], "Ground/Sand": [0.9, 0.82, 0.6, 1] } }
// A bad entry is logged with the file and its field and skipped.
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"

namespace engine {

class MaterialColors {
public:
    static constexpr const char* kFileName = "Materials/colors.json";

    // Reads a colours file; a missing file gives no colours and an error.
    static MaterialColors Load(const std::string& path);

    std::optional<Color> Find(const std::string& material) const;
    std::size_t Count() const { return _colors.Count(); }

private:
    OrderedMap<std::string, Color> _colors;
};

}  // namespace engine
