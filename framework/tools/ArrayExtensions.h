#pragma once
// A uniformly drawn element of a list or an array (engine::Random).
#include <iterator>
#include <ranges>
#include <stdexcept>

#include "engine/core/Random.h"

namespace zorez::tools {

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    // The sequence must not be empty.
    template <std::ranges::random_access_range R>
    static decltype(auto) Random(R&& values) {
        const auto count = static_cast<int>(std::ranges::size(values));
        if (count == 0) throw std::out_of_range("Random of an empty sequence");
        return std::ranges::begin(values)[engine::Random::Range(0, count)];
    }
};

}  // namespace zorez::tools
