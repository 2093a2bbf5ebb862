#pragma once
// Reading an id back from its member name: the value in [first, last] whose
// ToString is the name (the ids' numbers are small, so a scan is enough). The
// number text ToString gives a value without a member is no name.
#include <string_view>

namespace zorez::saves {

template <class T>
bool ParseMemberName(std::string_view name, int first, int last, T& value) {
    if (name.empty() || name.front() == '-' || (name.front() >= '0' && name.front() <= '9')) return false;
    for (int i = first; i <= last; ++i) {
        if (ToString(static_cast<T>(i)) == name) {
            value = static_cast<T>(i);
            return true;
        }
    }
    return false;
}

}  // namespace zorez::saves
