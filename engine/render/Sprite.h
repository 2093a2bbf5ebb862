#pragma once
// A picture asset, known headless by its name; shared by reference like any asset.
#include <memory>
#include <string>

namespace engine {

class Sprite {
public:
    explicit Sprite(std::string name) : _name(std::move(name)) {}
    static std::shared_ptr<const Sprite> Create(std::string name) {
        return std::make_shared<const Sprite>(std::move(name));
    }

    const std::string& name() const { return _name; }

private:
    std::string _name;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
