/*
 * Fills one quest row and turns its button presses into events that carry the quest's id. Init
 * stores the id and the fixed content, then UpdateProgress or SetRewardedState picks which button
 * or mark shows and where the row stands among its siblings. The click listeners live from
 * OnEnable to OnDisable, and SetParts runs that pair by hand when it swaps the widgets of an
 * enabled row.
 */
#include "core/hud/quests/QuestUIView.h"

#include "engine/scene/SceneReader.h"

namespace zorez::views::quests {

namespace {

// Switches the button's whole object, so a hidden button also stops being drawn; a missing button
// is skipped.
void Show(const engine::Ref<engine::Button>& button, bool show) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(show);
}

}  // namespace

void QuestUIView::SetParts(const Parts& parts) {
    // The listeners must leave the old buttons while the refs still point at them, or a replaced
    // button would go on calling this row.
    if (isActiveAndEnabled()) OnDisable();
    _icon = engine::Ref<engine::Image>(parts.icon);
    _descriptionText = engine::Ref<engine::Text>(parts.descriptionText);
    _countText = engine::Ref<engine::Text>(parts.countText);
    _findButton = engine::Ref<engine::Button>(parts.findButton);
    _completeButton = engine::Ref<engine::Button>(parts.completeButton);
    _rewardView = engine::Ref<engine::Transform>(parts.rewardView);
    _doneMark = engine::Ref<engine::GameObject>(parts.doneMark);
    // A disabled row attaches nothing here; its new buttons get their listeners when it is next
    // enabled.
    if (isActiveAndEnabled()) OnEnable();
}

// Presses send whatever id was set last, so a row reused for another quest needs a new Init before
// its events are right. Progress, buttons and sibling order stay as they were.
void QuestUIView::Init(QuestId id, const engine::SpritePtr& icon, const std::string& description) {
    _id = id;
    if (engine::Image* image = _icon.get()) image->SetSprite(icon);
    if (engine::Text* text = _descriptionText.get()) text->SetText(description);
}

void QuestUIView::UpdateProgress(const std::string& progressText, bool isDone, bool isRewarded) {
    if (engine::Text* text = _countText.get()) {
        text->SetText(progressText);
        text->gameObject()->SetActive(true);
    }
    // Rewarded outranks done: with both flags true neither button shows and the mark does. Done
    // alone gives the complete button, and neither flag gives the find button.
    Show(_findButton, !isDone && !isRewarded);
    Show(_completeButton, isDone && !isRewarded);
    if (engine::GameObject* mark = _doneMark.get()) mark->SetActive(isRewarded);
    // A row that is neither done nor rewarded keeps its place. When two rows become done in turn,
    // the later one takes index 1 and pushes the earlier one to 2.
    if (isRewarded)
        transform()->SetAsLastSibling();
    else if (isDone)
        transform()->SetSiblingIndex(1);
}

// Ends like UpdateProgress with isRewarded true, except that the count text is hidden; a later
// UpdateProgress would show it again.
void QuestUIView::SetRewardedState() {
    Show(_completeButton, false);
    Show(_findButton, false);
    if (engine::Text* text = _countText.get()) text->gameObject()->SetActive(false);
    if (engine::GameObject* mark = _doneMark.get()) mark->SetActive(true);
    transform()->SetAsLastSibling();
}

void QuestUIView::SetActive(bool active) { gameObject()->SetActive(active); }

void QuestUIView::OnEnable() {
    if (engine::Button* b = _completeButton.get()) b->onClick().Add(this, &QuestUIView::OnCompleteClicked);
    if (engine::Button* b = _findButton.get()) b->onClick().Add(this, &QuestUIView::OnFindClicked);
}

void QuestUIView::OnDisable() {
    if (engine::Button* b = _completeButton.get()) b->onClick().Remove(this, &QuestUIView::OnCompleteClicked);
    if (engine::Button* b = _findButton.get()) b->onClick().Remove(this, &QuestUIView::OnFindClicked);
}

void QuestUIView::OnCompleteClicked() {
    if (EventCompleteButtonClicked.HasListeners()) EventCompleteButtonClicked.Invoke(_id);
}

void QuestUIView::OnFindClicked() {
    if (EventFindButtonClicked.HasListeners()) EventFindButtonClicked.Invoke(_id);
}

void QuestUIView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_icon", _icon);
    reader.ComponentRef("_descriptionText", _descriptionText);
    reader.ComponentRef("_countText", _countText);
    reader.ComponentRef("_findButton", _findButton);
    reader.ComponentRef("_completeButton", _completeButton);
    reader.ComponentRef("_rewardView", _rewardView);
    reader.ObjectRef("_doneMark", [this](engine::GameObject* g) { _doneMark = engine::Ref<engine::GameObject>(g); });
}

}  // namespace zorez::views::quests
