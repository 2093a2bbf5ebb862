/*
 * Loads the label's fields over its current ones; an absent string or font keeps the old one.
 */
#include "engine/ui/Text.h"

#include "engine/scene/SceneReader.h"

namespace engine {

void Text::Deserialize(SceneReader& reader) {
    Graphic::Deserialize(reader);
    _text = reader.String("text", _text);
    if (reader.Has("font"))
        _font = Font::Named(reader.String("font"));
}

}  // namespace engine
