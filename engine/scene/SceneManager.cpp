/*
 * Turns a build index into a live scene: the index picks a file name from the build list, the file
 * and its fragments become one JSON description, SceneReader builds objects from it, and Install
 * puts them in a scene and activates it. LoadScene runs that path in one call; LoadSceneAsync
 * queues it and Advance runs it in three steps. In both, reading and building come before Install
 * unloads the old scenes, so a load's file and build work is over by then.
 */
#include "engine/scene/SceneManager.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneReader.h"

namespace engine {
namespace fs = std::filesystem;

std::string SceneManager::ScenePath(const std::string& file) const {
    return (fs::path(_engine.options().dataDir) / "scenes" / file).string();
}

const std::vector<std::string>& SceneManager::BuildList() {
    if (!_buildList.empty() || _buildListRead) return _buildList;
    // Set before the file is opened, so a failed read is logged once and later calls return the
    // empty list without trying again.
    _buildListRead = true;
    std::string path = ScenePath("build.json");
    std::ifstream in(path);
    if (!in) {
        Log::Error(path + ": the scene build list could not be opened");
        return _buildList;
    }
    auto list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_array()) {
        Log::Error(path + ": the scene build list must be an array of file names");
        return _buildList;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) {
            Log::Error(path + ": entry " + std::to_string(i) + " must be a file name");
            // A blank keeps later indices in place: in ["a.json", 5, "b.json"], b.json stays at
            // index 2 and ReadDescription refuses index 1.
            _buildList.emplace_back();
            continue;
        }
        _buildList.push_back(list[i].get<std::string>());
    }
    return _buildList;
}

// False means that the index names no file. A file that is missing or not valid JSON still gives
// true with an empty description, so the scene loads without objects.
bool SceneManager::ReadDescription(int buildIndex, nlohmann::json& out, std::string& name) {
    const auto& list = BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size()) || list[static_cast<std::size_t>(buildIndex)].empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return false;
    }
    const std::string& file = list[static_cast<std::size_t>(buildIndex)];
    name = fs::path(file).stem().string();
    std::string path = ScenePath(file);
    std::ifstream in(path);
    if (!in) {
        Log::Error(path + ": the scene file could not be opened; the scene loads empty");
        out = nlohmann::json::object();
        return true;
    }
    out = nlohmann::json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        Log::Error(path + ": the scene file is not valid JSON; the scene loads empty");
        out = nlohmann::json::object();
    }
    // A "name" in the file wins over the file's stem: boot.json is called boot unless it says
    // otherwise.
    if (auto n = out.find("name"); n != out.end() && n->is_string()) name = n->get<std::string>();
    AppendFragments(path, out);
    return true;
}

void SceneManager::AppendFragments(const std::string& path, nlohmann::json& description) const {
    auto include = description.find("include");
    if (include == description.end()) return;
    if (!include->is_array()) {
        Log::Error(path + ": include: must be an array of fragment file names");
        return;
    }
    // Adding this key leaves the include iterator valid, since nlohmann::json keeps object members
    // in a std::map by default.
    if (!description.contains("objects")) description["objects"] = nlohmann::json::array();
    auto& objects = description["objects"];
    if (!objects.is_array()) return;  // the scene reader reports the bad "objects" field
    for (std::size_t i = 0; i < include->size(); ++i) {
        const auto& entry = (*include)[i];
        std::string field = "include[" + std::to_string(i) + "]";
        fs::path file = entry.is_string() ? fs::path(entry.get<std::string>()) : fs::path();
        bool inside = !file.empty() && file.is_relative();
        // One ".." part anywhere refuses the entry: "ui/menu.json" passes, "ui/../menu.json" does
        // not.
        for (const auto& part : file) inside = inside && part != "..";
        if (!inside) {
            Log::Error(path + ": " + field + ": must be a relative file name inside the scenes folder");
            continue;
        }
        std::string fragmentPath = ScenePath(file.string());
        std::ifstream in(fragmentPath);
        // A file that did not open gives a null value. Only the fragment's "objects" are taken, so
        // an "include" of its own has no effect.
        auto fragment = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        auto fragmentObjects = fragment.is_object() ? fragment.find("objects") : fragment.end();
        if (!in || fragment.is_discarded() || !fragment.is_object() || fragmentObjects == fragment.end() ||
            !fragmentObjects->is_array()) {
            Log::Error(path + ": " + field + ": " + fragmentPath +
                       " could not be read as a fragment with an \"objects\" array; it is skipped");
            continue;
        }
        for (auto& object : *fragmentObjects) objects.push_back(std::move(object));
    }
    description.erase("include");
}

