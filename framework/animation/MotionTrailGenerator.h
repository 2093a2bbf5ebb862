#pragma once
// Afterimages of a skinned unit: a fixed set of mesh copies, one spawned at
// the unit's pose at a steady rate while on; each lives its life at the top
// level and then returns under the generator. With all of them out, the next
// spawn waits for one to return.
//
// Authored fields: "material", "rateOverTime" (afterimages per second),
// "lifeTime" (seconds), "capacity".
#include <deque>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::animation {

class MotionTrailGenerator : public engine::ComponentOf<MotionTrailGenerator> {
public:
    class DummyMesh : public engine::ComponentOf<DummyMesh> {
    public:
        engine::Ref<MotionTrailGenerator> Generator;
        float LifeTime = 0.f;

        // Shows the baked pose for its life.
        void Show(float lifeTime);
        // Back under the generator, queued and hidden.
        void TurnOff();
        engine::MeshFilter* meshFilter() const { return _meshFilter.get(); }
        engine::MeshRenderer* meshRenderer() const { return _meshRenderer.get(); }
        void OnCloned(const engine::CloneMap& map) override { Generator = map.Remap(Generator); }

    protected:
        void Awake() override;
        void Update() override;

    private:
        engine::Ref<engine::MeshRenderer> _meshRenderer;
        engine::Ref<engine::MeshFilter> _meshFilter;
        float _timer = 0.f;
    };

    MotionTrailGenerator() = default;
    // A copy makes its own afterimages when it wakes.
    MotionTrailGenerator(const MotionTrailGenerator& other);

    void On() { _on = true; }
    void Off() { _on = false; }
    void Configure(std::string material, float rateOverTime, float lifeTime, int capacity);
    // Afterimages waiting to be shown.
    int IdleCount() const { return static_cast<int>(_queue.size()); }

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;
    void Start() override { _on = true; }
    void Update() override;

private:
    friend class DummyMesh;
    void Spawn();

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMesh;
    std::deque<engine::Ref<DummyMesh>> _queue;
    std::string _material;
    float _rateOverTime = 10.f;
    float _lifeTime = 0.5f;
    int _capacity = 3;
    bool _on = false;
    float _timer = 0.f;
};

}  // namespace zorez::animation
