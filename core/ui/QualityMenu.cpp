/*
 * Steps a local copy of the stored quality and writes each step back to the settings. OnEnable
 * loads the copy, and each click passes through SetQuality, which refreshes the label, stores the
 * value and then sets which buttons are usable. The stepping is plain arithmetic on the enum's
 * numbers, so Low, Medium and High must stay consecutive and in that order.
 */
#include "core/ui/QualityMenu.h"

#include "core/data/DataManager.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::ui::tools {
namespace {
using localization::LocalizationManager;
using saves::QualityId;
}  // namespace

// The result is also the tail of the localisation key, so renaming a string here needs matching
// entries in the texts.
std::string QualityMenu::NameOf(QualityId quality) {
    switch (quality) {
        case QualityId::Low:
            return "Low";
        case QualityId::Medium:
            return "Medium";
        case QualityId::High:
            return "High";
        case QualityId::Menu:
            return "Menu";
    }
    return std::to_string(static_cast<int>(quality));
}

void QualityMenu::SetParts(engine::Button* nextButton, engine::Button* previousButton,
                           engine::Text* qualityText) {
    _nextButton = engine::Ref<engine::Button>(nextButton);
    _previousButton = engine::Ref<engine::Button>(previousButton);
    _qualityText = engine::Ref<engine::Text>(qualityText);
}

// Reloads the quality each time, since it may have changed while the menu was disabled. The label
// and buttons are refreshed after that because both read _qualityId.
void QualityMenu::OnEnable() {
    if (engine::Button* b = _nextButton.get())
        b->onClick().Add(this, &QualityMenu::OnNext);
    if (engine::Button* b = _previousButton.get())
        b->onClick().Add(this, &QualityMenu::OnPrevious);
    LocalizationManager::LocalizationChanged().Add(this, &QualityMenu::UpdateText);
    _qualityId = data::DataManager::Settings()->QualityId();
    UpdateText();
    UpdateButtonsState();
}

// Mirrors OnEnable; a handler left behind would run twice per click after the next enable.
void QualityMenu::OnDisable() {
    if (engine::Button* b = _nextButton.get())
        b->onClick().Remove(this, &QualityMenu::OnNext);
    if (engine::Button* b = _previousButton.get())
        b->onClick().Remove(this, &QualityMenu::OnPrevious);
    LocalizationManager::LocalizationChanged().Remove(this, &QualityMenu::UpdateText);
}

void QualityMenu::UpdateText() {
    // With the default key and Low, the text looked up is "QualityId.Low".
    if (engine::Text* t = _qualityText.get())
        t->SetText(LocalizationManager::Localize(_qualityKey + NameOf(_qualityId)));
}

// Sets the ends of the range: at Low only next is usable, at High only previous, at Medium both.
void QualityMenu::UpdateButtonsState() {
    int id = static_cast<int>(_qualityId);
    if (engine::Button* b = _nextButton.get())
        b->SetInteractable(id < static_cast<int>(QualityId::High));
    if (engine::Button* b = _previousButton.get())
        b->SetInteractable(id > static_cast<int>(QualityId::Low));
}

// There is no bounds check here; the range is kept by UpdateButtonsState turning the next button
// off at High.
void QualityMenu::OnNext() {
    _qualityId = static_cast<QualityId>(static_cast<int>(_qualityId) + 1);
    SetQuality();
}

void QualityMenu::OnPrevious() {
    _qualityId = static_cast<QualityId>(static_cast<int>(_qualityId) - 1);
    SetQuality();
}

void QualityMenu::SetQuality() {
    UpdateText();
    data::DataManager::Settings()->SetQualityId(_qualityId);
    UpdateButtonsState();
}

void QualityMenu::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_nextButton", _nextButton);
    reader.ComponentRef("_previousButton", _previousButton);
    reader.ComponentRef("_qualityText", _qualityText);
    _qualityKey = reader.String("_qualityKey", _qualityKey);
}

void QualityMenu::OnCloned(const engine::CloneMap& map) {
    _nextButton = map.Remap(_nextButton);
    _previousButton = map.Remap(_previousButton);
    _qualityText = map.Remap(_qualityText);
}

}  // namespace zorez::ui::tools
