/*
 * Turns a stop item id into text; an unlisted value such as 7 gives "7".
 */
#include "hunt/stopitems/StopItemId.h"

namespace zorez::player_stop_items {

std::string ToString(StopItemId id) {
    switch (id) {
        case StopItemId::None: return "None";
        case StopItemId::ChainSaw: return "ChainSaw";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace zorez::player_stop_items
