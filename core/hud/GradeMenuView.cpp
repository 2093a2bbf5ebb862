/*
 * Opens and closes a grade menu by switching its own object on and off, and tells listeners after
 * each switch. The close button is bound to HideMenu in OnEnable and released in OnDisable, so a
 * button assigned while the panel is already enabled stays unbound until the next enable.
 */
#include "core/hud/GradeMenuView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

void GradeMenuView::SetParts(const Parts& parts) {
    _gradeUIViews.assign(parts.gradeUIViews.begin(), parts.gradeUIViews.end());
    _mainGradeUIView = engine::Ref<hud::MainGradeUIView>(parts.mainGradeUIView);
    _closeButton = engine::Ref<engine::Button>(parts.closeButton);
    _mainDescriptionView = engine::Ref<hud::MainDescriptionView>(parts.mainDescriptionView);
    _resNameText = engine::Ref<engine::Text>(parts.resNameText);
}

// An index past the end and a row that no longer exists both give null.
GradeUIView* GradeMenuView::GradeUIViews(std::size_t index) const {
    return index < _gradeUIViews.size() ? _gradeUIViews[index].get() : nullptr;
}

bool GradeMenuView::IsClosed() const { return !gameObject()->activeSelf(); }

void GradeMenuView::ShowMenu() {
    gameObject()->SetActive(true);
    if (EventMenuOpened.HasListeners()) EventMenuOpened.Invoke();
}

void GradeMenuView::HideMenu() {
    gameObject()->SetActive(false);
    // Raised after the object is switched off, so a listener that asks IsClosed already gets true.
    if (EventMenuClosed.HasListeners()) EventMenuClosed.Invoke();
}

void GradeMenuView::OnEnable() {
    if (engine::Button* b = _closeButton.get()) b->onClick().Add(this, &GradeMenuView::HideMenu);
}

void GradeMenuView::OnDisable() {
    if (engine::Button* b = _closeButton.get()) b->onClick().Remove(this, &GradeMenuView::HideMenu);
}

void GradeMenuView::Deserialize(engine::SceneReader& reader) {
    HudFields::ReadList(reader, "_gradeUIViews", _gradeUIViews);
    reader.ComponentRef("_mainGradeUIView", _mainGradeUIView);
    reader.ComponentRef("_closeButton", _closeButton);
    reader.ComponentRef("_mainDescriptionView", _mainDescriptionView);
    reader.ComponentRef("_resNameText", _resNameText);
}

}  // namespace zorez::views::hud
