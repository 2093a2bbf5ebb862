#include "engine/render/TrailRenderer.h"

#include "engine/scene/SceneReader.h"

namespace engine {

void TrailRenderer::Deserialize(SceneReader& reader) {
    Renderer::Deserialize(reader);
    _widthMultiplier = reader.Float("widthMultiplier", _widthMultiplier);
    _emitting = reader.Bool("emitting", _emitting);
}

}  // namespace engine
