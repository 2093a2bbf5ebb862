#pragma once
// The list of game speeds the speed buttons cycle through.
#include <string>
#include <vector>

namespace engine {
class SceneReader;
}

namespace zorez::ui::tools {

class SpeedList {
public:
    // Moves the index to the next speed, back to the first past the last; false
    // (logged, naming the button) when the list is empty.
    static bool Advance(const std::vector<float>& speeds, int& index, const std::string& button);
    // The index of the speed in the list, or -1.
    static int IndexOf(const std::vector<float>& speeds, float speed);
    static std::vector<float> Read(engine::SceneReader& reader, const std::string& field,
                                   std::vector<float> fallback);
};

}  // namespace zorez::ui::tools
