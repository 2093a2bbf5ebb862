#pragma once
// A loaded scene: its top-level objects in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjectList.h"

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _loaded; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return _roots.items(); }
    // The top-level object with that name, or null.
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class Engine;
    friend class Transform;
    friend class GameObject;
    friend class SceneManager;
    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    ObjectList _roots;
};

}  // namespace engine
