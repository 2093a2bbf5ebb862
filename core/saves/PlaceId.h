#pragma once
// The building spots of an island; the numbers key the place saves.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorez::places {

enum class PlaceId : std::int32_t {
    Undefined = 0,
    Converter1 = 1,
    Converter2 = 2,
    Converter3 = 3,
    Converter4 = 4,
    Converter5 = 5,
    Converter6 = 6,
    Storage1 = 101,
    Storage2 = 102,
    Storage3 = 103,
    Storage4 = 104,
    Storage5 = 105,
    Storage6 = 106,
    Servers = 201,
    Miners = 202,
    CashierGrades = 203,
    CookieSpawner = 204,
    Porters = 205,
    Door1 = 301,
    Door2 = 302,
    Door3 = 303,
    Door4 = 304,
    Door5 = 305,
    Door6 = 306,
    Door7 = 307,
};

// The member name, or the number for a value without a member.
std::string ToString(PlaceId id);
// The id named by its member name; false for any other text.
bool TryParse(std::string_view name, PlaceId& id);

}  // namespace zorez::places
