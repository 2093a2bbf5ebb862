#pragma once
// Scenes by build index, each built from a description file under the data
// directory. The build list is data/scenes/build.json: an array of file names
// relative to data/scenes, in build-index order.
//
// Loading a scene replaces the loaded scenes: the old objects are disabled and
// destroyed first, then the new scene's objects wake. Objects kept across
// loads survive. An asynchronous load reads and builds over a few frames,
// reporting progress, and swaps the scenes in its last step.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Event.h"

namespace engine {

class Engine;
class Scene;
class GameObject;

class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    // Completes when the load is done.
    Task<> Completion() const { return _completion.GetTask(); }

private:
    friend class SceneManager;
    int _buildIndex = 0;
    int _step = 0;
    float _progress = 0.f;
    bool _done = false;
    nlohmann::json _description;
    std::vector<std::shared_ptr<GameObject>> _built;
    TaskCompletionSource<> _completion;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : _engine(engine) {}

    // Scene files in build-index order; read from build.json when not set.
    void SetBuildList(std::vector<std::string> files) { _buildList = std::move(files); }
    const std::vector<std::string>& BuildList();
    int SceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }

    // Replaces the loaded scenes at once; false for an index that is not in the build list.
    bool LoadScene(int buildIndex);
    // Starts a load that advances once per frame; null for a bad index.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Builds a scene from a description alongside the loaded ones (tests, tools).
    Scene* LoadFromDescription(const std::string& name, int buildIndex, const nlohmann::json& description,
                               bool replace);

    // Advances the pending asynchronous loads by one step (the frame loop calls this).
    void Advance();
    void CancelPending();

    Event<Scene*> SceneLoaded;

private:
    bool ReadDescription(int buildIndex, nlohmann::json& out, std::string& name);
    Scene* Install(const std::string& name, int buildIndex, std::vector<std::shared_ptr<GameObject>> roots,
                   bool replace);
    std::string ScenePath(const std::string& file) const;
    // Appends the objects of the fragment files named in "include", in order.
    void AppendFragments(const std::string& path, nlohmann::json& description) const;

    Engine& _engine;
    std::vector<std::string> _buildList;
    bool _buildListRead = false;
    std::vector<std::shared_ptr<AsyncOperation>> _pending;
};

}  // namespace engine
