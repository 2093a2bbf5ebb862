/*
 * Gives player parameters their names and reads them back by searching those same names.
 */
#include "core/saves/PlayerParameterId.h"

#include "core/saves/MemberName.h"

namespace zorez::player {

std::string ToString(PlayerParameterId id) {
    switch (id) {
        case PlayerParameterId::Hp: return "Hp";
        case PlayerParameterId::Speed: return "Speed";
        case PlayerParameterId::BagSize: return "BagSize";
        case PlayerParameterId::Damage: return "Damage";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}

// The bounds are inclusive, Hp to Damage; a member numbered 4 would need the upper one raised.
bool TryParse(std::string_view name, PlayerParameterId& id) { return saves::ParseMemberName(name, 0, 3, id); }

}  // namespace zorez::player
