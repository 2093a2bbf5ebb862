/*
 * Reads the authored colour; an absent or malformed field keeps the current one.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiFields.h"

namespace engine {

void Graphic::Deserialize(SceneReader& reader) {
    _color = UiFields::ColorOf(reader, "color", _color);
}

}  // namespace engine
