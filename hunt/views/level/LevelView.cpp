#include "hunt/views/level/LevelView.h"

#include "engine/scene/SceneReader.h"

namespace zorez::views::level {

void LevelView::Deserialize(engine::SceneReader& reader) { reader.ComponentRef("_uiContainer", _uiContainer); }

}  // namespace zorez::views::level
