#pragma once
// The community button: each press opens the community invite link, an
// authored setting, in the system browser. Links go only through the host's
// link opener, which starts no shell and accepts only http and https links.
#include <memory>
#include <string>

#include "engine/platform/LinkOpener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace zorez::ui::tools {

class DiscordButton : public engine::ComponentOf<DiscordButton> {
public:
    std::string DiscordChannelLink;

    // The opener every community button uses: the system browser unless another is set.
    static engine::LinkOpener& Opener();
    // Gives the previous opener back.
    static std::shared_ptr<engine::LinkOpener> SetOpener(std::shared_ptr<engine::LinkOpener> opener);

    void OnClick();

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::shared_ptr<engine::LinkOpener>& OpenerSlot();

    engine::Ref<engine::Button> _button;
};

}  // namespace zorez::ui::tools
