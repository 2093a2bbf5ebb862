/*
 * Keeps the registered providers and builds the panel's rows from them. A change to the registry
 * goes on to UpdatePanel, which rebuilds only while the panel is active. Showing asks each live
 * provider for its actions and clones the template once per action.
 */
#include "framework/cheats/CheatManager.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "framework/cheats/CheatElementBehaviour.h"

namespace zorez::cheats {

CheatManager& CheatManager::Instance() {
    static CheatManager instance;
    return instance;
}

void CheatManager::Setup(engine::Transform* panel, CheatElementBehaviour* rowTemplate) {
    _panel = engine::Ref<engine::Transform>(panel);
    _rowTemplate = engine::Ref<CheatElementBehaviour>(rowTemplate);
}

void CheatManager::RegisterMe(engine::Object* provider, std::vector<CheatActionDescription> actions) {
    RegisterMe(provider, Actions([list = std::move(actions)] { return list; }));
}

void CheatManager::RegisterMe(engine::Object* provider, Actions actions) {
    // The raw pointer serves as the key, while the Ref tells later whether the object still
    // exists. If Add throws on a duplicate, the panel is left as it was.
    _providers.Add(provider, Provider{engine::Ref<engine::Object>(provider), std::move(actions)});
    UpdatePanel();
}

void CheatManager::UnregisterMe(engine::Object* provider) {
    _providers.Remove(provider);
    UpdatePanel();
}

void CheatManager::ShowCheatPanel() {
    engine::Transform* panel = _panel.get();
    if (!panel)
        return;
    // Clears the rows of an earlier show, so showing twice does not list each action twice.
    HideCheatPanel();
    panel->gameObject()->SetActive(true);
    CheatElementBehaviour* rowTemplate = _rowTemplate.get();
    if (!rowTemplate)
        return;
    // Copy the providers: a row's set-up must not see the map change under it.
    std::vector<Provider> providers = _providers.Values();
    for (const Provider& provider : providers) {
        if (!provider.object || !provider.actions)
            continue;
        for (const CheatActionDescription& description : provider.actions()) {
            CheatElementBehaviour* row = engine::Engine::Current().Instantiate(*rowTemplate, panel);
            if (!row)
                continue;
            row->Setup(description);
            row->gameObject()->SetActive(true);
        }
    }
}

void CheatManager::HideCheatPanel() {
    engine::Transform* panel = _panel.get();
    if (!panel)
        return;
    // All children go, not just rows, so nothing lasting may be parented to the panel. Counting
    // down keeps the remaining indices valid if a child leaves at once.
    for (int i = panel->childCount() - 1; i >= 0; --i)
        engine::Destroy(panel->GetChild(i)->gameObject());
    panel->gameObject()->SetActive(false);
}

void CheatManager::UpdatePanel() {
    engine::Transform* panel = _panel.get();
    if (!panel || !panel->gameObject()->activeSelf())
        return;
    HideCheatPanel();
    ShowCheatPanel();
}

}  // namespace zorez::cheats
