/*
 * Stands the saw's spot at its own transform and reads its radius, keeping the current value as
 * the default.
 */
#include "hunt/views/trees/SawPointView.h"

#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace zorez::views::trees {

engine::Vector3 SawPointView::Position() const { return transform()->position(); }

void SawPointView::Deserialize(engine::SceneReader& reader) { _radius = reader.Float("_radius", _radius); }

}  // namespace zorez::views::trees