Scene* SceneManager::Install(const std::string& name, int buildIndex,
                             std::vector<std::shared_ptr<GameObject>> roots, bool replace) {
    // The loop relies on UnloadScene taking the scene out of LoadedScenes; the last scene goes
    // first.
    if (replace) {
        while (!_engine.LoadedScenes().empty()) _engine.UnloadScene(_engine.LoadedScenes().back().get());
    }
    Scene* scene = _engine.CreateScene(name, buildIndex);
    for (auto& r : roots) {
        // The objects were built outside any scene, so the whole hierarchy, not just the root,
        // gets its scene before ActivateScene runs.
        r->ForEachInHierarchy([scene](GameObject* g) { g->_scene = scene; });
        scene->_roots.Add(r);
    }
    _engine.ActivateScene(scene);
    if (SceneLoaded.HasListeners()) SceneLoaded.InvokeGuarded("SceneLoaded", scene);
    return scene;
}

Scene* SceneManager::LoadFromDescription(const std::string& name, int buildIndex, const nlohmann::json& description,
                                         bool replace) {
    SceneReader reader(name);
    auto roots = reader.Build(description);
    reader.ResolveReferences(roots);
    return Install(name, buildIndex, std::move(roots), replace);
}

bool SceneManager::LoadScene(int buildIndex) {
    nlohmann::json description;
    std::string name;
    // A refused index returns before anything is unloaded; past this point the index is known to
    // be in range for BuildList.
    if (!ReadDescription(buildIndex, description, name)) return false;
    SceneReader reader(ScenePath(BuildList()[static_cast<std::size_t>(buildIndex)]));
    auto roots = reader.Build(description);
    reader.ResolveReferences(roots);
    Install(name, buildIndex, std::move(roots), true);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const auto& list = BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->_buildIndex = buildIndex;
    _pending.push_back(op);
    return op;
}

void SceneManager::Advance() {
    // A copy, because the last step erases from _pending during the loop. A load queued meanwhile
    // waits for the next call.
    auto pending = _pending;
    for (auto& op : pending) {
        switch (op->_step++) {
            case 0: {
                std::string name;
                if (!ReadDescription(op->_buildIndex, op->_description, name)) op->_description = nlohmann::json::object();
                op->_progress = 0.3f;
                break;
            }
            case 1: {
                SceneReader reader(ScenePath(BuildList()[static_cast<std::size_t>(op->_buildIndex)]));
                op->_built = reader.Build(op->_description);
                reader.ResolveReferences(op->_built);
                op->_progress = 0.9f;
                break;
            }
            default: {
                // The name found in step 0 was local to it, so it is worked out again here.
                std::string name = std::filesystem::path(BuildList()[static_cast<std::size_t>(op->_buildIndex)]).stem().string();
                if (auto n = op->_description.find("name"); n != op->_description.end() && n->is_string())
                    name = n->get<std::string>();
                // Taken off before Install calls listeners, so a CancelPending from one of them
                // does not cancel this load.
                _pending.erase(std::find(_pending.begin(), _pending.end(), op));
                Install(name, op->_buildIndex, std::move(op->_built), true);
                // Progress and done are set before the completion, so code waiting on it already
                // sees isDone() true.
                op->_progress = 1.f;
                op->_done = true;
                op->_completion.TrySetResult();
                break;
            }
        }
    }
}

void SceneManager::CancelPending() {
    // The list is emptied first, so a load queued while these are being cancelled is kept. Only
    // the completion is told; progress and isDone() stay as they were.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& op : pending) op->_completion.TrySetCanceled();
}

}  // namespace engine
