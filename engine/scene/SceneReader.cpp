/*
 * Builds trees of objects from JSON in three passes: BuildObject creates each object with its
 * components and children, Loaded then calls OnLoaded through the finished trees, and
 * ResolveReferences fills in the links between objects. While a component's Deserialize runs, the
 * _current members hold its object path, type and fields; the field readers look values up there
 * and Error names the place from them. ObjectRef and ObjectRefs queue links in the reader, so the
 * same reader must do both Build and ResolveReferences, in that order.
 */
#include "engine/scene/SceneReader.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
using json = nlohmann::json;

// The output is written only when all three entries are numbers, so a failed read leaves the
// caller's value as it was.
bool ReadVec3(const json& v, Vector3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const auto& e : v)
        if (!e.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// For "Canvas/Gates/Slider" the head is "Canvas" and Transform::Find gets "Gates/Slider". Roots
// that share the name are tried in order until one holds the rest.
GameObject* FindPath(const std::vector<std::shared_ptr<GameObject>>& roots, const std::string& path) {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& r : roots) {
        if (r->name() != head) continue;
        if (slash == std::string::npos) return r.get();
        if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}
}  // namespace

// Gives, for instance, "boot.json: object 'Canvas/Gates' component 'GatesManager' field 'speed':
// must be a number"; an empty component or field drops its part. The counter is mutable so that
// the const field readers can report.
void SceneReader::Error(const std::string& field, const std::string& message) const {
    ++_errors;
    std::string where = _fileName + ": object '" + _currentPath + "'";
    if (!_currentComponent.empty()) where += " component '" + _currentComponent + "'";
    if (!field.empty()) where += " field '" + field + "'";
    Log::Error(where + ": " + message);
}

std::vector<std::shared_ptr<GameObject>> SceneReader::Build(const json& description) {
    std::vector<std::shared_ptr<GameObject>> roots;
    _currentPath.clear();
    if (!description.is_object()) {
        Error("", "the description is not a JSON object");
        return roots;
    }
    auto it = description.find("objects");
    if (it == description.end()) return roots;
    if (!it->is_array()) {
        Error("objects", "must be an array");
        return roots;
    }
    for (const auto& node : *it)
        if (auto g = BuildObject(node, "")) roots.push_back(std::move(g));
    // Waits until all roots are built, so OnLoaded meets complete trees. References queued during
    // the build are still unset here, as ResolveReferences runs after Build returns.
    for (const auto& root : roots) Loaded(*root);
    return roots;
}

// An object's components come before those of its children, and siblings go in order.
void SceneReader::Loaded(GameObject& object) {
    for (const auto& c : object.components()) c->OnLoaded();
    for (const auto& child : object.children()) Loaded(*child);
}

std::shared_ptr<GameObject> SceneReader::BuildObject(const json& node, const std::string& parentPath) {
    _currentComponent.clear();
    _currentFields = nullptr;
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
        // With no usable name the path ends in "?", as in "Canvas/?", so the message still shows
        // the parent.
        _currentPath = parentPath.empty() ? "?" : parentPath + "/?";
        Error("name", "an object needs a name; the object is skipped");
        return nullptr;
    }
    std::string name = node["name"].get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    _currentPath = path;
    auto g = GameObject::New(name);
    _currentObject = g;
    if (auto a = node.find("active"); a != node.end()) {
        if (a->is_boolean())
            g->_activeSelf = a->get<bool>();
        else
            Error("active", "must be true or false");
    }
    Vector3 v;
    for (const char* key : {"position", "rotation", "scale"}) {
        auto f = node.find(key);
        if (f == node.end()) continue;
        if (!ReadVec3(*f, v)) {
            Error(key, "must be an array of three numbers");
            continue;
        }
        std::string k = key;
        if (k == "position")
            g->transform()->SetLocalPosition(v);
        else if (k == "rotation")
            g->transform()->SetLocalEulerAngles(v);
        else
            g->transform()->SetLocalScale(v);
    }
    if (auto comps = node.find("components"); comps != node.end()) {
        if (!comps->is_array()) {
            Error("components", "must be an array");
        } else {
            for (const auto& cnode : *comps) {
                _currentComponent.clear();
                if (!cnode.is_object() || !cnode.contains("type") || !cnode["type"].is_string()) {
                    Error("type", "a component needs a type name; it is skipped");
                    continue;
                }
                std::string type = cnode["type"].get<std::string>();
                _currentComponent = type;
                auto c = ComponentRegistry::Create(type);
                if (!c) {
                    Error("type", "unknown component type; it is skipped");
                    continue;
                }
                // Without usable fields the component reads from an empty object, so its readers
                // return their fallbacks. It is static because _currentFields keeps a pointer to
                // it.
                static const json empty = json::object();
                auto fields = cnode.find("fields");
                _currentFields = fields != cnode.end() && fields->is_object() ? &*fields : &empty;
                if (fields != cnode.end() && !fields->is_object()) Error("fields", "must be an object");
                if (auto en = cnode.find("enabled"); en != cnode.end() && en->is_boolean())
                    c->_enabled = en->get<bool>();
                // A throw ends only this component's reading: it is logged, and the component is
                // still attached with what it had set so far.
                try {
                    c->Deserialize(*this);
                } catch (const std::exception& e) {
                    Error("", std::string("could not be read: ") + e.what());
                }
                g->Attach(std::move(c));
                // Deserialize is over; from here Has and Raw report fields as missing until the
                // next component is read.
                _currentFields = nullptr;
            }
            _currentComponent.clear();
        }
    }
    if (auto kids = node.find("children"); kids != node.end()) {
        if (!kids->is_array()) {
            Error("children", "must be an array");
        } else {
            for (const auto& child : *kids) {
                // A skipped child comes back null and its siblings still load.
                if (auto c = BuildObject(child, path)) {
                    c->_parent = g.get();
                    g->_children.Add(std::move(c));
                }
            }
        }
    }
    // Building the children moved _currentPath to theirs.
    _currentPath = path;
    return g;
}

