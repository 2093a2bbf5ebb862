#pragma once
// A font asset of the text renderer, known headless by its name. Fonts are
// shared by reference: the library gives one asset per name, so authored data
// and code naming the same font hold the same asset.
#include <memory>
#include <string>

namespace engine {

class Font {
public:
    explicit Font(std::string name) : _name(std::move(name)) {}

    // The one font asset of that name; null for an empty name.
    static std::shared_ptr<const Font> Named(const std::string& name);

    const std::string& name() const { return _name; }

private:
    std::string _name;
};

using FontPtr = std::shared_ptr<const Font>;

}  // namespace engine
