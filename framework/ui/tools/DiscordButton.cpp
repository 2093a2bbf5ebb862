/*
 * Connects a button on the same object to a link opener shared by all instances. Awake finds the
 * button, enabling and disabling attach and detach the handler, and a click passes the authored
 * link to the opener.
 */
#include "framework/ui/tools/DiscordButton.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::ui::tools {

std::shared_ptr<engine::LinkOpener>& DiscordButton::OpenerSlot() {
    // A function-local static is created on first use, so the slot does not depend on the
    // initialisation order of other globals.
    static std::shared_ptr<engine::LinkOpener> opener;
    return opener;
}

engine::LinkOpener& DiscordButton::Opener() {
    auto& slot = OpenerSlot();
    // The default opener is made only when needed. Setting a null opener therefore brings the
    // default back on the next use.
    if (!slot)
        slot = std::make_shared<engine::LinkOpener>();
    return *slot;
}

std::shared_ptr<engine::LinkOpener> DiscordButton::SetOpener(std::shared_ptr<engine::LinkOpener> opener) {
    return std::exchange(OpenerSlot(), std::move(opener));
}

void DiscordButton::Awake() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void DiscordButton::OnEnable() {
    if (engine::Button* b = _button.get())
        b->onClick().Add(this, &DiscordButton::OnClick);
}

void DiscordButton::OnDisable() {
    if (engine::Button* b = _button.get())
        b->onClick().Remove(this, &DiscordButton::OnClick);
}

void DiscordButton::OnClick() {
    // An empty link is logged with the object's name, so the unfilled setting can be found.
    if (DiscordChannelLink.empty()) {
        engine::Log::Warning("DiscordButton '" + name() + "': no community link is set; nothing is opened.");
        return;
    }
    Opener().Open(DiscordChannelLink);
}

void DiscordButton::Deserialize(engine::SceneReader& reader) {
    DiscordChannelLink = reader.String("DiscordChannelLink", DiscordChannelLink);
}

void DiscordButton::OnCloned(const engine::CloneMap& map) {
    _button = map.Remap(_button);
}

}  // namespace zorez::ui::tools
