/*
 * Writes quest data into the panel's widgets and turns presses of its button into EventClicked.
 * The button listener exists only between OnEnable and OnDisable, and SetParts keeps that pairing
 * when it swaps the button. Widgets that are not set are skipped.
 */
#include "core/hud/quests/CurrentQuestView.h"

#include "core/hud/HudFields.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::quests {

namespace {

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (engine::GameObject* g = object.get()) g->SetActive(active);
}

std::vector<engine::Ref<engine::GameObject>> Refs(const std::vector<engine::GameObject*>& objects) {
    // The vector's range constructor makes a Ref from each pointer, keeping order and count; null
    // entries stay in and are skipped by SetAll.
    return {objects.begin(), objects.end()};
}

}  // namespace

void CurrentQuestView::SetParts(const Parts& parts) {
    // The listener has to come off the old button while _button still refers to it, or the old
    // button would go on calling this view. An inactive view has no listener yet and gets one in
    // its next OnEnable.
    if (isActiveAndEnabled()) OnDisable();
    _descriptionText = engine::Ref<engine::Text>(parts.descriptionText);
    _progressText = engine::Ref<engine::Text>(parts.progressText);
    _icon = engine::Ref<engine::Image>(parts.icon);
    _button = engine::Ref<engine::Button>(parts.button);
    _completeObjects = Refs(parts.completeObjects);
    _unCompleteObjects = Refs(parts.unCompleteObjects);
    _takeRewardObject = engine::Ref<engine::GameObject>(parts.takeRewardObject);
    if (isActiveAndEnabled()) OnEnable();
}

void CurrentQuestView::Init(const std::string& description, const engine::SpritePtr& icon) {
    if (engine::Text* text = _descriptionText.get()) text->SetText(description);
    if (engine::Image* image = _icon.get()) image->SetSprite(icon);
}

void CurrentQuestView::SetProgress(const std::string& progressText, bool isComplete) {
    if (engine::Text* text = _progressText.get()) text->SetText(progressText);
    SetCompleteState(isComplete);
}

void CurrentQuestView::SetCompleteState(bool isComplete) {
    // The two lists get opposite values, so the objects of one state show while those of the other
    // are hidden.
    SetAll(_completeObjects, isComplete);
    SetAll(_unCompleteObjects, !isComplete);
}

void CurrentQuestView::SetTakeRewardActive(bool active) {
    if (engine::GameObject* g = _takeRewardObject.get()) g->SetActive(active);
}

void CurrentQuestView::OnEnable() {
    if (engine::Button* b = _button.get()) b->onClick().Add(this, &CurrentQuestView::OnClicked);
}

void CurrentQuestView::OnDisable() {
    if (engine::Button* b = _button.get()) b->onClick().Remove(this, &CurrentQuestView::OnClicked);
}

void CurrentQuestView::OnClicked() {
    if (EventClicked.HasListeners()) EventClicked.Invoke();
}

// Sets _button without adding the listener, so it has to run before OnEnable.
void CurrentQuestView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_descriptionText", _descriptionText);
    reader.ComponentRef("_progressText", _progressText);
    reader.ComponentRef("_icon", _icon);
    reader.ComponentRef("_button", _button);
    hud::HudFields::ReadObjects(reader, "_completeObjects", _completeObjects);
    hud::HudFields::ReadObjects(reader, "_unCompleteObjects", _unCompleteObjects);
    reader.ObjectRef("_takeRewardObject",
                     [this](engine::GameObject* g) { _takeRewardObject = engine::Ref<engine::GameObject>(g); });
}

}  // namespace zorez::views::quests
