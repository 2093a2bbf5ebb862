#include "core/saves/PlayerParameterId.h"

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

}  // namespace zorez::player