bool SceneReader::Has(const std::string& field) const {
    return _currentFields && _currentFields->contains(field);
}

// The pointer leads into the description itself, so it holds only while that JSON stays alive and
// unchanged. A field set to null is found: the typed readers log it as a wrong type, while
// ObjectRef takes it as no reference.
const json* SceneReader::Raw(const std::string& field) const {
    if (!_currentFields) return nullptr;
    auto it = _currentFields->find(field);
    return it == _currentFields->end() ? nullptr : &*it;
}

float SceneReader::Float(const std::string& field, float fallback) const {
    const json* v = Raw(field);
    if (!v) return fallback;
    if (!v->is_number()) {
        Error(field, "must be a number");
        return fallback;
    }
    return v->get<float>();
}

int SceneReader::Int(const std::string& field, int fallback) const {
    const json* v = Raw(field);
    if (!v) return fallback;
    // 3 passes but 3.0 does not, since the parser stores it as a floating-point number.
    if (!v->is_number_integer()) {
        Error(field, "must be a whole number");
        return fallback;
    }
    return v->get<int>();
}

bool SceneReader::Bool(const std::string& field, bool fallback) const {
    const json* v = Raw(field);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Error(field, "must be true or false");
        return fallback;
    }
    return v->get<bool>();
}

std::string SceneReader::String(const std::string& field, const std::string& fallback) const {
    const json* v = Raw(field);
    if (!v) return fallback;
    if (!v->is_string()) {
        Error(field, "must be a text");
        return fallback;
    }
    return v->get<std::string>();
}

Vector3 SceneReader::Vec3(const std::string& field, Vector3 fallback) const {
    const json* v = Raw(field);
    if (!v) return fallback;
    Vector3 out;
    if (!ReadVec3(*v, out)) {
        Error(field, "must be an array of three numbers");
        return fallback;
    }
    return out;
}

// The target may appear later in the file, so assign is only stored here and runs in
// ResolveReferences. Whatever it captures, such as the member that ComponentRef holds by
// reference, must live until then.
void SceneReader::ObjectRef(const std::string& field, std::function<void(GameObject*)> assign) {
    const json* v = Raw(field);
    if (!v || v->is_null()) return;
    if (!v->is_string()) {
        Error(field, "must be an object path");
        return;
    }
    // The uneven quotes complete those that ResolveReferences puts around this text:
    // 'Canvas/Gates' component 'GatesManager'.
    _refs.push_back({_currentPath + (_currentComponent.empty() ? "" : "' component '" + _currentComponent), field,
                     v->get<std::string>(), std::move(assign), _currentObject});
}

// The count includes bad entries, so positions match the file: ["A", 5, "C"] gives 3, and assign
// can run for 0 and 2. A caller can size its list from it before the references are resolved.
std::size_t SceneReader::ObjectRefs(const std::string& field,
                                    std::function<void(std::size_t, GameObject*)> assign) {
    const json* v = Raw(field);
    if (!v || v->is_null()) return 0;
    if (!v->is_array()) {
        Error(field, "must be an array of object paths");
        return 0;
    }
    std::string where = _currentPath + (_currentComponent.empty() ? "" : "' component '" + _currentComponent);
    for (std::size_t i = 0; i < v->size(); ++i) {
        std::string entry = field + "[" + std::to_string(i) + "]";
        if (!(*v)[i].is_string()) {
            Error(entry, "must be an object path; the entry stays empty");
            continue;
        }
        _refs.push_back({where, entry, (*v)[i].get<std::string>(),
                         [assign, i](GameObject* g) { assign(i, g); }, _currentObject});
    }
    return v->size();
}

// Searches only the roots given. A path that leads nowhere is logged and counted, and its assign
// is not called.
void SceneReader::ResolveReferences(const std::vector<std::shared_ptr<GameObject>>& roots) {
    for (auto& ref : _refs) {
        if (GameObject* target = FindPath(roots, ref.path)) {
            ref.assign(target);
        } else {
            ++_errors;
            Log::Error(_fileName + ": object '" + ref.where + "' field '" + ref.field + "': no object at '" +
                       ref.path + "'; the reference stays empty");
        }
    }
    // Cleared so that a second call does not assign the same references again.
    _refs.clear();
}

}  // namespace engine
