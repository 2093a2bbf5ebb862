#pragma once
// The developer cheats registry: any scene object offers named actions, and the
// panel lists every registered action as a button row, providers in
// registration order. The rows exist only while the panel shows and are rebuilt
// whenever the registry changes while it shows.
#include <functional>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/cheats/CheatActionDescription.h"

namespace zorez::cheats {

class CheatElementBehaviour;

class CheatManager {
public:
    // Gives a provider's actions afresh on every show.
    using Actions = std::function<std::vector<CheatActionDescription>()>;

    // The one registry, made at first use.
    static CheatManager& Instance();

    static void Initialize(engine::Transform* panel, CheatElementBehaviour* rowTemplate) {
        Instance().Setup(panel, rowTemplate);
    }
    // A provider registered twice is a wiring error: throws std::invalid_argument.
    static void Register(engine::Object* provider, std::vector<CheatActionDescription> actions) {
        Instance().RegisterMe(provider, std::move(actions));
    }
    static void Register(engine::Object* provider, Actions actions) {
        Instance().RegisterMe(provider, std::move(actions));
    }
    static void Unregister(engine::Object* provider) { Instance().UnregisterMe(provider); }
    static void Show() { Instance().ShowCheatPanel(); }
    static void Hide() { Instance().HideCheatPanel(); }

    void Setup(engine::Transform* panel, CheatElementBehaviour* rowTemplate);
    void RegisterMe(engine::Object* provider, std::vector<CheatActionDescription> actions);
    void RegisterMe(engine::Object* provider, Actions actions);
    void UnregisterMe(engine::Object* provider);
    // Without a panel each does nothing.
    void ShowCheatPanel();
    void HideCheatPanel();
    // Rebuilds the panel while it shows.
    void UpdatePanel();

private:
    struct Provider {
        // Rows of a provider destroyed without unregistering are left out.
        engine::Ref<engine::Object> object;
        Actions actions;
    };

    engine::OrderedMap<const engine::Object*, Provider> _providers;
    engine::Ref<CheatElementBehaviour> _rowTemplate;
    engine::Ref<engine::Transform> _panel;
};

}  // namespace zorez::cheats
