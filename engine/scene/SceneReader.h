#pragma once
// Builds scene objects from a scene description (JSON) and lets components
// read their authored fields. A bad field or object is logged with the file,
// the object path and the field, and skipped: the rest of the scene loads.
//
// Description:
//   { "name": "Boot", "objects": [ OBJECT, ... ] }
//   OBJECT: { "name": "Gates", "active": true, "position": [x,y,z],
//             "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z],
//             "components": [ { "type": "GatesManager", "fields": { ... } } ],
//             "children": [ OBJECT, ... ] }
// A reference field holds the path of an object from the scene's top level,
// names joined by '/': "Canvas/Gates/Slider".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

class SceneReader {
public:
    explicit SceneReader(std::string fileName) : _fileName(std::move(fileName)) {}

    // The top-level objects described, built outside any scene.
    std::vector<std::shared_ptr<GameObject>> Build(const nlohmann::json& description);
    // Resolves the references read so far against the built objects.
    void ResolveReferences(const std::vector<std::shared_ptr<GameObject>>& roots);

    // Field readers for the component being read; a missing field keeps the default.
    bool Has(const std::string& field) const;
    float Float(const std::string& field, float fallback) const;
    int Int(const std::string& field, int fallback) const;
    bool Bool(const std::string& field, bool fallback) const;
    std::string String(const std::string& field, const std::string& fallback = {}) const;
    Vector3 Vec3(const std::string& field, Vector3 fallback) const;
    const nlohmann::json* Raw(const std::string& field) const;

    // A reference to an object, set once the whole scene is built.
    void ObjectRef(const std::string& field, std::function<void(GameObject*)> assign);
    // A list of references ["A/B", "C"]: gives the list's length now, and assign(index,
    // object) for each entry that names an object once the whole scene is built.
    std::size_t ObjectRefs(const std::string& field, std::function<void(std::size_t, GameObject*)> assign);
    template <class T>
    void ComponentRef(const std::string& field, Ref<T>& target) {
        ObjectRef(field, [&target](GameObject* g) { target = Ref<T>(g->GetComponent<T>()); });
    }
    template <class T>
    void ComponentRef(const std::string& field, T*& target) {
        ObjectRef(field, [&target](GameObject* g) { target = g->GetComponent<T>(); });
    }

    // Logs a problem with the current field.
    void Error(const std::string& field, const std::string& message) const;
    const std::string& fileName() const { return _fileName; }
    int ErrorCount() const { return _errors; }

private:
    std::shared_ptr<GameObject> BuildObject(const nlohmann::json& node, const std::string& parentPath);
    // Tells the object's components, then its children's, that the tree is built.
    static void Loaded(GameObject& object);
    struct PendingRef {
        std::string where;
        std::string field;
        std::string path;
        std::function<void(GameObject*)> assign;
        std::weak_ptr<GameObject> owner;
    };

    std::string _fileName;
    std::string _currentPath;
    std::string _currentComponent;
    const nlohmann::json* _currentFields = nullptr;
    std::vector<PendingRef> _refs;
    std::weak_ptr<GameObject> _currentObject;
    mutable int _errors = 0;
};

}  // namespace engine
