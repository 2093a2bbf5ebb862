/*
 * Passes each count that the base class shows on to an optional stacked layout too, so that text,
 * fill and stack agree.
 */
#include "production/storages/MaxCountLayoutResView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::storages {

void MaxCountLayoutResView::SetCount(int count) {
    MaxCountResourceView::SetCount(count);
    if (auto* layout = _layoutView.get()) layout->SetAmount(count);
}

void MaxCountLayoutResView::AnimateCount(int to) {
    MaxCountResourceView::AnimateCount(to);
    // The stack is given the final amount at once, while the base runs its text and fill over the
    // animation time.
    if (auto* layout = _layoutView.get()) layout->SetAmount(to);
}

void MaxCountLayoutResView::OnCloned(const engine::CloneMap& map) {
    MaxCountResourceView::OnCloned(map);
    _layoutView = map.Remap(_layoutView);
}

void MaxCountLayoutResView::Deserialize(engine::SceneReader& reader) {
    MaxCountResourceView::Deserialize(reader);
    reader.ComponentRef("_layoutView", _layoutView);
}

}  // namespace zorez::views::storages
